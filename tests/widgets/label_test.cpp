#include <gtest/gtest.h>

#include "engine/text.h"

namespace sixfold {
namespace {

TEST(Text, MarkupColoursAndStrikesButTypedTextStaysAsItIs) {
  TextStyle style;
  const TextSize marked = MeasureText("[FF0000]Hexa[-]", style);
  const TextSize plain = MeasureText("Hexa", style);
  EXPECT_EQ(marked.width, plain.width) << "the colour tags take no room";
  style.markup = false;
  EXPECT_GT(MeasureText("[FF0000]Hexa[-]", style).width, plain.width) << "a player's brackets are shown";
  EXPECT_EQ(StripMarkup("[s]a[/s][00FF00]b[-] [x]"), "ab [x]");
}

}  // namespace
}  // namespace sixfold
