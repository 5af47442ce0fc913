/*
 * Asks for consent to the terms of use and the privacy policy before the game starts. Start builds
 * the card and hides the banner, Update shows the accept button only while both boxes are ticked,
 * and either button picks a key and closes. The key reaches the opener when the closing ends, and
 * the banner comes back when the popup is destroyed.
 */
#include "ui/popups/popup_policy.h"

#include "base/fresh_state.h"
#include "base/language.h"
#include "engine/engine.h"
#include "ui/components/localization_label_extension.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/theme.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(ScriptPopupPolicy::bannerViewState, ScriptPopupPolicy::openDocument);
  return true;
}();
}  // namespace

void ScriptPopupPolicy::Init_Callback(Component* sender, const std::string& method,
                                      const std::string& acceptKey, const std::string& refuseKey) {
  // Without a sender or a method neither the keys nor the reply are set, and the popup closes
  // without an answer.
  if (!sender || method.empty()) return;
  m_Callback_return_ok = acceptKey;
  m_Callback_return_cancel = refuseKey;
  m_Callback_Btn = {Weak<Component>(sender), method};
}

void ScriptPopupPolicy::Start() {
  Build();
  // Remembers that the banner was hidden here, so that OnDestroy shows it again only in that case.
  if (bannerViewState) bannerViewState(false), m_banner_hidden = true;
}

// Done on destruction, not in the button handlers, so the banner also returns when the popup goes
// away without a click.
void ScriptPopupPolicy::OnDestroy() {
  if (m_banner_hidden && bannerViewState) bannerViewState(true);
}

void ScriptPopupPolicy::Update() {
  // Checked each frame, so taking a tick away hides the button again. The toggles are null until
  // the card is built, which counts as not ticked.
  if (m_buttonOk)
    m_buttonOk->SetActive(m_toggle_apply1 && m_toggle_apply2 && m_toggle_apply1->value &&
                          m_toggle_apply2->value);
  PopupController::Update();
}

void ScriptPopupPolicy::Click_Apply() {
  if (!Ready()) return;
  // The key is chosen before Close because OnClosingEnded sends whatever m_Callback_return holds
  // by then.
  m_Callback_return = m_Callback_return_ok;
  Close();
}

void ScriptPopupPolicy::Close_Back() {
  if (!Ready()) return;
  m_Callback_return = m_Callback_return_cancel;
  Close();
}

void ScriptPopupPolicy::OnClosingEnded() { m_Callback_Btn.Deliver(m_Callback_return); }

void ScriptPopupPolicy::CALL_TERMS_OF_USE() {
  // The first argument picks the document, true for the terms and false for privacy; the second
  // tells whether the game runs in Korean.
  if (openDocument) openDocument(true, CurrentLanguage() == "ko");
}
void ScriptPopupPolicy::CALL_PRIVACY() {
  if (openDocument) openDocument(false, CurrentLanguage() == "ko");
}

namespace {

// One consent line: a box to tick, its text, and a button that opens the document.
Node ConsentRow(std::string text, Delegate read, Toggle*& toggle) {
  const Vec2 size{540, 84};
  return Node{"Consent", [size] { return size; },
              [=, &toggle](BuildContext& ctx) {
                GameObject* row = ctx.parent->AddChild("Consent");
                GameObject* box = row->AddChild("Box");
                box->SetLocalPosition(-226, 0);
                AddSprite(box, "Frame", "ui", "button_plain", {72, 72}, ctx.depth);
                // The touch area is larger than the 72 frame, so a tap just beside the box still
                // counts.
                AddTouchArea(box, {84, 84});
                toggle = box->AddComponent<Toggle>();
                toggle->checkmark =
                    AddSprite(box, "Check", "icons", "check-lg", {52, 52}, ctx.depth + 1, theme::kPieces[6]);
                Label* l = AddLabel(row, "Text", text, 28, theme::kInk, {330, 76}, ctx.depth + 1, 2);
                l->align = TextStyle::Align::Left;
                l->pivot = Pivot::Left;
                l->gameObject()->SetLocalPosition(-176, 0);
                // The parts fit the row's half width of 270: the box's touch area ends at -184,
                // the text runs from -176 to 154, and this button from 190 to 270.
                AddButton(row, read.name, theme::ButtonStyle::Secondary, "", read, {80, 72}, ctx.depth,
                          "info-circle-fill")
                    ->gameObject()
                    ->SetLocalPosition(230, 0);
                // Moves the depth past the layers used by this row, so what is built next is drawn
                // above it.
                ctx.depth += 3;
                return row;
              }};
}

}  // namespace

void ScriptPopupPolicy::Build() {
  using namespace ui;
  Node layout = Dialog(
      "약관 동의",
      Column({Body("게임을 시작하려면 약관에 동의해 주세요.", theme::kInk, 520),
              ConsentRow("이용약관에 동의합니다", HANDLER(CALL_TERMS_OF_USE), m_toggle_apply1),
              ConsentRow("개인정보 처리방침에 동의합니다", HANDLER(CALL_PRIVACY), m_toggle_apply2),
              Stack({Btn(ButtonStyle::Primary, "동의", HANDLER(Click_Apply), {300, 96}) >> m_buttonOk}),
              Btn(ButtonStyle::Plain, "거부", HANDLER(Close_Back), {240, 80})},
             24));
  layout.Build(gameObject()->Find("Card"), 10);
  TranslateLabels(gameObject()->Find("Card"));
}

void RegisterPopupPolicyTemplate() {
  RegisterPopupTemplate<ScriptPopupPolicy>(ScriptPopupPolicy::kTemplate, "PopupPolicy");
}

}  // namespace sixfold
