/*
 * Builds the object tree of the roulette popup and leaves pointers to it in the
 * ScriptPopupRoulette that animates it. The builder registered under the template path lays out
 * the dialog with an empty space for the wheel, then BuildWheel fills that space from the reward
 * table, and last a video badge is hung on the start button. The reward labels start out empty and
 * the wheel unturned: text and motion are left to the popup's own methods.
 */
#include <cmath>

#include "engine/engine.h"
#include "shop/roulette/popup_roulette.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"

namespace sixfold {

namespace {

constexpr float kWheel = 470;

// The wheel and what turns with it: a reward label and its icon in the middle of each sector. Sector i lies
// under the pin when the wheel stands at its target angle.
void BuildWheel(ScriptPopupRoulette& popup, GameObject* holder) {
  // The icons below are chosen from m_percentList, so the table has to be loaded before the loop.
  ScriptPopupRoulette::LoadJson();
  GameObject* wheel = holder->AddChild("Wheel");
  popup.m_Spiner = wheel;
  AddSprite(wheel, "Face", "ui", "roulette_wheel", {kWheel, kWheel}, 40);
  for (int32_t i = 0; i < ScriptPopupRoulette::kSectors; ++i) {
    // Sector 0 is centred at 112.5 degrees, 22.5 left of the top. TargetAngle(0) is -7222.5,
    // twenty turns and another -22.5, which brings it to 90, under the pin. Sector 3 sits at -22.5
    // and its target adds 112.5 beyond the full turns: 90 again. Change this formula and
    // TargetAngle together, or the wheel stops on the wrong reward.
    const float degrees = 112.5f - 45.f * float(i);
    const float a = degrees * 3.14159265f / 180.f;
    const auto* entry = size_t(i) < ScriptPopupRoulette::m_percentList.size()
                            ? &ScriptPopupRoulette::m_percentList[size_t(i)]
                            : nullptr;
    // A table with fewer than eight entries leaves the remaining sectors with a question mark;
    // that test comes first because it guards the pointer. An entry with neither reward above 0
    // gets the coin.
    const char* icon = !entry                                    ? "question-lg"
                       : entry->Reward > 0 && entry->Reward1 > 0 ? "gift-fill"
                       : entry->Reward > 0                       ? "lightbulb-fill"
                                                                 : "coin";
    GameObject* sector = wheel->AddChild("Sector" + std::to_string(i + 1));
    sector->SetLocalPosition(std::cos(a) * 150, std::sin(a) * 150);
    // Turns the sector's own up direction outwards, so its label and icon stand upright once it
    // reaches the pin.
    sector->SetLocalRotation(degrees - 90);
    Label* label = AddLabel(sector, "Reward", "", 40, Color::White(), {110, 52}, 42);
    label->outline = 3, label->outlineColor = theme::kOutline;
    label->gameObject()->SetLocalPosition(0, 18);
    popup.m_RewardList.push_back(label);
    Sprite* mark = AddSprite(sector, "Icon", "icons", icon, {42, 42}, 42);
    mark->gameObject()->SetLocalPosition(0, -34);
    popup.m_RewardIcons.push_back(mark->gameObject());
  }
  // Hub, pin and lights hang on the holder, not on the wheel, so they stay still while it turns.
  // Their depths of 44 and 45 keep them above the sectors' 42.
  AddSprite(holder, "Hub", "ui", "roulette_hub", {104, 104}, 44);
  Sprite* pin = AddSprite(holder, "Pin", "ui", "roulette_pin", {68, 86}, 45);
  pin->gameObject()->SetLocalPosition(0, kWheel / 2 - 8);
  for (int k = 0; k < 6; ++k) {
    const float a = (30.f + 60.f * float(k)) * 3.14159265f / 180.f;
    Sprite* light = AddSprite(holder, "Light" + std::to_string(k + 1), "icons", "star-fill", {30, 30}, 45,
                              Color::Hex(0xFFF3B0));
    light->gameObject()->SetLocalPosition(std::cos(a) * (kWheel / 2 + 2), std::sin(a) * (kWheel / 2 + 2));
    popup.alpha.push_back(light->gameObject());
  }
}

}  // namespace

void RegisterRouletteTemplate() {
  RegisterPopupTemplate<ScriptPopupRoulette>(
      ScriptPopupRoulette::kTemplate, "PopupRoulette",
      [](ScriptPopupRoulette& popup, PopupFrame& frame, GameObject& root) {
        using namespace ui;
        STM& hub = STM::I();
        GameObject* wheelHolder = nullptr;
        Node layout = Dialog(hub.Trans("룰렛"),
                             Column({Space(kWheel + 30) >> wheelHolder,
                                     Row({Btn(ButtonStyle::Secondary, hub.Trans("닫기"),
                                              HANDLER_OF(&popup, ClickClose), {200, 96}) >>
                                              popup.m_CloseButton,
                                          Btn(ButtonStyle::Primary, hub.Trans("돌리기"),
                                              HANDLER_OF(&popup, StartRoulette), {300, 96}, "arrow-repeat") >>
                                              popup.m_StartButton},
                                         20)},
                                    20),
                             620);
        // Build creates the objects and fills the pointers captured with >>, so wheelHolder and
        // m_StartButton can be used from here on.
        layout.Build(frame.card, 10);
        if (wheelHolder) BuildWheel(popup, wheelHolder);
        if (popup.m_StartButton) {
          // The video mark: a badge on the start button's corner while the next spin costs a video.
          GameObject* badge = popup.m_StartButton->AddChild("AdImg");
          // The start button is 300 by 96, so its corner lies at (150, 48); the badge is centred
          // just inside it.
          badge->SetLocalPosition(135, 40);
          AddSprite(badge, "Back", "ui", "chip", {64, 64}, 30, theme::kPieces[6]);
          AddSprite(badge, "Icon", "icons", "film", {36, 36}, 31);
          popup.m_AdImg = badge;
        }
      });
}

}  // namespace sixfold
