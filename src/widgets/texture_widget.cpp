/*
 * Draws the texture over the widget's corners, or nothing without one.
 */
#include "widgets/texture_widget.h"

namespace sixfold {

void TextureWidget::Draw(Renderer& renderer) {
  if (!texture) return;
  Vec2 c[4];
  WindowCorners(c);
  renderer.Quad(texture.get(), c, FinalColor(), uv);
}

}  // namespace sixfold
