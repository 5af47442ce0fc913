/*
 * Draws the card of the message popup and connects its buttons, hidden close button and shade to
 * the click handlers. Each call adds another click to the shade, so a popup should get one init
 * call only.
 */
#include "engine/engine.h"
#include "ui/components/localization_label_extension.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "ui/popups/popup_ok.h"
#include "widgets/button.h"
#include "widgets/layout.h"

namespace sixfold {

void ScriptPopupOk::Build(const std::string& title, const std::string& message, bool twoButtons) {
  using namespace ui;
  m_twoButtons = twoButtons;
  std::vector<Node> buttons;
  if (twoButtons)
    buttons.push_back(Btn(ButtonStyle::Secondary, "취소", HANDLER(ClickCancel), {230, 96}) >> m_BtnCancel);
  // Two buttons with the gap take 230 + 28 + 230 = 488; a single OK is wider, at 300.
  buttons.push_back(Btn(ButtonStyle::Primary, "확인", HANDLER(ClickOk), {twoButtons ? 230.f : 300.f, 96}) >>
                    m_BtnOk);
  Node layout = Dialog(title, Column({Body(message) >> m_textLabel, Row(buttons, 28)}, 40));
  GameObject* card = gameObject()->Find("Card");
  layout.Build(card, 10);
  // Comes after Build because the labels must exist before they can be translated.
  TranslateLabels(card);
  m_titleLabel = card->FindDeep("Title");
  // The template's close button: hidden, but it carries the same answer as the shade.
  m_BtnClose = card->AddChild("Close");
  m_BtnClose->AddComponent<Button>()->onClick.push_back(HANDLER(ClickShade));
  m_BtnClose->SetActive(false);
  // A popup without a shade is accepted and is answered by its buttons or the back key.
  if (auto* shade = gameObject()->Find("Shade"))
    shade->GetComponent<Button>()->onClick.push_back(HANDLER(ClickShade));
}

void RegisterPopupOkTemplate() { RegisterPopupTemplate<ScriptPopupOk>(ScriptPopupOk::kTemplate, "PopupOk"); }

}  // namespace sixfold
