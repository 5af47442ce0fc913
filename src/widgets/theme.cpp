/*
 * Maps a button style to its picture name and its label colour.
 */
#include "widgets/theme.h"

namespace sixfold::theme {

std::string ButtonSprite(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::Primary: return "button_yellow";
    case ButtonStyle::Secondary: return "button_blue";
    case ButtonStyle::Positive: return "button_green";
    case ButtonStyle::Danger: return "button_pink";
    case ButtonStyle::Plain: return "button_plain";
  }
  // Reached only by a value outside the enumerators, since each of them returns above; it gives
  // the Secondary picture.
  return "button_blue";
}

Color ButtonText(ButtonStyle style) {
  return style == ButtonStyle::Primary ? Color::Hex(0x4A2A00)
         : style == ButtonStyle::Plain ? kInk
                                       : Color::White();
}

}  // namespace sixfold::theme
