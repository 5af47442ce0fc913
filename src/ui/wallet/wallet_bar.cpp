/*
 * Builds the wallet bar and hands the parts that change to one wallet display, which refreshes
 * them from its own Update. Only the layout and the first looks are set here. The roulette button
 * and the point box depend on their delegates: when one is left out, the display's pointers to its
 * parts stay null and the display skips them.
 */
#include "ui/wallet/wallet_bar.h"

#include "ui/anim/af_sprite_ani.h"
#include "ui/anim/anim_ids.h"
#include "ui/hub/stm.h"
#include "ui/wallet/wallet_display.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"

namespace sixfold {

namespace {

// Answers the amount label, the one part of the pill that is written again later.
Label* Pill(GameObject* parent, const std::string& name, const std::string& icon, Color tint, float x) {
  GameObject* pill = parent->AddChild(name);
  pill->SetLocalPosition(x, 0);
  AddSprite(pill, "Pill", "ui", "pill", {196, 64}, 2, Color::Hex(0x1B1247, 0.85f));
  AddSprite(pill, "Icon", "icons", icon, {38, 38}, 3, tint)->gameObject()->SetLocalPosition(-62, 0);
  Label* amount = AddLabel(pill, "Amount", "0", 30, theme::kTextOnGround, {112, 44}, 4);
  amount->gameObject()->SetLocalPosition(18, 0);
  return amount;
}

AF_SPRITE_ANI* Animation(GameObject* parent, const std::string& name, int32_t id, int depth) {
  GameObject* o = parent->AddChild(name);
  auto* player = o->AddComponent<AF_SPRITE_ANI>();
  player->m_isWIDGET = true;
  player->SetDepth(depth);
  player->SetSprite("anim/bar");
  player->SetAnimation(id);
  return player;
}

}  // namespace

ScriptwidgetMoney* BuildWalletBar(GameObject* parent, WalletBarActions actions) {
  auto* wallet = parent->AddComponent<ScriptwidgetMoney>();
  // The star count goes through the display's gem fields. The pills stand 214 units apart and are
  // 196 wide, which leaves gaps of 18.
  wallet->m_Label_Gem = Pill(parent, "Stars", "star-fill", theme::kPieces[1], -226);
  wallet->m_Label_Gold = Pill(parent, "Gold", "coin", theme::kPieces[3], -12);
  wallet->m_Label_Hint = Pill(parent, "Hints", "lightbulb-fill", theme::kPieces[2], 202);
  STM& hub = STM::I();
  if (actions.dailyRoulette.call) {
    GameObject* daily =
        ui::IconBtn("bullseye", hub.Trans("룰렛"), actions.dailyRoulette, theme::ButtonStyle::Positive)
            .Build(parent, 10);
    daily->SetLocalPosition(-270, -120);
    // The badge is a child of the button, so it goes out of sight with it when the display hides
    // the button.
    GameObject* free = daily->AddChild("Free");
    free->SetLocalPosition(34, 58);
    AddSprite(free, "Back", "ui", "chip", {76, 34}, 20, theme::kPieces[0]);
    AddLabel(free, "Label", hub.Trans("무료"), 20, Color::White(), {70, 28}, 21);
    wallet->m_DailyRoulettebtn = daily;
  }
  if (actions.pointBox.call) {
    GameObject* box = parent->AddChild("PointBox");
    box->SetLocalPosition(270, -112);
    AddTouchArea(box, {120, 140});
    box->AddComponent<Button>()->onClick.push_back(actions.pointBox);
    wallet->m_Box2Ani_box = Animation(box, "Box", BAR__ANI_BOX_FILLING, 12);
    GameObject* gauge = box->AddChild("Gauge");
    gauge->SetLocalPosition(0, -60);
    Sprite* track = AddSprite(gauge, "Track", "ui", "pill", {124, 28}, 11, Color::Hex(0x1B1247, 0.85f));
    track->type = Sprite::Type::Sliced;
    // Borders of 14, half the track's height of 28, keep the round ends from being stretched.
    for (float& b : track->border) b = 14;
    wallet->m_Box2Ani_per = Animation(gauge, "Fill", BAR__ANI_GAUGE, 12);
    // The fill does not run by itself: UpdateMoney sets its time from the points, so 40 points put
    // it at 0.4.
    wallet->m_Box2Ani_per->m_isAutoUpdate = false;
    wallet->m_Box2Ani_text = AddLabel(gauge, "Percent", "0%", 20, Color::White(), {110, 26}, 14);
    wallet->m_Box2Ani_text->outline = 2, wallet->m_Box2Ani_text->outlineColor = theme::kOutline;
  }
  return wallet;
}

}  // namespace sixfold
