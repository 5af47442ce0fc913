/*
 * Builds the subscription form and registers its template. Build lays out the card, then adds what
 * needs finished objects: the typing field in one panel and the consent toggle in another. It
 * leaves the consent off and the send button hidden, the state that Update then keeps in step with
 * the toggle.
 */
#include "community/email/popup_email.h"
#include "community/social/social_list.h"
#include "engine/engine.h"
#include "ui/components/localization_label_extension.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"

namespace sixfold {

void ScriptPopupEmail::Build() {
  using namespace ui;
  const Vec2 field{520, 88};
  // Both panels are bound by the layout below and get their components after it is built;
  // m_buttonOk is bound the same way.
  GameObject* well = nullptr;
  GameObject* box = nullptr;
  Node layout = Dialog(
      "이메일 구독",
      Column(
          {Row({Picture("icons", "envelope-at-fill", {56, 56}, theme::kPieces[2]),
                Body("새 소식과 이벤트 소식을 이메일로 받아 보세요", theme::kInk, 460)},
               16),
           Panel9("card", field, Color::Hex(0xEDE6FF), 30) >> well,
           Row({Panel9("card", {80, 80}, Color::White(), 24) >> box,
                Body("마케팅 정보 수신에 동의합니다", theme::kInk, 300),
                Btn(ButtonStyle::Plain, "", HANDLER(CALL_PRIVACY), {80, 80}, "info-circle-fill")},
               12),
           Row({Btn(ButtonStyle::Secondary, "닫기", HANDLER(ClickClose), {220, 96}),
                Btn(ButtonStyle::Primary, "보내기", HANDLER(Click_Ok), {260, 96}, "send-fill") >> m_buttonOk},
               24)},
          28));
  GameObject* card = gameObject()->Find("Card");
  layout.Build(card, 10);
  TranslateLabels(card);
  well->SetName("EmailField");
  m_textbox_email_id = AddTypingField(well, field, "name@example.com", 80);
  m_textbox_email_id->Select();
  // The consent: a box that shows its check while it is on.
  box->SetName("ConsentToggle");
  // The box is a plain panel until it gets the toggle, a check sprite for the toggle to show, and
  // a touch area of the panel's own 80 by 80 size.
  m_toggle_apply = box->AddComponent<Toggle>();
  Sprite* check = AddSprite(box, "Check", "icons", "check-lg", {56, 56}, 40, theme::kPieces[6]);
  m_toggle_apply->checkmark = check;
  AddTouchArea(box, {80, 80});
  // The check and the send button start hidden to match an unticked box, so that neither shows
  // before the first Update.
  check->gameObject()->SetActive(false);
  m_buttonOk->SetActive(false);
}

void RegisterEmailTemplate() {
  RegisterPopupTemplate<ScriptPopupEmail>(ScriptPopupEmail::kTemplate, "PopupEmail",
                                          [](ScriptPopupEmail& popup, PopupFrame& frame, GameObject& root) {
                                            // A tap on the shade closes the form like the close
                                            // button; the popup is captured by reference and must
                                            // outlive the delegate's use.
                                            frame.shadeButton->onClick.push_back(Delegate::Bound(
                                                "ClickClose", &popup, [&popup] { popup.ClickClose(); }));
                                          });
}

}  // namespace sixfold
