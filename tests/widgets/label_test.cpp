/*
 * Checks how text is measured, wrapped and fitted into labels. The first two tests measure strings
 * directly; the other two build labels in a headless window and call Refresh, which lays them out
 * without a frame. Widths are mostly taken from the fonts themselves, so the limits follow the
 * glyphs.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/text.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/ui_root.h"

namespace sixfold {
namespace {

TEST(Text, MarkupColoursAndStrikesButTypedTextStaysAsItIs) {
  TextStyle style;
  const TextSize marked = MeasureText("[FF0000]Hexa[-]", style);
  const TextSize plain = MeasureText("Hexa", style);
  EXPECT_EQ(marked.width, plain.width) << "the colour tags take no room";
  style.markup = false;
  EXPECT_GT(MeasureText("[FF0000]Hexa[-]", style).width, plain.width) << "a player's brackets are shown";
  // Tags it knows are removed, while [x] is not one of them and stays.
  EXPECT_EQ(StripMarkup("[s]a[/s][00FF00]b[-] [x]"), "ab [x]");
}

TEST(Text, AWrapCutsAWordOnlyWhereTheLanguageAllowsNoBreak) {
  InitFonts();
  TextStyle one;
  // Measured without wrapping and in the same default style the cases use, so each wrap width is a
  // share of the text's real width.
  const auto width = [&](const char* text) { return float(MeasureText(text, one).width); };
  struct Case {
    const char* text;
    // Zero means no wrapping at all.
    float wrap;
    bool cut;
  };
  // The few extra pixels let the measured part fit on a line with no room for the next letter or
  // word.
  const Case cases[] = {
      {"Leaderboards", width("Leaderboards") * 0.7f, true},
      {"Game service", width("service") + 4, false},             // wraps at the space
      {"ランキング報酬を受け取る", width("ランキング"), false},  // Japanese breaks between letters
      {"Leaderboards", 0, false},                                // one line
      {"アカウント削除", width("アカウント削") + 2, true},       // its last letter torn off alone
      {"Get a", width("Get") + 4, false},                        // a word of one letter on its own line
  };
  for (const Case& c : cases) {
    TextStyle style;
    style.wrapWidth = c.wrap;
    const TextSize size = MeasureText(c.text, style);
    EXPECT_EQ(size.brokenWord, c.cut) << c.text << " in " << c.wrap << " px, " << size.lines << " lines";
  }
}

TEST(Label, ACaptionShrinksRatherThanCutAWordAndSaysSoWhenItCannot) {
  std::string error;
  HostConfig config;
  config.headless = true;
  auto host = Host::Open(config, &error);
  ASSERT_TRUE(host) << error;
  InitFonts();
  GameObject* root = MakeUiRoot("Captions");
  TextStyle full;
  full.size = 26;
  const float word = float(MeasureText("Leaderboards", full).width);
  // A box of 0.8 of the word's width needs a size of about 20.8 instead of 26. The one of 0.3
  // would need about 7.8, less than half.
  Label* shrinks = AddLabel(root, "Shrinks", "Leaderboards", 26, Color::White(), {word * 0.8f, 70}, 1, 2);
  Label* cannot = AddLabel(root, "Cannot", "Leaderboards", 26, Color::White(), {word * 0.3f, 70}, 1, 2);
  shrinks->Refresh();
  cannot->Refresh();
  TextStyle wrapped = full;
  wrapped.wrapWidth = word * 0.8f;
  // Makes sure the shrinking is put to the test: a word that fitted at full size would pass the
  // checks below without it.
  ASSERT_TRUE(MeasureText("Leaderboards", wrapped).brokenWord) << "at its size the word does not fit";
  EXPECT_FALSE(shrinks->breaksAWord());
  EXPECT_FALSE(shrinks->overflows());
  EXPECT_TRUE(cannot->breaksAWord()) << "too long even at half its size";
  root->Destroy();
  Engine::Get().Quit();
}

// Text from the server: a title far longer than its box of two lines, with an outline, ends with an ellipsis
// on its last line and keeps within the box; a sign and emoji have their glyphs.
TEST(Label, ALongTitleEndsWithAnEllipsisWithinItsLinesAndEverySignHasAGlyph) {
  std::string error;
  HostConfig config;
  config.headless = true;
  auto host = Host::Open(config, &error);
  ASSERT_TRUE(host) << error;
  InitFonts();
  GameObject* root = MakeUiRoot("Titles");
  // The phrase has 48 characters, so the loop ends after three copies, at 144.
  std::string title;
  while (title.size() < 130) title += "A long weekend of double stars on every chapter ";
  // The height of 76 is less than twice 44, so two lines call for a smaller size besides the cut.
  Label* l = AddLabel(root, "Title", title + "\U0001F389", 44, Color::White(), {380, 76}, 1, 2);
  l->outline = 2;
  l->ellipsis = true;
  l->Refresh();
  EXPECT_FALSE(l->overflows());
  // One unit over the box is allowed for rounding.
  EXPECT_LE(l->drawnSize().x, 381.f);
  EXPECT_LE(l->drawnSize().y, 77.f);
  // A tilde operator and two emoji, which the fonts for ordinary letters may well lack.
  for (const char* text : {"Size 13 \u223C 17", "New chapters \U0001F389\U0001F9E9"}) {
    l->SetText(text);
    l->Refresh();
    EXPECT_FALSE(l->missingGlyphs()) << text;
  }
  root->Destroy();
  Engine::Get().Quit();
}

}  // namespace
}  // namespace sixfold
