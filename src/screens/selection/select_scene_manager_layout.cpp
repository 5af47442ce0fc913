#include "engine/engine.h"
#include "screens/menu/menu_widgets.h"
#include "screens/selection/chapter_button.h"
#include "screens/selection/chapter_tab.h"
#include "screens/selection/promo_hooks.h"
#include "screens/selection/select_scene_manager.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

// Translation keys in page order. The tabs and ChapterClassTitle index this array by page and both
// use a literal 4 as its length.
constexpr const char* kClassKeys[] = {"초급", "중급", "고급", "도전"};
constexpr Vec2 kCardCell{340, 204};
// Half heights, since a clip rectangle starts at minus the half and spans twice it: 380 gives a
// window 760 high.
constexpr float kChapterClipHalf = 380, kStageClipHalf = 356;
// A full stage page holds five rows, its buttons' four and the row of other games: drawn a little smaller.
constexpr float kStageTableScale = 0.86f;

// The empty space of a list: an invisible picture below everything that drags the list. It comes after the
// list's content, which is the view's first child.
void AddDragArea(GameObject* view, Vec2 size) {
  // Transparent and at depth -50, so it draws nothing and lies under the cards, while its touch
  // area lets a drag begin between them.
  Sprite* area = AddSprite(view, "DragArea", "ui", "white", size, -50, Color::Hex(0xFFFFFF, 0.f));
  AddTouchArea(area->gameObject(), size);
  area->gameObject()->AddComponent<DragScrollView>();
}

// A horizontal pager: a clipped view whose content places its pages side by side and centres one.
ScrollView* AddPager(GameObject* parent, const std::string& name, float y, float halfHeight, int depth) {
  GameObject* o = parent->AddChild(name);
  o->SetLocalPosition(0, y);
  auto* panel = o->AddComponent<Panel>();
  // The clip is as wide as the content grid's cell, 720, so one centred page fills the window and
  // its neighbours fall outside.
  panel->depth = depth, panel->clipping = true, panel->clipRect = {-360, -halfHeight, 720, halfHeight * 2};
  auto* view = o->AddComponent<ScrollView>();
  view->movement = ScrollView::Movement::Horizontal;
  GameObject* content = o->AddChild("Content");
  content->AddComponent<Grid>()->cell = {720, 0};
  content->AddComponent<CenterOnChild>();
  AddDragArea(o, {720, halfHeight * 2});
  return view;
}

GameObject* Arrow(GameObject* parent, const std::string& icon, Delegate click, float x, float y) {
  Button* b = AddButton(parent, "", theme::ButtonStyle::Secondary, "", std::move(click), {88, 88}, 2, icon);
  b->gameObject()->SetLocalPosition(x, y);
  return b->gameObject();
}

Label* Heading(GameObject* parent, const std::string& name, float y) {
  Label* l = AddLabel(parent, name, "", 54, Color::White(), {460, 70}, 2);
  l->outline = 3, l->outlineColor = theme::kOutline;
  l->gameObject()->SetLocalPosition(0, y);
  return l;
}

// Four cells of 172 make a row 688 wide, inside the pager's 720; touch areas of 168 leave a gap of
// 4 between neighbours.
void BuildTabs(SelectSceneManager& panel, GameObject* list) {
  GameObject* row = list->AddChild("ChapterTabs");
  row->SetLocalPosition(0, 385);
  auto* grid = row->AddComponent<Grid>();
  grid->cell = {172, 0}, grid->centred = true;
  STM& hub = STM::I();
  for (int i = 0; i < 4; ++i) {
    GameObject* o = row->AddChild("Tab" + std::to_string(i));
    auto* tab = o->AddComponent<ChapterTab>();
    tab->ChangeText = false;  // the class names read badly cut to two letters
    tab->m_TabWidget = AddSprite(o, "Widget", "ui", "white", {160, 4}, 1, Color::Hex(0xFFFFFF, 0.f));
    tab->m_Text = AddLabel(o, "Label", "", 40, Color::White(), {168, 66}, 2);
    tab->m_Line = AddSprite(o, "Line", "ui", "white", {96, 6}, 2);
    tab->m_Line->gameObject()->SetLocalPosition(0, -30);
    tab->SetText(hub.Trans(kClassKeys[i]));
    tab->SetActive(false, false);
    auto* button = o->AddComponent<Button>();
    // The index is captured by value because the loop is over when the tap comes; the panel is
    // held by pointer and must outlive its tabs.
    button->onClick.push_back(
        Delegate::Bound("ChapterTabClicked", &panel, [p = &panel, i] { p->ChapterTabClicked(i); }));
    AddTouchArea(o, {168, 80});
    panel.m_chapterTabs.push_back(tab);
  }
  panel.m_chapterTabTable = row;
}

// A page that scrolls on its own inside the horizontal pager. Its panel has depth 6, one above the
// pager's 5.
std::unique_ptr<GameObject> BuildChapterPage() {
  auto page = std::make_unique<GameObject>("ChapterPage");
  auto* panel = page->AddComponent<Panel>();
  panel->depth = 6, panel->clipping = true;
  panel->clipRect = {-360, -kChapterClipHalf, 720, kChapterClipHalf * 2};
  auto* view = page->AddComponent<ScrollView>();
  // Room for 20 cards in two columns: 204 * 20 / 2 + 24 = 2064, of which 760 show at a time.
  view->contentSize = {0, kCardCell.y * SelectSceneManager::ChapterCount / 2 + 24};
  GameObject* table = page->AddChild("Content")->AddChild("Table");
  AddDragArea(page.get(), {720, kChapterClipHalf * 2});
  // The centre of the first cell: x = -170 sets two 340 wide columns evenly about the middle, and
  // y = 380 - 102 - 8 = 270 leaves 8 units under the clip's top edge.
  table->SetLocalPosition(-kCardCell.x / 2, kChapterClipHalf - kCardCell.y / 2 - 8);
  auto* grid = table->AddComponent<Grid>();
  grid->cell = kCardCell, grid->maxPerLine = 2;
  return page;
}

// Has no panel of its own, as the pager clips it. Five rows of 162 are 810 high against a window
// of 712; at scale 0.86 they take about 697 and fit.
std::unique_ptr<GameObject> BuildStagePage() {
  auto page = std::make_unique<GameObject>("StagePage");
  GameObject* table = page->AddChild("Table");
  auto* grid = table->AddComponent<Grid>();
  grid->cell = {162, 162}, grid->maxPerLine = 4, grid->centred = true;
  table->SetLocalScale(kStageTableScale);
  return page;
}

std::unique_ptr<GameObject> BuildPageDot() {
  auto dot = std::make_unique<GameObject>("PageDot");
  auto* sprite = dot->AddComponent<Sprite>("icons", "hexagon-fill");
  sprite->size = {26, 26}, sprite->depth = 2;
  return dot;
}

}  // namespace

// An index outside 0 to 3 gives an empty title instead of reading past the keys.
std::string ChapterClassTitle(int32_t pageIndex) {
  if (pageIndex < 0 || pageIndex >= 4) return "";
  return STM::I().Trans(kClassKeys[pageIndex]);
}

void RegisterSelectPanelTemplates() {
  Engine& engine = Engine::Get();
  engine.RegisterTemplate(kChapterPageTemplate, BuildChapterPage);
  engine.RegisterTemplate(kStagePageTemplate, BuildStagePage);
  engine.RegisterTemplate(kPageDotTemplate, BuildPageDot);
  engine.RegisterTemplate(kFakeStageButtonTemplate,
                          [] { return std::make_unique<GameObject>("FakeStageButton"); });
}

SelectSceneManager* BuildSelectPanel(GameObject* panelObject, GameObject* popupParent) {
  using theme::ButtonStyle;
  auto* panel = panelObject->AddComponent<SelectSceneManager>();
  SelectSceneManager& p = *panel;
  p.m_popupParent = popupParent;
  STM& hub = STM::I();

  GameObject* chapters = panelObject->AddChild("ChapterList");
  p.m_chaptername = Heading(chapters, "ChapterName", 478);
  // The arrows of both lists call the same two handlers without an argument, so the manager has to
  // tell from its own state which list to turn.
  p.m_chapterLeftArrowBtn = Arrow(chapters, "chevron-left", HANDLER_OF(panel, LeftArrowClicked), -296, 478);
  p.m_chapterRightArrowBtn = Arrow(chapters, "chevron-right", HANDLER_OF(panel, RightArrowClicked), 296, 478);
  BuildTabs(p, chapters);
  p.m_chapterGridTF = AddPager(chapters, "ChapterPager", -60, kChapterClipHalf, 5);
  p.m_chapterListObj = chapters;
  // The row under the chapter pages, from the left: the ranking button, the event strip one banner wide and
  // the gift box.
  if (PromoHooks::addEventStrip) {
    // With each piece centred on its x, the row has gaps of 10: ranking button -348 to -152, strip
    // -142 to 242, gift box 252 to 348. Moved left by kRankRowShift to -53, the strip is centred
    // between -348 and 242. A change to one width moves the other numbers.
    PromoHooks::addEventStrip(chapters, {50, kBottomRowY}, {384, 96}, 6);
    // Looked up by name, so the hook has to call its object EventStrip. Without the hook the field
    // stays null.
    p.m_eventStrip = chapters->Find("EventStrip");
  }
  Button* rank = AddButton(chapters, "", ButtonStyle::Secondary, hub.Trans("랭킹"),
                           HANDLER_OF(panel, GoToRankGame), {196, 96}, 2, "trophy-fill");
  rank->gameObject()->SetLocalPosition(-250, kBottomRowY);
  p.m_gotoRankButton = rank->gameObject();
  Button* gift = AddButton(chapters, "", ButtonStyle::Positive, "", HANDLER_OF(panel, Show_Gacha_Time),
                           {96, 96}, 3, "gift-fill");
  gift->gameObject()->SetLocalPosition(300, kBottomRowY);
  MakeGiftBoxIcon(gift->gameObject(), 84);
  p.m_button_gift = gift->gameObject();
  gift->gameObject()->SetActive(false);

  GameObject* stages = panelObject->AddChild("StageList");
  p.m_selectedChapterText = Heading(stages, "ChapterName", 478);
  p.m_stageLeftArrowBtn = Arrow(stages, "chevron-left", HANDLER_OF(panel, LeftArrowClicked), -296, 478);
  p.m_stageRightArrowBtn = Arrow(stages, "chevron-right", HANDLER_OF(panel, RightArrowClicked), 296, 478);
  p.m_stageGridTF = AddPager(stages, "StagePager", 20, kStageClipHalf, 5);
  p.m_stagePageDotGrid = stages->AddChild("PageDots");
  p.m_stagePageDotGrid->SetLocalPosition(0, -372);
  auto* dots = p.m_stagePageDotGrid->AddComponent<Grid>();
  dots->cell = {44, 0}, dots->centred = true;
  p.m_stageListObj = stages;
  // Between the dots and the ad banner at the foot of the screen.
  if (PromoHooks::addMoreGameList) PromoHooks::addMoreGameList(stages, {0, -466}, 6);
  // The chapter list stays active, which matches the manager's initial m_nowSelectType,
  // ChapterSelect.
  stages->SetActive(false);

  GameObject* loading = panelObject->AddChild("Loading");
  loading->AddComponent<Panel>()->depth = 30;  // above the pagers' own panels
  Sprite* pill = AddSprite(loading, "Pill", "ui", "pill", {320, 72}, 20, Color::Hex(0x141140, 0.85f));
  pill->type = Sprite::Type::Sliced;
  for (float& b : pill->border) b = theme::kCorner;
  AddLabel(loading, "Label", STM::I().Trans("불러오는 중..."), 32, Color::White(), {280, 48}, 21);
  loading->SetActive(false);
  p.m_loadingObj = loading;
  return panel;
}

}  // namespace sixfold
