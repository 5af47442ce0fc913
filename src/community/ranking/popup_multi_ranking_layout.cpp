/*
 * Registers the factories for the two-tab ranking popup and for its list rows. The popup factory
 * builds the dialog first, which yields four empty areas, then fills them with the tabs, the list
 * or its offline note, the own line and the footer, and stores the widgets in the controller's
 * fields. RowParts draws both the list rows and the own line, so they share positions and object
 * names. The controller finds the parts of a row by those names, so a name changed here must
 * change there too.
 */
#include "community/ranking/popup_multi_ranking.h"
#include "engine/engine.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

// The list shows 500 units, a little under seven rows of 72. The controller multiplies its row
// count by the same 72 to get the scroll height.
constexpr float kListHalf = 250, kRowStep = 72;

// Rank, then the body with the nickname and the points, then the reward.
void RowParts(GameObject* row, int depth, Color ink, Color body, Label** rank, Label** nick, Label** points,
              GameObject** bodyOut, GameObject** reward) {
  *rank = AddLabel(row, "Label_순위", "", 28, ink, {80, 40}, depth + 1);
  At((*rank)->gameObject(), -240, 0);
  // With its pivot on the left the box keeps its left edge at -196 when the controller changes its
  // width. At 380 it ends at 184, before the reward; at 480 it ends at 284 and covers the reward's
  // place.
  Sprite* box = AddSlicedSprite(row, "Sprite_본문박스", "card", {380, 60}, depth, body);
  box->pivot = Pivot::Left;
  At(box->gameObject(), -196, 0);
  *nick = Left(AddLabel(box->gameObject(), "Label_닉네임", "", 26, ink, {250, 38}, depth + 1));
  At((*nick)->gameObject(), 18, 0);
  *points = AddLabel(box->gameObject(), "Label_점수", "0", 26, ink, {120, 38}, depth + 1);
  // Measured from the left edge of the box, so the points stay put when the box gets wider. They
  // span 250 to 370 and fit the narrow width of 380.
  At((*points)->gameObject(), 310, 0);
  // An object without a picture of its own, so that switching it off hides pill, star and count
  // together.
  GameObject* icon = At(row->AddChild("Sprite_보상박스"), 240, 0);
  AddSlicedSprite(icon, "Pill", "pill", {84, 52}, depth, Color::Hex(0x2E2366, 0.9f));
  At(AddSprite(icon, "Star", "icons", "star-fill", {26, 26}, depth + 1, theme::kPieces[1])->gameObject(), -20,
     0);
  Label* count = Left(AddLabel(icon, "Label_갯수", "0", 22, Color::White(), {44, 30}, depth + 1));
  At(count->gameObject(), -4, 0);
  // These two outputs may be null, as they are for list rows; the three label outputs are always
  // written and must point somewhere.
  if (bodyOut) *bodyOut = box->gameObject();
  if (reward) *reward = icon;
}

std::unique_ptr<GameObject> BuildRow() {
  auto row = std::make_unique<GameObject>("MultiRankRow");
  Label *rank, *nick, *points;
  // The label pointers are dropped, because the controller searches each row by name when it fills
  // it.
  RowParts(row.get(), 3, theme::kInk, Color::Hex(0xFFFFFF), &rank, &nick, &points, nullptr, nullptr);
  AddTouchArea(row.get(), {560, 64});
  // The row covers the drag area behind it, so it needs its own component to let a drag that
  // starts on it move the list.
  row->AddComponent<DragScrollView>();
  return row;
}

ScriptPopupMultiRanking::Tab MakeTab(GameObject* strip, const std::string& name, const std::string& text,
                                     Delegate click) {
  GameObject* o = strip->AddChild(name);
  ScriptPopupMultiRanking::Tab tab;
  tab.sprite = AddSprite(o, "Line", "ui", "white", {150, 6}, 60, theme::kPieces[1]);
  At(tab.sprite->gameObject(), 0, -30);
  // 40 matches the size of an unselected tab in the controller. The tab animation overwrites the
  // size and the colours of label and line at its first step.
  tab.label = AddLabel(o, "Label", text, 40, Color::White(), {250, 66}, 60);
  tab.button = o->AddComponent<Button>();
  tab.button->onClick.push_back(std::move(click));
  tab.button->tint = tab.sprite;
  AddTouchArea(o, {250, 84});
  return tab;
}

}  // namespace

void RegisterMultiRankingTemplates() {
  Engine& engine = Engine::Get();
  engine.RegisterTemplate(ScriptPopupMultiRanking::kRowTemplate, BuildRow);
  engine.RegisterTemplate(ScriptPopupMultiRanking::kTemplate, [] {
    using namespace ui;
    PopupFrame frame;
    auto controller = std::make_unique<ScriptPopupMultiRanking>();
    ScriptPopupMultiRanking& p = *controller;
    auto root = MakePopupFrame("PopupMultiRanking", p, frame);
    root->Attach(std::move(controller));
    frame.shadeButton->onClick.push_back(Delegate::Bound("ClickClose", &p, [&p] { p.ClickClose(); }));
    STM& hub = STM::I();
    // Set by the >> operators while Build runs; they are null until then, so everything below has
    // to follow the dialog.
    GameObject *strip = nullptr, *area = nullptr, *own = nullptr, *footer = nullptr;
    Dialog(hub.Trans("포인트 랭킹"),
           Column({Stack({Panel9("pill", {600, 90}, Color::Hex(0x2E2366))}) >> strip,
                   Stack({Panel9("card", {600, kListHalf * 2 + 8}, Color::Hex(0xF1EBFF))}) >> area,
                   Stack({Panel9("card", {600, 80}, Color::Hex(0xFFF3C4))}) >> own,
                   Stack({Panel9("card", {600, 1}, Color::Hex(0xFFFFFF, 0.f))}) >> footer,
                   Row({Btn(ButtonStyle::Secondary, hub.Trans("보상 목록"), HANDLER_OF(&p, Show_RewardList),
                            {300, 92}, "list-ol"),
                        Btn(ButtonStyle::Primary, hub.Trans("닫기"), HANDLER_OF(&p, ClickClose), {220, 92})},
                       20)},
                  16),
           680)
        .Build(frame.card, 10);
    // The tabs.
    GameObject* tabs = strip->AddChild("Tabs");
    auto* grid = tabs->AddComponent<Grid>();
    // Cells of 280 hold touch areas of 250, which leaves 30 units between the tabs where a tap
    // hits neither.
    grid->cell = {280, 0}, grid->centred = true;
    p.m_tabTable = tabs;
    p.m_weeklyTab = MakeTab(tabs, "Weekly", hub.Trans("주간"), HANDLER_OF(&p, OnWeeklyTabClicked));
    p.m_bestTab = MakeTab(tabs, "Best", hub.Trans("최고"), HANDLER_OF(&p, OnBestTabClicked));
    // The list, online; a note, offline.
    p.m_onlineRoot = area->AddChild("Online");
    GameObject* list = p.m_onlineRoot->AddChild("List");
    auto* clip = list->AddComponent<Panel>();
    // Clips to 580 x 500 around the centre, inside the panel of 600 x 508.
    clip->clipping = true, clip->clipRect = {-290, -kListHalf, 580, kListHalf * 2};
    p.m_scroll = list->AddComponent<ScrollView>();
    p.m_scroll->onDragFinished.push_back(HANDLER_OF(&p, OnDragFinished));
    // The first row is centred at 250 - 36 - 4 = 210. SetTab's clean-up and the clip depth in
    // Start rely on this nesting: rows directly under the table, and the list two levels above it.
    GameObject* table = At(list->AddChild("Content")->AddChild("Table"), 0, kListHalf - kRowStep / 2 - 4);
    auto* rows = table->AddComponent<Grid>();
    rows->cell = {560, kRowStep}, rows->maxPerLine = 1;
    p.m_table = table;
    // An invisible backdrop behind the rows, so that the list can also be dragged where it has no
    // row.
    Sprite* drag =
        AddSprite(list, "DragArea", "ui", "white", {580, kListHalf * 2}, -50, Color::Hex(0xFFFFFF, 0.f));
    AddTouchArea(drag->gameObject(), {580, kListHalf * 2});
    drag->gameObject()->AddComponent<DragScrollView>();
    p.ListLine3 = AddSprite(p.m_onlineRoot, "ListLine3", "ui", "white", {2, kListHalf * 2 - 20}, 60,
                            Color::Hex(0x2E2366, 0.12f))
                      ->gameObject();
    // Stands between the body, which ends at 184, and the reward pill, which begins at 198.
    At(p.ListLine3, 192, 0);
    // A child of the online object, so the loading and empty notes vanish with it when offline.
    p.m_emptyLabel = AddLabel(p.m_onlineRoot, "Empty", "", 28, theme::kInkSoft, {500, 80}, 60, 2);
    p.m_emptyLabel->gameObject()->SetActive(false);
    p.m_offlineRoot = area->AddChild("Offline");
    At(AddSprite(p.m_offlineRoot, "Icon", "icons", "wifi-off", {90, 90}, 60, theme::kInkSoft)->gameObject(),
       0, 50);
    At(AddLabel(p.m_offlineRoot, "Text", hub.Trans("오프라인 중에는 순위를 볼 수 없습니다."), 28,
                theme::kInkSoft, {520, 80}, 60, 2)
           ->gameObject(),
       0, -50);
    // The own line.
    Label *rank, *nick, *points;
    // The body and the reward are kept here because the controller resizes and hides them
    // directly, without a search by name.
    RowParts(own, 60, theme::kInk, Color::Hex(0xFFFFFF, 0.6f), &rank, &nick, &points, &p.m_myBody,
             &p.m_myReward);
    p.m_myRank = rank, p.m_myNick = nick, p.m_myPoints = points;
    // The number of players and the time to the weekly start.
    At(AddSprite(footer, "People", "icons", "people-fill", {30, 30}, 60, theme::kInkSoft)->gameObject(), -270,
       0);
    // The question mark stands until a reply brings the number of players; going offline puts it
    // back.
    p.m_totalUsers = Left(AddLabel(footer, "Users", "?", 26, theme::kInkSoft, {150, 36}, 60));
    At(p.m_totalUsers->gameObject(), -246, 0);
    At(AddSprite(footer, "Clock", "icons", "hourglass-split", {28, 28}, 60, theme::kInkSoft)->gameObject(),
       60, 0);
    p.m_resetLabel = Left(AddLabel(footer, "Reset", "", 26, theme::kInk, {200, 36}, 60));
    At(p.m_resetLabel->gameObject(), 84, 0);
    return root;
  });
}

}  // namespace sixfold
