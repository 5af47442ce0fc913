/*
 * Assembles the Selection root: background, three panels, top bar and popup parent, with the
 * pointers MainSceneManager works through. The panels are built first with no popup parent, which
 * is created last and then handed to each panel manager and the root's manager. No panel is chosen
 * here; SceneInit does that.
 */
#include "core/stage/background.h"
#include "engine/engine.h"
#include "screens/menu/menu_widgets.h"
#include "screens/selection/daily_quest_manager.h"
#include "screens/selection/main_scene_manager.h"
#include "screens/selection/ranking_manager.h"
#include "screens/selection/select_scene_info.h"
#include "screens/selection/select_scene_manager.h"
#include "ui/wallet/wallet_display.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/widget.h"

namespace sixfold {

SelectSceneManager* BuildSelectPanel(GameObject* panelObject, GameObject* popupParent);

namespace {

// Shared by the buttons and counters of the top bar, which keeps them on one line.
constexpr float kBarY = 582;

// A dark pill with an icon and a number, as on the menu's top bar.
GameObject* Counter(GameObject* parent, const std::string& name, const std::string& icon, Color iconColor,
                    float x, float width, Label** text) {
  // Returns the counter object and hands its number label back through text, which must not be
  // null. At width 220 the icon sits at -74 and the 136 wide label box runs from -46 to 90.
  GameObject* o = parent->AddChild(name);
  o->SetLocalPosition(x, kBarY);
  Sprite* pill = AddSprite(o, "Pill", "ui", "pill", {width, 64}, 2, Color::Hex(0x141140, 0.7f));
  pill->type = Sprite::Type::Sliced;
  // Gives the sliced pill the same border on every side.
  for (float& b : pill->border) b = theme::kCorner;
  AddSprite(o, "Icon", "icons", icon, {38, 38}, 3, iconColor)
      ->gameObject()
      ->SetLocalPosition(-width / 2 + 36, 0);
  *text = AddLabel(o, "Count", "0", 32, Color::White(), {width - 84, 44}, 3);
  (*text)->gameObject()->SetLocalPosition(22, 0);
  return o;
}

}  // namespace

std::unique_ptr<GameObject> BuildSelectionRoot() {
  using theme::ButtonStyle;
  // The returned pointer owns the whole tree. The raw pointers stored in the manager refer to
  // objects inside it and must not be used after the root is destroyed.
  auto root = std::make_unique<GameObject>("Selection");
  auto* manager = root->AddComponent<MainSceneManager>();
  MainSceneManager& m = *manager;
  m.m_BackGroundObject = BuildDriftingBackground(root.get());

  m.m_SelectPanel = root->AddChild("SelectPanel");
  // The concrete type is kept in a local, here and for the other two panels, because the popup
  // parent field set at the end is not part of SubSceneManagerBase.
  SelectSceneManager* panel = BuildSelectPanel(m.m_SelectPanel, nullptr);
  m.m_SelectSceneManager = panel;
  m.m_DailyQuestPanel = root->AddChild("DailyQuestPanel");
  DailyQuestManager* daily = BuildDailyQuestPanel(m.m_DailyQuestPanel, nullptr);
  m.m_DailyQuestManager = daily;
  m.m_RankingPanel = root->AddChild("RankingPanel");
  RankingManager* ranking = BuildRankingPanel(m.m_RankingPanel, nullptr);
  m.m_RankingManager = ranking;

  GameObject* bar = root->AddChild("TopBar");
  Button* back = AddButton(bar, "", ButtonStyle::Secondary, "", HANDLER_OF(manager, DoBackButton), {96, 96},
                           2, "arrow-left");
  back->gameObject()->SetLocalPosition(-300, kBarY);
  Label* gems = nullptr;
  m.m_StarCounter = Counter(bar, "StarCounter", "star-fill", Color::Hex(0xFFC933), -96, 220, &gems);
  m.m_starCountText = gems;
  // The counter opens the shop, and the gear the options, once those screens exist: no button leads nowhere.
  if (SelectionHooks::openShop) {
    // The hook is tested while building, so setting openShop later adds no button to a root that
    // already exists. The touch area is 80 high, taller than the 64 of the pill.
    auto* shop = m.m_StarCounter->AddComponent<Button>();
    shop->onClick.push_back(HANDLER_OF(manager, OpenShopClicked));
    AddTouchArea(m.m_StarCounter, {220, 80});
    // The counter's add sign, with a ring that pulses round it now and then.
    GameObject* add = m.m_StarCounter->AddChild("Add");
    add->SetLocalPosition(84, 0);
    // Makes room for the add sign: the label box moves from ending at 90 to ending at 64, beside
    // the sign's left edge at 62.
    gems->gameObject()->SetLocalPosition(-4, 0);
    AddSprite(add, "Back", "ui", "badge", {44, 44}, 4, Color::Hex(0x19B88A));
    AddSprite(add, "Plus", "icons", "plus-lg", {28, 28}, 5, Color::White());
    AddEffect<buttonani>(add, "eff_add_1", {80, 80}, 6);
  }
  m.m_coin_panel = Counter(bar, "CoinPanel", "coin", Color::Hex(0xFF8A2B), 120, 180, &m.m_goldText);
  // Needs both labels, so it is set up after the two counters.
  auto* wallet = bar->AddComponent<ScriptwidgetMoney>();
  wallet->m_Label_Gem = m.m_starCountText;
  wallet->m_Label_Gold = m.m_goldText;
  // The click goes to the chapter panel's manager, also while the daily quest panel is the one
  // shown.
  m.m_button_option =
      AddButton(bar, "", ButtonStyle::Secondary, "", HANDLER_OF(panel, Show_Option), {96, 96}, 2, "gear-fill")
          ->gameObject();
  m.m_button_option->SetLocalPosition(300, kBarY);
  // Only the starting state: SceneInit tests the hook again and also hides the button for the
  // ranking page.
  m.m_button_option->SetActive(bool(SelectionHooks::openOptions));
  // Last, so that popups come after everything in reading order.
  m.m_PopupParent = root->AddChild("PopupParent");
  // Lies above the daily quest panel's loading pill, whose depth is 30.
  m.m_PopupParent->AddComponent<Panel>()->depth = 40;
  panel->m_popupParent = m.m_PopupParent;
  daily->m_PopupParent = m.m_PopupParent;
  ranking->m_PopupParent = m.m_PopupParent;
  return root;
}

}  // namespace sixfold
