/*
 * Builds the talk popup's widgets under the template's Card and stores them in the fields that
 * Start, Begin and MakeLayout work on. RegisterTalkingTemplate ties this building to the template
 * name, and PopupTalking places such a popup and starts its dialogue. The depths rise from the
 * portraits (100) through the text panel (200) and the name plate (210) to the skip button (220),
 * so the text lies over the portraits.
 */
#include "engine/engine.h"
#include "ui/anim/af_sprite_ani.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "ui/popups/popup_talking.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"

namespace sixfold {

// The dialogue sits at the bottom of the screen, above the banner; the portraits stand on it.
void ScriptPopupTalking::Build() {
  GameObject* card = gameObject()->Find("Card");
  if (!card) return;
  card->SetLocalPosition(0, 0);
  m_PortraitParent = card->AddChild("Portraits");
  m_PortraitParent->SetLocalPosition(0, -150);
  GameObject* portrait = m_PortraitParent->AddChild("Portrait");
  // Serves as the model for the portraits made in MakeLayout, which take over its position; Start
  // hides it.
  m_Portrait = portrait->AddComponent<AF_SPRITE_ANI>();
  m_Portrait->m_isWIDGET = true;
  m_Portrait->m_isUnscaled = true;
  m_Portrait->SetDepth(100);

  GameObject* panel = card->AddChild("TextPanel");
  panel->SetLocalPosition(0, -370);
  m_panel_text = AddSprite(panel, "Back", "ui", "card", {640, 200}, 200);
  m_panel_text->type = Sprite::Type::Sliced;
  for (float& b : m_panel_text->border) b = 36;
  m_label_text = AddLabel(panel, "Line", "", theme::kBodySize, theme::kInk, {580, 150}, 201, 3);
  m_label_text->gameObject()->SetLocalPosition(0, -6);
  m_Typer_text = m_label_text->gameObject()->AddComponent<ScriptPopupTalking_Typer>();
  m_Typer_text->m_textComp = m_label_text;

  m_panel_name = card->AddChild("NamePlate");
  m_panel_name->SetLocalPosition(-200, -262);
  AddSprite(m_panel_name, "Plate", "ui", "button_pink", {220, 60}, 210)->type = Sprite::Type::Sliced;
  m_label_name = AddLabel(m_panel_name, "Name", "", theme::kSmallSize, theme::kTextOnGround, {200, 40}, 211);
  // A name is shown as it stands, so a bracket in it is no colour tag.
  m_label_name->markup = false;

  GameObject* next = panel->AddChild("Next");
  next->SetLocalPosition(280, -74);
  AddSprite(next, "Arrow", "icons", "chevron-right", {32, 32}, 205, theme::kInkSoft);
  auto* bob = next->AddComponent<TweenPosition>();
  // Read after the arrow has been placed: it swings between x 280 and x 288.
  bob->from = next->localPosition();
  bob->to = bob->from + Vec3(8, 0, 0);
  bob->duration = 0.5f;
  bob->style = Tweener::Style::PingPong;

  Button* skip =
      AddButton(card, "SkipTalk", theme::ButtonStyle::Plain, STM::I().Trans("건너뛰기"),
                Delegate::Bound("SkipTalk", this, [this] { Close(); }), {200, 76}, 220, "chevron-right");
  skip->gameObject()->SetLocalPosition(230, 560);
  m_SkipButton = skip->gameObject();
  // The shade takes the taps that advance the dialogue and must carry a Button; the skip button
  // calls Close instead.
  if (GameObject* shade = gameObject()->Find("Shade"))
    shade->GetComponent<Button>()->onClick.push_back(HANDLER(KeyTalk));
}

void RegisterTalkingTemplate() {
  RegisterPopupTemplate<ScriptPopupTalking>(
      ScriptPopupTalking::kTemplate, "PopupTalking",
      [](ScriptPopupTalking& popup, PopupFrame& frame, GameObject& root) { popup.Build(); });
}

GameObject* PopupTalking(GameObject* parent, const std::string& table, int32_t row) {
  // The null sender and the empty call leave no answer to send on closing. The lambda holds
  // references to the arguments, so it may run only during this call.
  return STM::I().PlacePopup(ScriptPopupTalking::kTemplate, parent, {0, 0, -1}, 10, [&](GameObject* popup) {
    popup->GetComponent<ScriptPopupTalking>()->InitTalking(table, row, nullptr, std::function<void()>());
  });
}

}  // namespace sixfold
