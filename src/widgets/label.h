// A line or block of text: font size in layout units, outline, wrapping, shrink-to-fit and colour mark-up.
// The picture is made again only when the text or its look changes.
#pragma once

#include <functional>
#include <string>

#include "engine/text.h"
#include "widgets/widget.h"

namespace sixfold {

class Label : public Widget {
 public:
  enum class Overflow { Shrink, Clamp, ResizeFreely, ResizeHeight };

  Label() = default;
  explicit Label(std::string text) : m_text(std::move(text)) {}

  const std::string& text() const { return m_text; }
  virtual void SetText(std::string text) { m_text = translates ? ShownText(text) : std::move(text); }
  // A label of the translating component: a text it is given shows translated at once, from the first frame.
  bool translates = false;

  float fontSize = 32;  // layout units
  bool bold = true;
  float outline = 0;  // layout units
  Color outlineColor = Color::Black();
  Overflow overflow = Overflow::Shrink;
  int maxLines = 1;  // 0: any number of lines
  TextStyle::Align align = TextStyle::Align::Center;
  float lineSpacing = 1.0f;
  bool markup = true;  // false for text a player typed
  // A text that does not fit even at half its size ends with an ellipsis where the box or its last line ends
  // (text of any length, such as a player's chat line or a title from the server).
  bool ellipsis = false;

  // The language whose conventions (Han forms, Korean breaks, Arabic line height) labels follow.
  static inline std::string language = "en";
  // What a source text will read once translated; layouts that size themselves by their text measure this.
  // Untranslated while no text table is loaded.
  static inline std::function<std::string(const std::string&)> shownText;
  static std::string ShownText(const std::string& text) { return shownText ? shownText(text) : text; }

  // Whether the text did not fit its box at the smallest allowed size.
  bool overflows() const { return m_overflows; }
  bool missingGlyphs() const { return m_missing; }
  // A text that shrinks to fit and still had a word cut inside: even at half its size a word is too long.
  bool breaksAWord() const { return m_brokenWord; }
  // The size of the text as last drawn, in layout units (the box when nothing is drawn yet).
  Vec2 drawnSize() const {
    return m_image.texture && m_scale > 0
               ? Vec2(float(m_image.size.width) / m_scale, float(m_image.size.height) / m_scale)
               : size;
  }
  Vec2 ContentSize() override;
  void Draw(Renderer& renderer) override;
  // Lays the text out now (labels otherwise do it when first drawn).
  void Refresh() { Layout(false, false); }

 private:
  // While only the label's scale changes, the text made before may be drawn stretched (see RasterPolicy);
  // within the frame's budget, a picture not made for want of time waits for a later frame (PictureBudget).
  void Layout(bool stretchAllowed, bool withinBudget);
  TextStyle StyleAt(float scale, float shrink) const;
  std::string m_text;
  TextStyle m_style_drawn;
  std::string m_text_drawn;
  Vec2 m_box_drawn{-1, -1};
  TextImage m_image;
  float m_scale = 1;       // pixels per layout unit at the last layout
  TextStyle m_base_drawn;  // the style at scale 1 of the last layout
  RasterPolicy m_policy;
  bool m_overflows = false;
  bool m_missing = false;
  bool m_brokenWord = false;
};

}  // namespace sixfold
