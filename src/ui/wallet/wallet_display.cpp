/*
 * Copies the player's counts from the network state and the stored options onto whichever widgets
 * a bar has. UpdateMoney runs every frame and compares most counts with the value last shown, so
 * unchanged labels are left alone. The roulette button works differently: ReloadButtonInfo is
 * called with a new value and sets a target width, and Update then moves the gauge towards it.
 */
#include "ui/wallet/wallet_display.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/model/global_define.h"
#include "core/records/achievements.h"
#include "engine/physics.h"
#include "engine/time.h"
#include "net/client/net_st.h"
#include "ui/anim/af_sprite_ani.h"
#include "ui/options/stored_options.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace sixfold {

namespace {

// Writes a counter when it differs from the value last shown.
void Follow(Label* label, int32_t value, int32_t& shown, const std::function<std::string(int32_t)>& text) {
  // The remembered values start at -1, so a count of 0 is still written the first time.
  if (!label || value == shown) return;
  shown = value;
  label->SetText(text(value));
}

std::string Decimal(int32_t v) { return std::to_string(v); }

// Splits seconds over two labels: 125 gives "2" and "05". Both labels share one remembered value,
// so nothing is written unless both exist.
void Timer(Label* minutes, Label* seconds, int32_t value, int32_t& shown) {
  if (!minutes || !seconds || value == shown) return;
  shown = value;
  minutes->SetText(std::to_string(value / 60));
  seconds->SetText(fmt::format("{:02}", value % 60));
}

void Show(GameObject* object, bool on) {
  if (object && object->activeSelf() != on) object->SetActive(on);
}

}  // namespace

void ScriptwidgetMoney::Start() {
  if (m_freelabel) m_freelabel->SetText(Net_ST::I().m_LANG == "ja" ? "無料" : "free");
}

void ScriptwidgetMoney::UpdateMoney() {
  Net_ST& net = Net_ST::I();
  Follow(m_Label_Gem, net.INVEN_GEM, INVEN_GEM, Decimal);
  Follow(m_Label_Gold, net.INVEN_GOLD, INVEN_GOLD, Decimal);
  Follow(m_Label_Hint, net.INVEN_HINT, INVEN_HINT, Decimal);

  const int32_t points = STD::I().PLAYING_POINT();
  // All three parts must exist before the points are remembered, since one remembered value stands
  // for the text, the box and the gauge.
  if (m_Box2Ani_box && m_Box2Ani_per && m_Box2Ani_text && points != m_Box_Point) {
    m_Box_Point = points;
    m_Box2Ani_text->SetText(std::to_string(points) + "%");
    m_Box2Ani_box->SetAnimation(points < 100 ? kPointBoxFilling : kBoxFull);
    // Only the gauge is clamped: 150 points read "150%" but leave the fill at its end, 1.0.
    m_Box2Ani_per->SetTime(float(std::clamp(points, 0, 100)) / 100.f);
  }
  AchievementGauge();

  const int32_t max = net.INVEN_HEART_MAX;
  Follow(m_Label_Heart, net.INVEN_HEART, INVEN_HEART,
         [max](int32_t v) { return fmt::format("{}/{}", v, max); });
  if (m_Label_Heart_Min && m_Label_Heart_Sec)
    Timer(m_Label_Heart_Min, m_Label_Heart_Sec, net.INVEN_HEART_SEC(), INVEN_HEART_SEC);
  Follow(m_Label_Heart2, net.INVEN_HEART2, INVEN_HEART2, Decimal);
  if (m_Label_Heart2_Min && m_Label_Heart2_Sec)
    Timer(m_Label_Heart2_Min, m_Label_Heart2_Sec, net.INVEN_HEART2_SEC(), INVEN_HEART2_SEC);

  const int32_t boxes = net.INVEN_HEART2;
  Show(m_num_panel, boxes > 0);
  // The countdown panel stays up until the boxes reach their maximum; with some boxes but not all,
  // the number and the time both show.
  Show(m_time_panel, boxes != net.INVEN_HEART2_MAX);
  Show(m_effect, boxes > 0);
  if (m_boxani) m_boxani->SetSpriteName(boxes > 0 ? "icon_gift_sm_1" : "icon_gift_sm_2");
  Show(m_boxeff, boxes > 0);
  if (m_freelabel) Show(m_freelabel->gameObject(), boxes > 1);
  if (m_BoxAni) {
    if (auto* collider = m_BoxAni->gameObject()->GetComponent<BoxCollider>()) collider->SetEnabled(boxes > 0);
    const int32_t wanted = boxes <= 0 ? kBoxEmpty : kBoxFull;
    // The animation is set only when it differs from the current one, because this runs every
    // frame.
    if (m_BoxAni->GetAnimationID() != wanted) m_BoxAni->SetAnimation(wanted);
  }
  Show(m_DailyRoulettebtn, net.Daily_Roulette == 0);
}

void ScriptwidgetMoney::LoadJson() { ScriptPopupAchievement::LoadJson(); }

// Adds the levels of all achievements and divides by five per achievement: two of them at levels 5
// and 2 give 7 / 10, or 0.7. The early return for an empty list avoids dividing by zero.
float ScriptwidgetMoney::GetClearCount() {
  LoadJson();
  const auto& items = ScriptPopupAchievement::Items();
  if (items.empty()) return 0;
  int64_t levels = 0;
  for (const auto& item : items) levels += item.NowLevel();
  return float(levels) / float(5 * items.size());
}

std::string ScriptwidgetMoney::PercentText(float ratio) { return fmt::format("{:.7g}%", ratio * 100.f); }

void ScriptwidgetMoney::AchievementGauge() {
  // The gauge sprite decides for the whole group: without it the two percentage labels are not
  // written either.
  if (!m_AchieveGauge) return;
  const float ratio = GetClearCount();
  m_AchieveGauge->fillAmount = ratio;
  const std::string text = PercentText(ratio);
  if (m_Achievelabel) m_Achievelabel->SetText(text);
  if (m_Achievelabel1) m_Achievelabel1->SetText(text);
}

// --- the roulette gauge

void RouletteButton::InitRouletteButton(int32_t value, std::function<void()> onClick) {
  m_clickCallbackFunc = std::move(onClick);
  ReloadButtonInfo(value, false);
}

// Values above the maximum count as full. The button is enabled only for a full gauge while
// connected, as judged at the time of this call.
void RouletteButton::ReloadButtonInfo(int32_t value, bool highlight) {
  constexpr int32_t kMax = GlobalDefine::RouletteMaxValue;
  const int32_t v = std::min(value, kMax);
  if (m_RouletteButton) m_RouletteButton->SetEnabledLook(Net_ST::I().IsConnect() && v == kMax);
  if (m_RouletteGauge) {
    m_RouletteGauge->gameObject()->SetActive(v > 0);
    if (v <= 0) {
      // All three widths become 44, so a growth still under way has nothing left to move and the
      // bar stays put.
      m_RouletteGauge->size.x = m_widthFrom = m_widthTo = 44;
    } else {
      // Growth starts from the width on screen, so a reload in mid-growth does not jump. With a
      // maximum of 30 and a width of 400, a value of 15 aims at 200, while 3 would give 40 and is
      // raised to 60.
      m_widthFrom = m_RouletteGauge->size.x;
      // A gauge that has begun shows at least its rounded ends.
      m_widthTo = std::max(60.f, float(int32_t(float(v) / float(kMax) * float(RouletteGaugeWidth))));
      m_widthTime = 0;
      if (highlight && m_GaugeEffect) m_GaugeEffect->SetActive(true);
    }
  }
  if (m_RouletteGaugeText) m_RouletteGaugeText->SetText(fmt::format("{} / {}", v, kMax));
}

// Runs the growth for 0.4 seconds after a reload sets the time to 0; at 1 it rests. The effect
// that a highlighted reload switched on goes off when the growth ends.
void RouletteButton::Update() {
  if (!m_RouletteGauge || m_widthTime >= 1) return;
  m_widthTime = std::min(1.f, m_widthTime + Time::unscaledDeltaTime / 0.4f);
  // Fast at first, then slowing: at half the time, three quarters of the way is done.
  const float t = 1 - (1 - m_widthTime) * (1 - m_widthTime);
  m_RouletteGauge->size.x = m_widthFrom + (m_widthTo - m_widthFrom) * t;
  if (m_widthTime >= 1 && m_GaugeEffect) m_GaugeEffect->SetActive(false);
}

void RouletteButton::OnButtonClicked() {
  // The connection is asked for again here, as it may have been lost since the last reload.
  if (Net_ST::I().IsConnect() && m_clickCallbackFunc) m_clickCallbackFunc();
}

}  // namespace sixfold
