// Text in all 16 scripts, shaped and laid out by Pango with the game's own fonts, rasterised at the real
// pixel size. Mark-up: "[RRGGBB]" starts a colour, "[-]" ends it, "[s]" ... "[/s]" strikes through.
#pragma once

#include <string>
#include <string_view>

#include "engine/renderer.h"

namespace sixfold {

struct TextStyle {
  float size = 32;  // pixels
  bool bold = true;
  Color color = Color::White();
  float outline = 0;  // pixels
  Color outlineColor = Color::Black();
  float wrapWidth = 0;  // pixels; 0 keeps one line
  // pixels; a single line longer than this is cut and ends with an ellipsis (0: never)
  float ellipsizeWidth = 0;
  // With a wrap width: text that takes more lines than this ends with an ellipsis on the last (0: never)
  int ellipsizeLines = 0;
  enum class Align { Left, Center, Right } align = Align::Center;
  std::string language;  // "ko", "ja", "zh-cn", "ar"...: Han forms, Korean word breaks, Arabic line height
  float lineSpacing = 1.0f;
  bool markup = true;  // false: brackets are plain text (what a player typed)
  bool operator==(const TextStyle&) const = default;
};

struct TextSize {
  int width = 0, height = 0, lines = 0;
  bool missingGlyphs = false;
  // A word longer than the wrap width was cut inside, where the language allows no break.
  bool brokenWord = false;
};

struct TextImage {
  TexturePtr texture;
  TextSize size;
};

// Sets up the private font configuration once; later calls do nothing.
void InitFonts();
// Starts reading the fonts on a thread of their own, so that the window can open meanwhile, and lays out a
// line in `language` ("en", "zh-cn"), the labels' likely one; the first text that needs them, or InitFonts,
// waits for the end.
void PrepareFontsInBackground(const std::string& language);
std::string MarkupToPango(std::string_view text, bool withColours = true);
std::string StripMarkup(std::string_view text);
TextSize MeasureText(std::string_view text, const TextStyle& style);
TextImage RenderText(std::string_view text, const TextStyle& style);
// How many times text has been laid out so far (a steady frame lays out none).
int TextLayoutCount();

}  // namespace sixfold
