// Sprites that switch to a variant when enabled: the "_a" picture at its Android place, or the "_jp" picture
// in Japanese.
#pragma once

#include <string>

#include "engine/game_object.h"

namespace sixfold {

class Sprite;

class IconChanger : public Component {
 public:
  void OnEnable() override;
  Sprite* m_UISprite = nullptr;
  std::string m_SpriteName;  // the base name; taken from the sprite when empty
  Vec3 m_AndroidPosition{0, 0, 0};
  Vec3 m_IPhonePosition{0, 0, 0};
};

class JPSpriteChanger : public Component {
 public:
  void OnEnable() override;
  Sprite* sp = nullptr;

 private:
  std::string m_baseName;
  bool m_knowsBase = false;
};

}  // namespace sixfold
