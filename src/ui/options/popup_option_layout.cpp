/*
 * Lays out the options popup and ties its widgets to the controller. Build describes the card as a
 * tree of nodes and then builds it, and only while the tree is being built do the switch nodes
 * write their widgets into the controller's members. The captions are translated once the labels
 * exist. The look of each switch here is provisional, as ResetState paints the real state after
 * Build.
 */
#include "engine/engine.h"
#include "ui/components/localization_label_extension.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "ui/options/popup_option.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"

namespace sixfold {
namespace {

// One switch: a square button with the option's icon, its caption and its state below.
struct SwitchRow {
  // References to the controller's own pointers. The build step keeps a copy of this struct, but
  // the copied references still reach the same members, so widgets made later land in the
  // controller.
  GameObject*& group;
  Sprite*& icon;
  Sprite*& back;
};

Node Switch(const char* caption, Delegate onClick, SwitchRow out) {
  using namespace ui;
  // The handler's name also names the button and, with "_Group" added, its group, which keeps the
  // three switches apart.
  const std::string name = onClick.name;
  return Node{name, [] { return Vec2(170, 210); },
              [caption, onClick, out, name](BuildContext& ctx) {
                GameObject* group = ctx.parent->AddChild(name + "_Group");
                Button* button = AddButton(group, name, theme::ButtonStyle::Plain, "", onClick, {140, 124},
                                           ctx.depth, "music-note-beamed");
                button->gameObject()->SetLocalPosition(0, 34);
                out.back = button->gameObject()->GetComponent<Sprite>();
                out.icon = button->gameObject()->Find("Icon")->GetComponent<Sprite>();
                out.icon->size = {60, 60};
                Label* text = AddLabel(group, "Textimg", caption, 26, theme::kInk, {170, 36}, ctx.depth + 3);
                text->gameObject()->SetLocalPosition(0, -52);
                // ResetState finds this label by the name "State", so the two must change
                // together.
                Label* state =
                    AddLabel(group, "State", "켜짐", 22, theme::kInkSoft, {170, 30}, ctx.depth + 3);
                state->gameObject()->SetLocalPosition(0, -86);
                out.group = group;
                // The labels stand at depth + 3, so a step of 5 clears them: a switch built at 20
                // has its labels at 23, and the next widget starts at 25.
                ctx.depth += 5;
                return group;
              }};
}

}  // namespace

void ScriptPopupOption::Build() {
  using namespace ui;
  constexpr Vec2 kWide{264, 88};
  // The Facebook link is offered only where a Facebook service can sign the player in.
  std::vector<Node> accountRow = {
      Btn(ButtonStyle::Secondary, "문의하기", HANDLER(Button_Support), kWide, "envelope-at-fill")};
  // Tests the hook once, while the popup is built; a service set later shows its button only in a
  // popup opened after that.
  if (FacebookLink::signIn)
    accountRow.push_back(
        Btn(ButtonStyle::Secondary, "페이스북 연결", HANDLER(Button_Social), kWide, "facebook"));
  Node layout = Dialog(
      "설정",
      Column(
          {Row({Switch("배경음악", HANDLER(Button_BGM), {m_group_BGM, m_sprite_BGM, m_sprite_BGM_back}),
                Switch("효과음", HANDLER(Button_FX), {m_group_SFX, m_sprite_SFX, m_sprite_SFX_back}),
                Switch("알림", HANDLER(Button_NOTI), {m_group_NOTI, m_sprite_NOTI, m_sprite_NOTI_back})},
               12),
           Row({Btn(ButtonStyle::Secondary, "언어", HANDLER(Button_Language), kWide, "translate"),
                Btn(ButtonStyle::Secondary, "게임 방법", HANDLER(Button_Tutorial), kWide,
                    "question-circle-fill")},
               16),
           Row(accountRow, 16), Text("v", theme::kSmallSize, theme::kInkSoft, {400, 36}) >> m_appVersionText,
           Btn(ButtonStyle::Primary, "닫기", HANDLER(ClickClose), {300, 96}, "check-lg")},
          22),
      640);
  GameObject* card = gameObject()->Find("Card");
  layout.Build(card, 10);
  TranslateLabels(card);
  if (GameObject* title = card->FindDeep("Title")) m_Label_title = title->GetComponent<Label>();
  // Both members point at the same label, so Awake's version text shows through either.
  m_Label_version = m_appVersionText;
  // The version is no text to translate.
  if (m_appVersionText)
    if (auto* translate = m_appVersionText->gameObject()->GetComponent<LocalizationLabelExtension>()) {
      translate->SetEnabled(false);
      m_appVersionText->translates = false;
    }
  if (GameObject* shade = gameObject()->Find("Shade"))
    shade->GetComponent<Button>()->onClick.push_back(HANDLER(ClickClose));
}

void RegisterOptionTemplate() {
  RegisterPopupTemplate<ScriptPopupOption>(ScriptPopupOption::kTemplate, "PopupOption");
}

}  // namespace sixfold
