/*
 * Lays out the tutorial popup and connects its buttons. Build fills the widget fields that Start
 * and InfoReset work on, and RegisterTutorialTemplate registers Build under the template name. The
 * right arrow and the large button both run Button_OK, while a tap on the shade asks to close from
 * whichever page is open.
 */
#include "engine/engine.h"
#include "ui/anim/af_sprite_ani.h"
#include "ui/components/localization_label_extension.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "ui/popups/popup_tutorial.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"

namespace sixfold {

void ScriptPopupTutorial::Build() {
  using namespace ui;
  // Filled through the layout and read after layout.Build; the animation goes into this stage, or
  // onto the card if it is still null.
  GameObject* stage = nullptr;
  Node layout = Dialog(
      "게임 방법",
      Column(
          {Stack({Panel9("card", {580, 520}, Color::Hex(0x2A1F6E)), Space(520)}) >> stage,
           Text("", theme::kBodySize, theme::kInk, {580, 96}, 2) >> m_page_text,
           Row({Btn(ButtonStyle::Secondary, "", HANDLER(Button_BACK), {96, 88}, "chevron-left") >> m_buttonL,
                Text("", theme::kBodySize, theme::kInkSoft, {140, 48}) >> m_page_info,
                Btn(ButtonStyle::Secondary, "", HANDLER(Button_OK), {96, 88}, "chevron-right") >> m_buttonR},
               40),
           Btn(ButtonStyle::Primary, "다음", HANDLER(Button_OK), {300, 96}) >> m_buttonOk},
          20),
      640);
  GameObject* card = gameObject()->Find("Card");
  layout.Build(card, 10);
  TranslateLabels(card);
  GameObject* ani = (stage ? stage : card)->AddChild("InfoAni");
  ani->SetLocalPosition(0, 0);
  m_info_ani = ani->AddComponent<AF_SPRITE_ANI>();
  m_info_ani->m_isWIDGET = true;
  m_info_ani->m_isUnscaled = true;
  m_info_ani->SetDepth(40);
  // The file has to be set here, since Start counts its animations to get the number of pages.
  m_info_ani->SetSprite(kAnimation);
  if (GameObject* shade = gameObject()->Find("Shade"))
    shade->GetComponent<Button>()->onClick.push_back(Delegate::Bound("Close", this, [this] { Close(); }));
}

void RegisterTutorialTemplate() {
  RegisterPopupTemplate<ScriptPopupTutorial>(
      ScriptPopupTutorial::kTemplate, "PopupTutorial",
      [](ScriptPopupTutorial& popup, PopupFrame& frame, GameObject& root) { popup.Build(); });
}

}  // namespace sixfold
