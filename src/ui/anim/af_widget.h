// The bridge that puts a sprite-animation player among a panel's widgets: the animation is drawn at the
// widget's depth, inside the panel's clip, and takes the widget's colour and the panel's fading as its tint.
#pragma once

#include "widgets/widget.h"

namespace sixfold {

class AF_SPRITE_ANI;

class AF_WIDGET : public Widget {
 public:
  // Hands the tint to the player (it shows from the player's next build) and draws the player's mesh.
  void Draw(Renderer& renderer) override;
  AF_SPRITE_ANI* player();

 private:
  AF_SPRITE_ANI* m_ani = nullptr;
};

}  // namespace sixfold
