#include "widgets/label.h"

#include "base/fresh_state.h"

#include <cmath>

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(Label::language, Label::shownText);
  return true;
}();
}  // namespace

TextStyle Label::StyleAt(float scale, float shrink) const {
  TextStyle style;
  style.size = std::max(4.f, fontSize * scale * shrink);
  style.bold = bold;
  style.color = Color::White();
  style.outline = outline * scale * shrink;
  style.outlineColor = outlineColor;
  style.align = align;
  style.language = language;
  style.lineSpacing = lineSpacing;
  style.markup = markup;
  if (maxLines != 1 && overflow != Overflow::ResizeFreely) style.wrapWidth = std::max(1.f, size.x * scale);
  return style;
}

Vec2 Label::ContentSize() {
  const TextSize measured = MeasureText(m_text, StyleAt(1, 1));
  return {float(measured.width), float(measured.height)};
}

void Label::Layout(bool stretchAllowed, bool withinBudget) {
  const Vec2 px = PixelSize();
  const float scale = size.x > 0 ? px.x / size.x : 1;
  TextStyle style = StyleAt(scale, 1);
  const TextStyle base = StyleAt(1, 1);
  if (m_text == m_text_drawn && size == m_box_drawn && base == m_base_drawn && m_image.texture) {
    if (style == m_style_drawn) return;
    if (stretchAllowed && !m_policy.Remake({scale, scale}, {m_scale, m_scale})) return;
  }
  // Past the frame's share the picture made before stays (or none shows) until a later frame.
  if (withinBudget && !PictureBudget::Take()) return;
  m_base_drawn = base;
  m_text_drawn = m_text;
  m_style_drawn = style;
  m_box_drawn = size;
  m_scale = scale;
  // The picture's own measure serves, so that text is laid out once; only text that must shrink to fit its
  // box is measured again at smaller sizes, and drawn again at the size that fits.
  m_image = RenderText(m_text, style);
  TextSize measured = m_image.size;
  const float boxW = size.x * scale, boxH = size.y * scale;
  const auto fits = [&](const TextSize& m) {
    const bool linesOk = maxLines <= 0 || m.lines <= maxLines;
    return m.width <= boxW + 1 && (m.height <= boxH + 1 || maxLines == 1) && linesOk;
  };
  // A word is cut inside only when the text cannot shrink far enough to keep each word whole.
  const auto fitsWhole = [&](const TextSize& m) { return fits(m) && !m.brokenWord; };
  m_overflows = m_brokenWord = false;
  if (overflow == Overflow::Shrink && !fitsWhole(measured)) {
    // Shrink in steps until it fits, down to half the size.
    const auto shrinkUntil = [&](const auto& good) {
      float shrink = 1;
      style = StyleAt(scale, shrink);
      measured = m_image.size;
      while (!good(measured) && shrink > 0.5f) {
        const float byWidth = measured.width > 0 ? boxW / float(measured.width) : 1;
        const float byHeight = measured.height > 0 && maxLines != 1 ? boxH / float(measured.height) : 1;
        shrink = std::max(0.5f, std::min({shrink * 0.95f, shrink * byWidth, shrink * std::sqrt(byHeight)}));
        style = StyleAt(scale, shrink);
        measured = MeasureText(m_text, style);
      }
      return good(measured);
    };
    if (!shrinkUntil(fitsWhole)) shrinkUntil(fits);
    if (ellipsis && !fits(measured)) {
      if (maxLines == 1) {
        style.ellipsizeWidth = boxW;
      } else if (maxLines > 1) {
        // Lines as wide as the box with their outline, as many as the box holds, at most maxLines.
        style.wrapWidth = std::max(1.f, style.wrapWidth - 2 * style.outline);
        style.ellipsizeLines = maxLines;
      }
      measured = MeasureText(m_text, style);
      while (style.ellipsizeLines > 1 && !fits(measured)) {
        --style.ellipsizeLines;
        measured = MeasureText(m_text, style);
      }
    }
    m_overflows = !fits(measured);
    m_brokenWord = measured.brokenWord;
    if (style != m_style_drawn) m_image = RenderText(m_text, style);
  } else if (overflow == Overflow::Clamp) {
    m_overflows = !fits(measured);
  }
  m_missing = measured.missingGlyphs;
  if (overflow == Overflow::ResizeFreely && scale > 0)
    size = {float(m_image.size.width) / scale, float(m_image.size.height) / scale};
  else if (overflow == Overflow::ResizeHeight && scale > 0)
    size.y = float(m_image.size.height) / scale;
  m_box_drawn = size;
}

void Label::Draw(Renderer& renderer) {
  if (m_text.empty()) return;
  Vec2 c[4];
  WindowCorners(c);
  // Text that cannot show (scrolled out of its list, on a page beside the window) is not laid out yet. It may
  // spill past its box: only a box well away from the window and the clip is passed over.
  const Vec2 middle = (c[0] + c[2]) * 0.5f;
  const Vec2 around[4] = {middle + (c[0] - middle) * 2.f, middle + (c[1] - middle) * 2.f,
                          middle + (c[2] - middle) * 2.f, middle + (c[3] - middle) * 2.f};
  if (!renderer.Shows(around, 4)) return;
  const Vec2 laidOut = size;
  Layout(true, true);
  if (!m_image.texture) return;
  if (size != laidOut) WindowCorners(c);
  // Place the text picture inside the box by the alignment, centred vertically.
  const Vec2 right = glm::normalize(c[3] - c[0]), up = glm::normalize(c[1] - c[0]);
  const float boxW = glm::length(c[3] - c[0]), boxH = glm::length(c[1] - c[0]);
  // Drawn at the scale it was laid out for, or stretched to the scale of now while it changes.
  const float stretch = size.x > 0 && m_scale > 0 ? boxW / size.x / m_scale : 1;
  const float w = float(m_image.size.width) * stretch, h = float(m_image.size.height) * stretch;
  float x = (boxW - w) / 2;
  if (align == TextStyle::Align::Left) x = 0;
  if (align == TextStyle::Align::Right) x = boxW - w;
  const float y = (boxH - h) / 2;
  const Vec2 origin = c[0] + right * x + up * y;
  const Vec2 q[4] = {origin, origin + up * h, origin + up * h + right * w, origin + right * w};
  renderer.Quad(m_image.texture.get(), q, FinalColor());
}

}  // namespace sixfold
