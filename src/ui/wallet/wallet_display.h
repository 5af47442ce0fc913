// The wallet display: a component on a screen's bar that follows the player's stars, gold, hints, hearts and
// gift boxes, the play-point box, the achievement gauge and the daily-roulette button, every frame. Each
// element is optional, so one component serves every bar; a label is written only when its value changed.
// Also the roulette gauge button, which shows the gauge filled by stage clears.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/game_object.h"

namespace sixfold {

class AF_SPRITE_ANI;
class BoxCollider;
class Button;
class Label;
class Sprite;
class TweenWidth;

class ScriptwidgetMoney : public Component {
 public:
  SIXFOLD_CONTROLLER(ScriptwidgetMoney)
  // Animations of the bar's box files: full or holding a gift, gift box empty, play-point box not full.
  static constexpr int32_t kBoxFull = 40009, kBoxEmpty = 40010, kPointBoxFilling = 40012;

  Label* m_Label_Gem = nullptr;
  Label* m_Label_Gold = nullptr;
  Label* m_Label_Hint = nullptr;
  Label* m_Label_Heart = nullptr;
  Label* m_Label_Heart_Min = nullptr;
  Label* m_Label_Heart_Sec = nullptr;
  Label* m_Label_Heart2 = nullptr;
  Label* m_Label_Heart2_Min = nullptr;
  Label* m_Label_Heart2_Sec = nullptr;
  AF_SPRITE_ANI* m_BoxAni = nullptr;
  GameObject* m_num_panel = nullptr;
  GameObject* m_time_panel = nullptr;
  GameObject* m_effect = nullptr;
  Sprite* m_boxani = nullptr;
  GameObject* m_boxeff = nullptr;
  Label* m_freelabel = nullptr;
  AF_SPRITE_ANI* m_Box2Ani_box = nullptr;
  AF_SPRITE_ANI* m_Box2Ani_per = nullptr;
  Label* m_Box2Ani_text = nullptr;
  Sprite* m_AchieveGauge = nullptr;
  Label* m_Achievelabel = nullptr;
  Label* m_Achievelabel1 = nullptr;
  GameObject* m_DailyRoulettebtn = nullptr;

  void Start() override;
  void Update() override { UpdateMoney(); }
  void UpdateMoney();
  void AchievementGauge();
  // The share of all achievement levels reached: each achievement counts five levels; 0 without any.
  static float GetClearCount();
  static void LoadJson();
  // The percentage as the gauge labels show it, at most seven significant digits ("33.33333%").
  static std::string PercentText(float ratio);

 private:
  int32_t INVEN_GEM = -1, INVEN_GOLD = -1, INVEN_HINT = -1, INVEN_HEART = -1, INVEN_HEART_SEC = -1,
          INVEN_HEART2 = -1, INVEN_HEART2_SEC = -1, m_Box_Point = -1;
};

// The roulette gauge: a bar that stage clears fill up to 30 and a button that works online with a full gauge.
class RouletteButton : public Component {
 public:
  SIXFOLD_CONTROLLER(RouletteButton)
  Button* m_RouletteButton = nullptr;
  Sprite* m_RouletteGauge = nullptr;  // the bar, whose width grows
  GameObject* m_GaugeEffect = nullptr;
  Label* m_RouletteGaugeText = nullptr;
  int32_t RouletteGaugeWidth = 400;
  std::function<void()> m_clickCallbackFunc;

  void ReloadButtonInfo(int32_t value, bool highlight);
  void InitRouletteButton(int32_t value, std::function<void()> onClick);
  void OnButtonClicked();
  void Update() override;

 private:
  float m_widthFrom = 44, m_widthTo = 44, m_widthTime = 1;
};

}  // namespace sixfold
