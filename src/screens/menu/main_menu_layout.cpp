// The main menu's screen: the wallet and the options at the top, the title with the clear count, play, the
// daily quests and the ranking game, a row of icons and the "more" sheet with everything else. The bottom
// of the screen stays free for the banner.
#include <cmath>

#include "engine/device.h"
#include "screens/menu/menu_entries.h"
#include "screens/menu/menu_sheet.h"
#include "screens/menu/menu_widgets.h"
#include "screens/menu/scene_main.h"
#include "screens/startup/logo.h"
#include "ui/hub/stm.h"
#include "ui/options/popup_option.h"
#include "ui/popups/popup_five_star.h"
#include "ui/popups/popup_language.h"
#include "ui/wallet/wallet_bar.h"
#include "ui/wallet/wallet_display.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

constexpr float kBannerSpace = theme::kBannerHeight + 10;  // kept free at the bottom for the banner
constexpr float kScreenBottom = -640;

// The red counter on a corner of a button.
// Its first child carries the label.
GameObject* Badge(GameObject* parent, Vec2 at) {
  GameObject* badge = parent->AddChild("Badge");
  badge->SetLocalPosition(at.x, at.y);
  Label* label = AddLabel(badge, "Count", "0", 24, theme::kTextOnGround, {40, 32}, 61);
  label->outline = 0;
  AddSprite(badge, "Dot", "ui", "badge", {46, 46}, 60);
  badge->SetActive(false);
  return badge;
}

// The row's and the top bar's buttons are indigo, with white icons, on the indigo ground.
void MakeIndigo(GameObject* button) {
  if (auto* back = button->GetComponent<Sprite>()) back->SetSpriteName("button_indigo");
  if (GameObject* icon = button->Find("Icon"))
    if (auto* sprite = icon->GetComponent<Sprite>()) sprite->color = theme::kTextOnGround;
}

Delegate EntryCall(SceneMain* menu, const MenuEntry& entry) {
  return Delegate::Bound(entry.handler, menu, [menu, action = entry.action] { (menu->*action)(); });
}

// The media entry shows the link of its next press: the community page, the videos, or before the first
// press a globe.
void AddMediaIcons(SceneMain* menu, GameObject* button) {
  GameObject* icon = button->Find("Icon");
  menu->m_Media_None = icon;
  const Vec3 at = icon ? icon->localPosition() : Vec3(0, 4, 0);
  const Color ink = theme::ButtonText(theme::ButtonStyle::Secondary);
  // Drawn where the entry's own icon is, above the button.
  const Sprite* own = icon ? icon->GetComponent<Sprite>() : nullptr;
  const int depth = own ? own->depth : 40;
  for (auto [slot, name] :
       {std::pair{&menu->m_Media_FB, "facebook"}, std::pair{&menu->m_Media_YT, "youtube"}}) {
    Sprite* s = AddSprite(button, name, "icons", name, {46, 46}, depth, ink);
    s->gameObject()->SetLocalPosition(at);
    s->gameObject()->SetActive(false);
    *slot = s->gameObject();
  }
}

// The entries that only the server can answer: offline their tiles are dimmed and say so.
bool NeedsServer(std::string_view handler) {
  static constexpr std::string_view kOnline[] = {
      "Show_Mail",       "Show_Coupon", "Show_Friend",    "Show_Chat",     "Show_RankTabs",
      "Show_Gacha_Time", "Show_Gacha",  "Show_Gacha_Per", "Show_SandMail", "Show_Attendance",
      "Show_Email",      "Show_Social", "Call_NickFind"};
  for (std::string_view h : kOnline)
    if (h == handler) return true;
  return false;
}

// One tile of the sheet: the button and its caption below.
GameObject* SheetTile(GameObject* parent, const MenuEntry& entry, SceneMain* menu, MenuSheet* sheet,
                      int depth) {
  GameObject* holder = parent->AddChild(std::string(entry.handler) + "_Slot");
  // The media entry keeps the sheet open: its first press only shows, on the entry, the link the next press
  // opens, which a closing sheet would hide.
  const bool staysOpen = std::string_view(entry.handler) == "Click_Media";
  Delegate run = Delegate::Bound(entry.handler, menu, [menu, sheet, staysOpen, action = entry.action] {
    if (staysOpen) return (menu->*action)();
    sheet->Run([menu, action] { (menu->*action)(); });
  });
  Button* button = AddButton(holder, entry.handler, entry.style, "", run, {92, 92}, depth,
                             *entry.icon ? entry.icon : "globe");
  button->gameObject()->SetLocalPosition(0, 22);
  Label* caption =
      AddLabel(holder, "Caption", STM::I().Trans(entry.caption), 22, theme::kInk, {116, 56}, depth + 3, 2);
  caption->gameObject()->SetLocalPosition(0, -50);
  if (NeedsServer(entry.handler)) button->gameObject()->AddComponent<ScriptOfflineGuard>();
  if (std::string_view(entry.handler) == "Click_Media") AddMediaIcons(menu, button->gameObject());
  if (std::string_view(entry.handler) == "Show_Gacha_Time") {
    MakeGiftBoxIcon(button->gameObject(), 76);
    menu->m_RewardBox_Time = button->gameObject()->Find("Icon")->GetComponent<Sprite>();
  }
  return holder;
}

constexpr int kSheetColumns = 5;
constexpr Vec2 kTile{128, 146};

// Places tiles in rows of five from the top down; answers the height used.
float PlaceTiles(GameObject* parent, const std::vector<const MenuEntry*>& entries, SceneMain* menu,
                 MenuSheet* sheet, float top, int depth) {
  const int rows = int(entries.size() + kSheetColumns - 1) / kSheetColumns;
  for (size_t i = 0; i < entries.size(); ++i) {
    const int row = int(i) / kSheetColumns, column = int(i) % kSheetColumns;
    const int inRow = std::min<int>(kSheetColumns, int(entries.size()) - row * kSheetColumns);
    GameObject* tile = SheetTile(parent, *entries[i], menu, sheet, depth + 4 * int(i));
    tile->SetLocalPosition((float(column) - float(inRow - 1) / 2) * kTile.x,
                           top - kTile.y * (float(row) + 0.5f));
  }
  return float(rows) * kTile.y;
}

MenuSheet* BuildSheet(GameObject* root, SceneMain* menu, const std::vector<const MenuEntry*>& entries,
                      const std::vector<const MenuEntry*>& testEntries) {
  STM& hub = STM::I();
  GameObject* object = root->AddChild("MoreSheet");
  object->AddComponent<Panel>()->depth = 30;
  auto* sheet = object->AddComponent<MenuSheet>();
  const Delegate close = Delegate::Bound("CloseMore", sheet, [sheet] { sheet->Close(); });

  GameObject* shade = object->AddChild("Shade");
  sheet->m_shade = AddSprite(shade, "Shade", "ui", "white", {720, 1280}, 1, theme::kShade);
  shade->AddComponent<Button>()->onClick.push_back(close);
  shade->GetComponent<Button>()->pressedScale = 1;
  AddTouchArea(shade, {720, 1280});

  const float rows = float(entries.size() + kSheetColumns - 1) / kSheetColumns;
  const float testRows = float(testEntries.size() + kSheetColumns - 1) / kSheetColumns;
  const float height =
      112 + std::floor(rows) * kTile.y + (testEntries.empty() ? 0 : 56 + std::floor(testRows) * kTile.y) + 28;
  GameObject* card = object->AddChild("Card");
  sheet->m_card = card;
  sheet->m_cardRest = {0, kScreenBottom + kBannerSpace + 12 + height / 2, 0};
  card->SetLocalPosition(sheet->m_cardRest);
  Sprite* back = AddSprite(card, "Background", "ui", "card", {700, height}, 5);
  back->type = Sprite::Type::Sliced;
  for (float& b : back->border) b = 36;
  AddTouchArea(card, {700, height});  // a tap between the tiles stays on the card

  const float top = height / 2;
  Label* title = AddLabel(card, "Title", hub.Trans("더보기"), theme::kTitleSize, theme::kInk, {440, 60}, 6);
  title->gameObject()->SetLocalPosition(0, top - 56);
  Button* x = AddButton(card, "CloseMore", theme::ButtonStyle::Plain, "", close, {76, 76}, 6, "x-lg");
  x->gameObject()->SetLocalPosition(290, top - 56);
  float used = PlaceTiles(card, entries, menu, sheet, top - 108, 10);
  if (!testEntries.empty()) {
    Label* test =
        AddLabel(card, "TestTitle", hub.Trans("테스트"), theme::kSmallSize, theme::kInkSoft, {440, 40}, 6);
    test->gameObject()->SetLocalPosition(0, top - 108 - used - 26);
    PlaceTiles(card, testEntries, menu, sheet, top - 108 - used - 56, 200);
  }
  object->SetActive(false);
  return sheet;
}

// The ticker of server alerts: a strip under the top bar whose text runs from right to left.
GameObject* BuildTicker(GameObject* root) {
  GameObject* ticker = root->AddChild("TopMessage");
  ticker->SetLocalPosition(0, 496);
  AddSprite(ticker, "Strip", "ui", "pill", {680, 48}, 2, Color::Hex(0x1B1247, 0.8f));
  GameObject* clip = ticker->AddChild("Clip");
  clip->AddComponent<Panel>()->depth = 3;
  Label* label = AddLabel(clip, "Label", "", theme::kSmallSize, theme::kTextOnGround, {}, 4);
  label->gameObject()->SetLocalPosition(0, 0);
  auto* scroll = ticker->AddComponent<ScriptTop>();
  scroll->m_Scroll_label = label->gameObject();
  scroll->m_Scroll_back = ticker->Find("Strip");
  label->gameObject()->SetLocalPosition(340, 0);
  auto* slide = ticker->AddComponent<TweenPosition>();
  slide->from = {0, 560, 0};
  slide->to = {0, 496, 0};
  slide->duration = 0.3f;
  ticker->SetActive(false);
  return ticker;
}

// The notice that the player's data did not arrive in time, shown by iPhone builds in place of a toast.
GameObject* BuildNetToast(GameObject* root) {
  GameObject* toast = root->AddChild("NetToast");
  toast->SetLocalPosition(0, -420);
  Label* label =
      AddLabel(toast, "Label", "Data load fail, Retry", theme::kSmallSize, theme::kTextOnGround, {}, 31);
  AddSprite(toast, "Strip", "ui", "pill", {label->size.x + 64, 64}, 30, Color::Hex(0x1B1247, 0.9f));
  auto* pop = toast->AddComponent<TweenScale>();
  pop->from = {0.8f, 0.8f, 1};
  pop->to = {1, 1, 1};
  pop->duration = 0.18f;
  pop->ease = Ease::BackOut;
  toast->SetActive(false);
  return toast;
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
  menu->m_PopupOption = ScriptPopupOption::kTemplate;
  menu->m_PopupFiveStar = ScriptPopupFiveStar::kTemplate;
  menu->m_PopupFlag = ScriptPopupFlag::kTemplate;
  menu->m_PopupPolicy = "Prefabs/Ui_Popup/PopupPolicy";
  menu->SetCommunityTemplates();

  GameObject* top = root->AddChild("TopBar");
  top->SetLocalPosition(0, 574);
  // The wallet display, a little smaller, leaves the options' gear its corner. The daily roulette opens only
  // from its button here.
  GameObject* walletHolder = top->AddChild("Wallet");
  walletHolder->SetLocalPosition(-46, 0);
  walletHolder->SetLocalScale({0.9f, 0.9f, 1});
  ScriptwidgetMoney* wallet = BuildWalletBar(
      walletHolder, {Delegate::Bound("Show_Roulette", menu, [menu] { menu->Show_Roulette(); }),
                     Delegate::Bound("Show_Gacha_Per", menu, [menu] { menu->Show_Gacha_Per(); })});
  menu->m_gem = wallet->m_Label_Gem, menu->m_gold = wallet->m_Label_Gold, menu->m_hint = wallet->m_Label_Hint;
  // The point box opens the prize draw while it shows itself full.
  menu->m_RewardBox_Per = wallet->m_Box2Ani_box;
  menu->m_top_message = BuildTicker(root);
  menu->m_net_toast = BuildNetToast(root);

  GameObject* title = root->AddChild("Title");
  title->SetLocalPosition(0, 196);
  menu->m_stage_now = BuildLogo(title, 5, "0 / 6400");
  // A glint crosses the name now and then.
  if (GameObject* name = title->FindDeep("Name"))
    AddEffect<titleani>(name, "eff_title_logo_1", {600, 150}, 14);

  const bool testBuild = DeviceFacts::IsTestBuild();
  std::vector<const MenuEntry*> heroes, row, sheet, testSheet;
  GameObject* play = root->AddChild("PlayArea");
  play->SetLocalPosition(0, -96);
  for (const MenuEntry& entry : MenuEntries()) {
    if (!MenuEntryShown(entry, *menu, testBuild)) continue;
    switch (entry.place) {
      case MenuPlace::Play:
        Btn(entry.style, hub.Trans(entry.caption), EntryCall(menu, entry), {460, 136}, entry.icon)
            .Build(play, 20);
        break;
      case MenuPlace::Top:
        MakeIndigo(
            Btn(entry.style, "", EntryCall(menu, entry), {96, 96}, entry.icon).At({290, 0}).Build(top, 10));
        break;
      case MenuPlace::Hero: heroes.push_back(&entry); break;
      case MenuPlace::Row: row.push_back(&entry); break;
      case MenuPlace::Sheet: (entry.testOnly ? testSheet : sheet).push_back(&entry); break;
    }
  }

  GameObject* heroRow = root->AddChild("HeroRow");
  heroRow->SetLocalPosition(0, -256);
  std::vector<Node> heroNodes;
  for (const MenuEntry* entry : heroes)
    heroNodes.push_back(
        Btn(entry->style, hub.Trans(entry->caption), EntryCall(menu, *entry), {240, 104}, entry->icon));
  Row(heroNodes, 16).Build(heroRow, 24);
  if (GameObject* daily = heroRow->FindDeep("GotoDailyQuest")) {
    menu->m_btnQuest = daily->GetComponent<Sprite>();
    menu->m_dailyQuestCounter = Badge(daily, {100, 46});
  }
  if (GameObject* ranking = heroRow->FindDeep("Show_Ranking")) {
    GameObject* rank = ranking->AddChild("Rank");
    rank->SetLocalPosition(78, 50);
    AddSprite(rank, "Pill", "ui", "pill", {96, 40}, 40, Color::Hex(0x1B1247, 0.9f));
    menu->m_rank_now = AddLabel(rank, "Label", "-", 22, theme::kTextOnGround, {84, 30}, 41);
    rank->SetActive(false);
  }

  GameObject* icons = root->AddChild("IconRow");
  icons->SetLocalPosition(0, -462);
  std::vector<Node> iconNodes;
  for (const MenuEntry* entry : row)
    iconNodes.push_back(
        IconBtn(entry->icon, hub.Trans(entry->caption), EntryCall(menu, *entry), ButtonStyle::Plain));
  iconNodes.push_back(IconBtn("three-dots", hub.Trans("더보기"),
                              Delegate::Bound("More", menu, [menu] { menu->ShowMore(); }),
                              ButtonStyle::Plain));
  Row(iconNodes, 14).Build(icons, 30);
  for (const MenuEntry* entry : row)
    if (GameObject* button = icons->FindDeep(entry->handler)) MakeIndigo(button);
  if (GameObject* more = icons->FindDeep("More")) MakeIndigo(more);
  // Stars burst from the shop's button now and then.
  if (GameObject* shop = icons->FindDeep("Show_Shop"))
    AddEffect<shopani>(shop, "eff_star_shop_1", {150, 150}, 48);
  if (GameObject* goals = icons->FindDeep("Show_AchiPopup")) menu->m_achiCounter = Badge(goals, {40, 40});

  menu->m_sheet = BuildSheet(root, menu, sheet, testSheet);

  GameObject* popups = root->AddChild("PopupParent");
  popups->AddComponent<Panel>()->depth = 40;
  menu->m_PopupParent = popups;
  if (SceneMain::chatLine) SceneMain::chatLine(root, popups);
  return menu;
}

}  // namespace sixfold
