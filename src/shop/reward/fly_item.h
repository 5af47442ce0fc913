// The flying item: an item's icon that glides from a start point to an end point while it fades, then runs
// an optional callback; the shops start it after a purchase.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/game_object.h"

namespace sixfold {

class Sprite;
class TweenAlpha;

class ScriptFlyItem : public Component {
 public:
  SIXFOLD_CONTROLLER(ScriptFlyItem)
  static constexpr const char* kTemplate = "Prefabs/Ui_Popup/FlyItem";

  Vec3 m_pos_end{0, 0, 0};
  Sprite* m_BtnEnd = nullptr;
  TweenAlpha* m_fade = nullptr;
  std::function<void()> m_end_ED;
  float m_updateDT = 0;

  void init_fly(Component* sender, float sx, float sy, float sz, float ex, float ey, float ez, int32_t itemId,
                std::function<void()> onEnd);
  void Start() override;
  void Update() override;
  // One movement step: a fortieth of the way left, at least a ten-thousandth made ten times larger.
  static Vec3 Step(Vec3 position, Vec3 end);
};

// Builds the flying item under the sender's object.
GameObject* FlyItem(Component* sender, float sx, float sy, float sz, float ex, float ey, float ez,
                    int32_t itemId, std::function<void()> onEnd);
void RegisterFlyItemTemplate();

}  // namespace sixfold
