/*
 * Builds the object trees of the ranking board, its rows and the tier list popup in code.
 * RegisterRankingTemplates is the way in: it registers the row and popup templates and sets the
 * hook through which the ranking page gets its board. The builders of the board and the popup
 * store pointers to the parts in the controller's public fields, while the rows carry no
 * controller and tell their parts apart by name. Header, rows and own line share one set of column
 * positions.
 */
#include "community/ranking/popup_ranking.h"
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

// The height of a grid cell; the row's back is 68 high, which leaves a gap of 8 between rows.
constexpr float kRowStep = 76;
constexpr float kListHalf = 226;
// The header, the rows and the player's own line all use these, so a column moves as a whole.
// kNickX goes with left-aligned labels, the others with centred ones.
constexpr float kRankX = -258, kNickX = -200, kScoreX = 110, kRewardX = 246;

// A label with a dark copy under it, a little lower, that keeps it readable on any ground.
Label* Shadowed(GameObject* parent, const std::string& name, float x, float size, Vec2 box, int depth,
                bool left) {
  // The copy is an object of its own, named with a "1" at the end ("Label_닉네임1"), and starts empty
  // like the label. A text set on one does not reach the other, so both have to be set. The label
  // sits one depth higher to be drawn over its copy.
  Label* shadow = AddLabel(parent, name + "1", "", size, Color::Hex(0x0B0828, 0.6f), box, depth);
  Label* label = AddLabel(parent, name, "", size, Color::White(), box, depth + 1);
  if (left) Left(shadow), Left(label);
  At(shadow->gameObject(), x + 2, -3);
  At(label->gameObject(), x, 0);
  return label;
}

// The reward beside a rank: the item's picture and its count on a small pill.
GameObject* RewardBox(GameObject* parent, int depth, Color pill) {
  // Rows and the own line both take their box from here, so the icon and the count have the same
  // names in either. The star and the "0" are placeholders until a reward is filled in.
  GameObject* box = At(parent->AddChild("Sprite_보상박스"), kRewardX, 0);
  AddSlicedSprite(box, "Pill", "pill", {112, 52}, depth, pill);
  At(AddSprite(box, "Sprite_아이콘", "icons", "star-fill", {32, 32}, depth + 1, theme::kPieces[1])
         ->gameObject(),
     -30, 0);
  Label* count = Left(AddLabel(box, "Label_갯수", "0", 26, Color::White(), {56, 36}, depth + 1));
  At(count->gameObject(), -10, 0);
  return box;
}

std::unique_ptr<GameObject> BuildRankRow() {
  auto row = std::make_unique<GameObject>("RankRow");
  // The back takes the touches of the whole row and passes drags on to the scroll view, so the
  // list also scrolls when the finger lands on a row.
  Sprite* back = AddSlicedSprite(row.get(), "Back", "pill", {624, 68}, 1, Color::Hex(0xFFFFFF, 0.08f));
  AddTouchArea(back->gameObject(), {624, 68});
  back->gameObject()->AddComponent<DragScrollView>();
  // The crown and the rank number share one spot, with the number a depth above. Both are active
  // in a new row.
  At(AddSprite(row.get(), "crown", "icons", "trophy-fill", {54, 54}, 2, theme::kPieces[1])->gameObject(),
     kRankX, 0);
  Label* rank = AddLabel(row.get(), "Label_순위", "", 30, Color::White(), {90, 44}, 3);
  rank->outline = 2, rank->outlineColor = theme::kOutline;
  At(rank->gameObject(), kRankX, 0);
  Shadowed(row.get(), "Label_닉네임", kNickX, 28, {250, 40}, 3, true);
  Shadowed(row.get(), "Label_점수", kScoreX, 28, {130, 40}, 3, false);
  RewardBox(row.get(), 3, Color::Hex(0x0B0828, 0.45f));
  return row;
}

// The Korean key serves twice: as the object's name and, translated, as its text.
Label* Header(GameObject* parent, const std::string& key, float x, bool left) {
  Label* l = AddLabel(parent, key, STM::I().Trans(key), 22, theme::kTextSoft, {150, 30}, 3);
  if (left) Left(l);
  At(l->gameObject(), x, 0);
  return l;
}

}  // namespace

// Stands outside the unnamed namespace because the tier list popup's source declares it again by
// hand; a changed signature must be changed there too. Without a look the row shows a gift, no
// name and no count, whatever `count` says.
std::unique_ptr<GameObject> BuildTierRow(const std::string& condition, const ItemLook* look, int32_t count) {
  auto row = std::make_unique<GameObject>("TierRow");
  AddSlicedSprite(row.get(), "Back", "card", {540, 72}, 1, Color::Hex(0xEDE6FF));
  Label* cond = Left(AddLabel(row.get(), "Label_순위", condition, 26, theme::kInk, {230, 40}, 2));
  At(cond->gameObject(), -250, 0);
  Sprite* icon = AddSprite(row.get(), "Sprite_아이콘", "icons", look ? look->sprite : "gift-fill", {40, 40},
                           2, look ? look->tint : theme::kInkSoft);
  // The sprite was made with the "icons" atlas, but an item may name another one, so atlas and
  // sprite are set again together.
  if (look) icon->SetSprite(look->atlas, look->sprite);
  At(icon->gameObject(), 10, 0);
  Label* name =
      Left(AddLabel(row.get(), "Label_아이템명", look ? look->name : "", 24, theme::kInkSoft, {120, 36}, 2));
  At(name->gameObject(), 40, 0);
  Label* n = AddLabel(row.get(), "Label_갯수", look ? "x" + std::to_string(count) : "", 28, theme::kInk,
                      {90, 40}, 2);
  At(n->gameObject(), 216, 0);
  return row;
}

// The controller is added first because the rest of the function fills its fields. The panel owns
// it, and the returned pointer lives no longer than the panel.
ScriptPopupRanking* BuildRankingBoard(GameObject* panel) {
  auto* board = panel->AddComponent<ScriptPopupRanking>();
  AddSlicedSprite(panel, "Card", "card", {664, 690}, 1, Color::Hex(0x1B1247, 0.8f));

  GameObject* header = At(panel->AddChild("Header"), 0, 306);
  Header(header, "순위", kRankX, false);
  Header(header, "닉네임", kNickX, true);
  Header(header, "점수", kScoreX, false);
  board->m_weekColumns.push_back(Header(header, "보상", kRewardX, false)->gameObject());
  Sprite* rule = AddSprite(panel, "Rule", "ui", "white", {620, 2}, 2, Color::Hex(0xFFFFFF, 0.2f));
  At(rule->gameObject(), 0, 284);
  // The line stands at 246 - 64 = 182, just left of the reward pills, whose left edge is at 246 -
  // 56 = 190. It joins the reward heading in m_weekColumns, so both can be switched together.
  Sprite* column = AddSprite(panel, "WeekLine", "ui", "white", {2, 452}, 2, Color::Hex(0xFFFFFF, 0.12f));
  At(column->gameObject(), kRewardX - 64, 50);
  board->m_weekColumns.push_back(column->gameObject());

  GameObject* list = At(panel->AddChild("List"), 0, 52);
  auto* clip = list->AddComponent<Panel>();
  // The rectangle is relative to the list, whose centre is at y 52: it spans -174 to 278 in the
  // panel, between the rule at 284 and the own line, whose top is at -190.
  clip->depth = 6, clip->clipping = true, clip->clipRect = {-330, -kListHalf, 660, kListHalf * 2};
  board->m_scroll = list->AddComponent<ScrollView>();
  // Lowers the table by half a row and a margin of 4 from the clip's top: 226 - 38 - 4 = 184, the
  // height of the first row's centre.
  GameObject* table = At(list->AddChild("Content")->AddChild("Table"), 0, kListHalf - kRowStep / 2 - 4);
  auto* grid = table->AddComponent<Grid>();
  grid->cell = {624, kRowStep}, grid->maxPerLine = 1;
  board->m_table = table;
  // Fully transparent and far below the rows in depth: it catches drags in the gaps and under the
  // last row, where no row's touch area lies.
  Sprite* drag =
      AddSprite(list, "DragArea", "ui", "white", {660, kListHalf * 2}, -50, Color::Hex(0xFFFFFF, 0.f));
  AddTouchArea(drag->gameObject(), {660, kListHalf * 2});
  drag->gameObject()->AddComponent<DragScrollView>();
  // A child of the panel and not of the list, so it neither scrolls nor is clipped.
  board->m_emptyLabel = AddLabel(panel, "Empty", "", 28, theme::kTextSoft, {560, 90}, 3, 2);
  At(board->m_emptyLabel->gameObject(), 0, 60);
  board->m_emptyLabel->gameObject()->SetActive(false);

  GameObject* own = At(panel->AddChild("MyLine"), 0, -232);
  AddSlicedSprite(own, "Back", "card", {640, 84}, 3, Color::Hex(0xFFF3C4));
  board->m_myRank = AddLabel(own, "Rank", "-", 30, theme::kInk, {96, 44}, 4);
  At(board->m_myRank->gameObject(), kRankX, 0);
  board->m_myNick = Left(AddLabel(own, "Nick", "", 28, theme::kInk, {250, 40}, 4));
  At(board->m_myNick->gameObject(), kNickX, 0);
  board->m_myScore = AddLabel(own, "Score", "0", 28, theme::kInk, {130, 40}, 4);
  At(board->m_myScore->gameObject(), kScoreX, 0);
  board->m_myReward = RewardBox(own, 4, Color::Hex(0x2E2366, 0.9f));
  // Hidden at first, so the placeholder star and "0" don't pass for a reward.
  board->m_myReward->SetActive(false);

  GameObject* footer = At(panel->AddChild("Footer"), 0, -306);
  At(AddSprite(footer, "People", "icons", "people-fill", {30, 30}, 3, theme::kTextSoft)->gameObject(), -296,
     0);
  board->m_totalUsers = Left(AddLabel(footer, "Users", "-", 26, theme::kTextSoft, {150, 36}, 3));
  At(board->m_totalUsers->gameObject(), -272, 0);
  GameObject* reset = At(footer->AddChild("Reset"), 150, 0);
  At(AddSprite(reset, "Clock", "icons", "hourglass-split", {28, 28}, 3, theme::kPieces[1])->gameObject(),
     -140, 0);
  board->m_resetLabel = Left(AddLabel(reset, "Label", "", 24, Color::White(), {160, 34}, 3));
  At(board->m_resetLabel->gameObject(), -118, 2);
  AddSlicedSprite(reset, "BarBack", "pill", {120, 10}, 3, Color::Hex(0xFFFFFF, 0.18f))
      ->gameObject()
      ->SetLocalPosition(110, 0);
  // Same size and place as the pale track behind it; being Filled, it can be drawn in part and
  // lets the track show through the rest.
  board->m_resetBar = AddSprite(reset, "Bar", "ui", "white", {120, 10}, 4, theme::kPieces[1]);
  board->m_resetBar->type = Sprite::Type::Filled;
  At(board->m_resetBar->gameObject(), 110, 0);
  // Clock, label and bar hang under this one object, so hiding it hides the whole countdown.
  board->m_resetLine = reset;
  return board;
}

void RegisterRankingTemplates() {
  Engine& engine = Engine::Get();
  engine.RegisterTemplate(ScriptPopupRanking::kRowTemplate, BuildRankRow);
  engine.RegisterTemplate(ScriptPopupRanking_Detail::kTemplate, [] {
    PopupFrame frame;
    // The popup's button handlers need the controller before the root exists. Attach then hands
    // ownership to the root; the object itself doesn't move, so the `popup` reference and the
    // captured pointers stay valid.
    auto controller = std::make_unique<ScriptPopupRanking_Detail>();
    ScriptPopupRanking_Detail& popup = *controller;
    auto root = MakePopupFrame("PopupRankingDetail", popup, frame);
    root->Attach(std::move(controller));
    frame.shadeButton->onClick.push_back(
        Delegate::Bound("ClickClose", &popup, [&popup] { popup.ClickClose(); }));
    using namespace ui;
    // Filled in through `>> view` as the dialog is built, so the list can be hung into it only
    // after Build.
    GameObject* view = nullptr;
    Dialog(
        "",
        Column({Stack({Panel9("card", {580, 620}, Color::Hex(0xF4EEFF))}) >> view,
                Btn(ButtonStyle::Primary, STM::I().Trans("닫기"), HANDLER_OF(&popup, ClickClose), {300, 96})},
               24),
        660)
        .Build(frame.card, 10);
    // The dialog is built with an empty title; Init writes the real one through this pointer and
    // skips it when null.
    popup.m_title =
        frame.card->FindDeep("Title") ? frame.card->FindDeep("Title")->GetComponent<Label>() : nullptr;
    GameObject* list = view->AddChild("List");
    auto* clip = list->AddComponent<Panel>();
    // Only a starting depth: the popup's Update sets it to one above the popup's own panel.
    clip->depth = 4, clip->clipping = true, clip->clipRect = {-290, -300, 580, 600};
    list->AddComponent<ScrollView>();
    GameObject* table = At(list->AddChild("Content")->AddChild("Table"), 0, 300 - 84 / 2 - 6);
    auto* grid = table->AddComponent<Grid>();
    grid->cell = {540, 84}, grid->maxPerLine = 1;
    Sprite* drag = AddSprite(list, "DragArea", "ui", "white", {580, 600}, -50, Color::Hex(0xFFFFFF, 0.f));
    AddTouchArea(drag->gameObject(), {580, 600});
    drag->gameObject()->AddComponent<DragScrollView>();
    popup.m_table = table;
    return root;
  });
  // The page gets the board as a RankingBoard and needs no knowledge of the class behind it.
  RankingHooks::buildBoard = [](GameObject* panel) -> RankingBoard* { return BuildRankingBoard(panel); };
}

}  // namespace sixfold
