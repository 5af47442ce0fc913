/*
 * Builds the logo as one object whose parts sit at fixed offsets from its origin. The blocks bob
 * through their own tweens, so the caller has nothing to update.
 */
#include "screens/startup/logo.h"

#include <cmath>

#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/theme.h"
#include "widgets/tween.h"

namespace sixfold {

Label* BuildLogo(GameObject* parent, int depth, const std::string& subtitle) {
  GameObject* logo = parent->AddChild("Logo");
  AddSprite(logo, "Shadow", "ui", "soft_shadow", {300, 70}, depth)->gameObject()->SetLocalPosition(0, 40);
  GameObject* ring = logo->AddChild("Ring");
  ring->SetLocalPosition(0, 170);
  static constexpr int kColours[6] = {0, 3, 1, 6, 2, 5};
  for (int i = 0; i < 6; ++i) {
    // Starts at the top and goes clockwise: block 0 is at 90 degrees, (0, 84), block 1 at 30
    // degrees, about (73, 42).
    const float a = (90.f - 60.f * float(i)) * 3.14159265f / 180.f;
    Sprite* block = AddSprite(ring, "Block" + std::to_string(i), "blocks",
                              "block_" + std::to_string(kColours[i]), {96, 96}, depth + 1 + i);
    block->gameObject()->SetLocalPosition(std::cos(a) * 84, std::sin(a) * 84);
    auto* bob = block->gameObject()->AddComponent<TweenPosition>();
    // Read after the block is placed; earlier it would not yet hold the block's place in the ring.
    bob->from = block->gameObject()->localPosition();
    bob->to = bob->from + Vec3(0, 8, 0);
    bob->duration = 1.4f;
    // The blocks start one after another, the last after 0.6 seconds.
    bob->delay = 0.12f * float(i);
    bob->style = Tweener::Style::PingPong;
    bob->ease = Ease::EaseInOut;
  }
  Label* name = AddLabel(logo, "Name", "Sixfold", 120, theme::kTextOnGround, {600, 150}, depth + 8);
  name->outline = 7;
  name->outlineColor = theme::kOutline;
  name->gameObject()->SetLocalPosition(0, -60);
  Label* line =
      AddLabel(logo, "Subtitle", subtitle, theme::kBodySize, theme::kTextSoft, {560, 48}, depth + 8);
  line->gameObject()->SetLocalPosition(0, -150);
  return line;
}

}  // namespace sixfold
