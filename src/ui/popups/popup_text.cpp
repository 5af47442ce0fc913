/*
 * Builds a dialog with one text field when init_ok is called, then closes it on OK and sends the
 * opener its key with the typed text. The template is registered without a build step, so the
 * field and the button do not exist until init_ok has run.
 */
#include "ui/popups/popup_text.h"

#include "engine/engine.h"
#include "ui/components/localization_label_extension.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace sixfold {

void ScriptPopupText::init_ok(Component* sender, const std::string& method, const std::string& key,
                              const std::string& title, const std::string& text,
                              const std::string& placeholder, bool multiLine) {
  using namespace ui;
  if (sender && !method.empty()) {
    m_Ok_return = key;
    eventBtn = {Weak<Component>(sender), method};
  }
  const Vec2 field{500, multiLine ? 220.f : 84.f};
  Node layout =
      Dialog(title, Column({Panel9("card", field, Color::Hex(0xEDE6FF), 30) >> m_textInput,
                            Btn(ButtonStyle::Primary, "확인", HANDLER(Button_OK), {300, 96}) >> m_BtnOk},
                           40));
  GameObject* card = gameObject()->Find("Card");
  m_bodyFramel = layout.Build(card, 10);
  // The labels are translated before the field's own label exists, so the player's text is not
  // taken for a text to translate; the placeholder is translated by itself below.
  TranslateLabels(card);
  m_titleLabel = card->FindDeep("Title");
  auto* input = m_textInput->AddComponent<TextInput>();
  AddTouchArea(m_textInput, field);
  Label* shown =
      AddLabel(m_textInput, "Text", "", 32, Color::Black(), field - Vec2(40, 24), 30, multiLine ? 0 : 1);
  shown->align = multiLine ? TextStyle::Align::Left : TextStyle::Align::Center;
  shown->bold = false;
  m_textlabel = shown->gameObject();
  input->label = shown;
  input->multiLine = multiLine;
  input->placeholder = STM::I().Trans(placeholder);
  input->SetValue(text);
  input->Select();
}

void ScriptPopupText::Button_OK() {
  if (!Ready()) return;
  Close();
  auto* input = m_textInput ? m_textInput->GetComponent<TextInput>() : nullptr;
  // The key "NICK" and the text "Bear" answer "NICK|Bear", an empty field "NICK|". The Ready test
  // above matters here, as a second pass would append the text again.
  m_Ok_return += "|" + (input ? input->value : std::string());
  eventBtn.Deliver(m_Ok_return);
}

void RegisterPopupTextTemplate() {
  RegisterPopupTemplate<ScriptPopupText>(ScriptPopupText::kTemplate, "PopupText");
}

}  // namespace sixfold
