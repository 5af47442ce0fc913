// A picture that comes from the program rather than the art: a downloaded image, a capture, a mesh's sheet.
#pragma once

#include "widgets/widget.h"

namespace sixfold {

class TextureWidget : public Widget {
 public:
  TexturePtr texture;
  Rect uv{0, 0, 1, 1};
  void Draw(Renderer& renderer) override;
};

}  // namespace sixfold
