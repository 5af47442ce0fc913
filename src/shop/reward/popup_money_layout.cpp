/*
 * Builds the coin burst's dialog and the coin objects that CoinTask launches. The template's setup
 * fills the label and icon pointers, and MakeCoin depends on the icon being there.
 */
#include "engine/engine.h"
#include "shop/reward/popup_money.h"
#include "ui/anim/af_sprite_ani.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"

namespace sixfold {

GameObject* ScriptPopupMoney::MakeCoin() {
  if (!m_moneyIcon) return nullptr;
  // The coin takes the next number but does not raise m_coinsMade; CoinTask does that once the
  // coin is launched.
  GameObject* coin = m_moneyIcon->AddChild("Coin" + std::to_string(m_coinsMade + 1));
  coin->SetLocalScale(gameObject()->localScale());
  // The animation must remain the coin's first child, because CoinTask takes the first child as
  // the part that flies.
  GameObject* ani = coin->AddChild("Ani");
  auto* player = ani->AddComponent<AF_SPRITE_ANI>();
  player->m_isWIDGET = true;
  player->SetDepth(60);
  player->SetSprite("anim/money");
  return coin;
}

void RegisterMoneyTemplate() {
  RegisterPopupTemplate<ScriptPopupMoney>(
      ScriptPopupMoney::kTemplate, "PopupMoney",
      [](ScriptPopupMoney& popup, PopupFrame& frame, GameObject& root) {
        using namespace ui;
        STM& hub = STM::I();
        Node layout =
            Dialog("", Column({Text("", 40, theme::kInk, {520, 56}) >> popup.m_titleLabel,
                               Text("", 30, theme::kInkSoft, {520, 80}, 2) >> popup.m_textLabel,
                               Picture("icons", "coin", {120, 120}, theme::kPieces[3]) >> popup.m_moneyIcon,
                               Text("+ 0", 60, theme::kInk, {360, 76}) >> popup.m_moneyText,
                               Btn(ButtonStyle::Primary, hub.Trans("확인"), HANDLER_OF(&popup, ClickClose),
                                   {300, 96}, "check-lg") >>
                                   popup.m_BtnClose},
                              20));
        layout.Build(frame.card, 10);
        // If the dialog has its own "Title" object, m_titleLabel is turned to that one, and the
        // title given to Init appears there instead of in the column's first text. This has to
        // follow Build, which creates the object.
        if (GameObject* title = frame.card->FindDeep("Title"))
          popup.m_titleLabel = title->GetComponent<Label>();
        frame.shadeButton->onClick.push_back(HANDLER_OF(&popup, ClickClose));
      });
}

}  // namespace sixfold
