// One tick of the countdown gauge: a star (normal play) or a score (the ranking game) that lights while its
// tier is current and dims when the tier is lost.
#pragma once

#include <string>

#include "engine/game_object.h"

namespace sixfold {

class Label;
class Sprite;
class TweenAlpha;
class TweenColor;

class ClockTickObj : public Component {
 public:
  GameObject* m_TextObj = nullptr;
  GameObject* m_StarObj = nullptr;
  Label* m_Text = nullptr;
  TweenColor* m_TextTweenColor = nullptr;
  Sprite* m_LightStar = nullptr;
  TweenAlpha* m_StarTweenAlpha = nullptr;
  Sprite* m_StarSprite = nullptr;
  Sprite* m_BlankStarSprite = nullptr;
  bool m_isTextType = false;

  void Init(bool isTextType, Vec3 position, bool isEnableFirst, int num);
  void SetText(const std::string& text);
  void SetEnable(bool enable);
};

inline constexpr const char* kClockTickTemplate = "Prefabs/InGame/ClockTick";
void RegisterClockTickTemplate();

}  // namespace sixfold
