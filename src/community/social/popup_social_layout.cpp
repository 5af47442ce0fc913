/*
 * Fills the game-services popup's "Card" object with a picture, a text and three buttons, and
 * registers the popup's template, which also lets the shade button close the popup.
 */
#include "community/social/popup_social.h"
#include "ui/components/localization_label_extension.h"
#include "ui/hub/popup_frame.h"
#include "widgets/button.h"
#include "widgets/layout.h"

namespace sixfold {

void ScriptPopupSocial::Build() {
  using namespace ui;
  // Set before the card is looked up, so a popup without a "Card" object also counts as built.
  m_built = true;
  GameObject* card = gameObject()->Find("Card");
  if (!card) return;
  Node layout = Dialog(
      "게임 서비스",
      Column({Picture("icons", "controller", {96, 96}, theme::kPieces[5]),
              Body("업적과 리더보드를 게임 서비스에서 확인하세요."),
              Btn(ButtonStyle::Primary, "업적 보기", HANDLER(Show_Achievement), {440, 104}, "trophy-fill"),
              Btn(ButtonStyle::Secondary, "순위표 보기", HANDLER(Show_Leaderboard), {440, 104},
                  "bar-chart-fill"),
              Btn(ButtonStyle::Plain, "닫기", HANDLER(ClickClose), {240, 80})},
             28));
  layout.Build(card, 10);
  // Has to follow the build, which creates the labels it works on.
  TranslateLabels(card);
}

void RegisterSocialTemplate() {
  RegisterPopupTemplate<ScriptPopupSocial>(ScriptPopupSocial::kTemplate, "PopupSocial",
                                           [](ScriptPopupSocial& popup, PopupFrame& frame, GameObject& root) {
                                             // The handler holds the popup by reference, so the
                                             // popup must live as long as the button can fire.
                                             frame.shadeButton->onClick.push_back(Delegate::Bound(
                                                 "ClickClose", &popup, [&popup] { popup.ClickClose(); }));
                                           });
}

}  // namespace sixfold
