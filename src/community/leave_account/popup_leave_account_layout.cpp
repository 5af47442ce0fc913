/*
 * Builds the dialog's card, buttons and text box, and registers the popup under kTemplate, the
 * path by which OpenLeaveAccount places it. Awake runs Build, which hands the finished text box to
 * Click_LeaveAccount through m_textbox_testament.
 */
#include "community/leave_account/popup_leave_account.h"
#include "ui/components/localization_label_extension.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/layout.h"

namespace sixfold {

void ScriptPopupLeaveAccount::Build() {
  using namespace ui;
  const Vec2 field{500, 200};
  // Set through ">> input" in the tree below; it may be used only after layout.Build.
  GameObject* input = nullptr;
  Node layout = Dialog(
      "계정 탈퇴",
      Column(
          {Picture("icons", "person-x-fill", {84, 84}, theme::kPieces[0]),
           Body("떠나시는 이유를 남겨 주세요. 비워 두어도 됩니다.", theme::kInkSoft),
           Panel9("card", field, Color::Hex(0xEDE6FF), 30) >> input,
           Row({Btn(ButtonStyle::Secondary, "취소", HANDLER(Close), {230, 96}),
                Btn(ButtonStyle::Danger, "탈퇴하기", HANDLER(Click_LeaveAccount), {230, 96}, "trash3-fill")},
               28)},
          28));
  GameObject* card = gameObject()->Find("Card");
  layout.Build(card, 10);
  TranslateLabels(card);
  input->SetName("Testament");
  m_textbox_testament = input->AddComponent<TextInput>();
  AddTouchArea(input, field);
  // Added after TranslateLabels, so that pass does not see the label holding the player's own
  // text. It measures 460 by 176 inside the 500 by 200 field.
  Label* shown = AddLabel(input, "Text", "", 30, Color::Black(), field - Vec2(40, 24), 30, 0);
  shown->align = TextStyle::Align::Left;
  shown->bold = false;
  m_textbox_testament->label = shown;
  m_textbox_testament->multiLine = true;
  m_textbox_testament->maxCharacters = 200;
  m_textbox_testament->placeholder = STM::I().Trans("하고 싶은 말");
}

void RegisterLeaveAccountTemplate() {
  RegisterPopupTemplate<ScriptPopupLeaveAccount>(ScriptPopupLeaveAccount::kTemplate, "PopupLeaveAccount");
}

}  // namespace sixfold
