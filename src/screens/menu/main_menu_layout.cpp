#include "screens/menu/scene_main.h"
#include "screens/startup/logo.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

// A wallet counter at the top: a dark pill with its icon and the amount.
GameObject* WalletPill(GameObject* parent, const std::string& name, const std::string& icon, Color tint,
                       Label*& amount, float x) {
  GameObject* pill = parent->AddChild(name);
  pill->SetLocalPosition(x, 0);
  AddSprite(pill, "Pill", "ui", "pill", {196, 64}, 2, Color::Hex(0x1B1247, 0.85f));
  AddSprite(pill, "Icon", "icons", icon, {38, 38}, 3, tint)->gameObject()->SetLocalPosition(-62, 0);
  amount = AddLabel(pill, "Amount", "0", 30, theme::kTextOnGround, {112, 44}, 4);
  amount->gameObject()->SetLocalPosition(18, 0);
  return pill;
}

// The red counter on a corner of an icon button.
GameObject* Badge(GameObject* parent) {
  GameObject* badge = parent->AddChild("Badge");
  badge->SetLocalPosition(40, 62);
  GameObject* count = badge->AddChild("Count");
  AddSprite(badge, "Dot", "blocks", "hexa_soft", {44, 44}, 20, Color::Hex(0xFF5D73));
  Label* label = AddLabel(count, "Label", "0", 24, theme::kTextOnGround, {40, 32}, 21);
  label->outline = 0;
  badge->SetActive(false);
  return badge;
}

}  // namespace

SceneMain* BuildMainMenu(GameObject* uiRoot) {
  using namespace ui;
  GameObject* root = uiRoot->AddChild("MainMenu");
  // Built inactive, so that the controller wakes with its fields set.
  root->SetActive(false);
  root->AddComponent<Panel>()->depth = 1;
  SceneMain* menu = root->AddComponent<SceneMain>();
  STM& hub = STM::I();

  GameObject* top = root->AddChild("TopBar");
  top->SetLocalPosition(0, 574);
  WalletPill(top, "Stars", "star-fill", theme::kPieces[1], menu->m_gem, -226);
  WalletPill(top, "Gold", "coin", theme::kPieces[3], menu->m_gold, -12);
  WalletPill(top, "Hints", "lightbulb-fill", theme::kPieces[2], menu->m_hint, 202);

  GameObject* title = root->AddChild("Title");
  title->SetLocalPosition(0, 170);
  menu->m_stage_now = BuildLogo(title, 5, "0 / 6400");

  GameObject* play = root->AddChild("PlayArea");
  play->SetLocalPosition(0, -150);
  Btn(ButtonStyle::Primary, hub.Trans("플레이"),
      Delegate::Bound("Show_Tutorial", menu, [menu] { menu->Show_Tutorial(); }), {460, 136}, "play-fill")
      .Build(play, 20);

  GameObject* row = root->AddChild("IconRow");
  row->SetLocalPosition(0, -400);
  GameObject* goals = IconBtn("award-fill", hub.Trans("업적"),
                              Delegate::Bound("Show_AchiPopup", menu, [menu] { menu->Show_AchiPopup(); }),
                              ButtonStyle::Secondary)
                          .Build(row, 30);
  menu->m_achiCounter = Badge(goals);

  GameObject* popups = root->AddChild("PopupParent");
  popups->AddComponent<Panel>()->depth = 40;
  menu->m_PopupParent = popups;
  menu->m_PopupPolicy = "Prefabs/Ui_Popup/PopupPolicy";
  return menu;
}

}  // namespace sixfold
