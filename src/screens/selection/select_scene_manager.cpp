/*
 * Runs the chapter and stage lists of the Selection root, from building their pages to buying a
 * chapter or starting a stage. SelectSceneInfo holds the chapter and page indices that the
 * builders, arrows, tabs and scroll callbacks share; a chapter id of -1 means the chapter list is
 * the current one. BuildChapterList and BuildStageList run as tasks over several frames, reuse the
 * objects of earlier builds, and call back when the list can be shown and centred. Both share
 * m_buildTask, so a running build is stopped before the next one starts. Choosing a stage fills
 * GameInfo first and then asks for the scene switch.
 */
#include "screens/selection/select_scene_manager.h"

#include <algorithm>

#include "base/fresh_state.h"
#include "base/log.h"
#include "base/text.h"
#include "core/model/game_info.h"
#include "core/records/player_info.h"
#include "core/stage/background.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "net/client/net_st.h"
#include "screens/menu/scene_main.h"
#include "screens/selection/chapter_button.h"
#include "screens/selection/chapter_buy_popup.h"
#include "screens/selection/chapter_tab.h"
#include "screens/selection/promo_hooks.h"
#include "screens/selection/select_scene_info.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "widgets/label.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  // A static value or hook missing from this list would keep its old contents through a fresh
  // start.
  KeepInitialValues(SelectSceneInfo::CurrentSelectType, SelectSceneInfo::CurrentChapterPageIndex,
                    SelectSceneInfo::CurrentChapterId, SelectSceneInfo::CurrentStagePageIndex,
                    SelectionHooks::switchScene, SelectionHooks::switching, SelectionHooks::currentScene,
                    SelectionHooks::showInterstitial, SelectionHooks::openShop, SelectionHooks::openOptions,
                    SelectSceneManager::BackgroundIndex, PromoHooks::addEventStrip,
                    PromoHooks::addMoreGameList);
  return true;
}();
}  // namespace

namespace {

constexpr float kPageWidth = 720;

// Only a missing pager is covered here; callers that follow the result without a check rely on the
// pager being there.
GameObject* PagerContent(ScrollView* pager) { return pager ? pager->content() : nullptr; }

// A chapter page scrolls as far as its table reaches: its cards and its promotion.
void FitPageToTable(GameObject* table, const Grid* grid) {
  // Hidden children are not counted, so a promotion that is switched off adds no height.
  int32_t shown = 0;
  for (const auto& child : table->children())
    if (child->activeSelf()) ++shown;
  // Rounds up to whole lines: 7 shown children at 3 per line give (7 + 2) / 3 = 3 lines. A grid
  // without a limit counts as one line.
  const int32_t lines = grid->maxPerLine > 0 ? (shown + grid->maxPerLine - 1) / grid->maxPerLine : 1;
  // The search goes upwards and stops at the nearest scroll view, so the pager further out keeps
  // its own content size.
  for (GameObject* o = table->parent(); o; o = o->parent())
    if (auto* view = o->GetComponent<ScrollView>()) {
      view->contentSize = {0, grid->cell.y * float(lines) + 24};
      return;
    }
}

// Page() names each page by its index, and this turns the name back into a number. With no page,
// or a name that is no number, the previous index stands.
int32_t ParsePageName(GameObject* page, int32_t previous) {
  if (!page) return previous;
  if (const auto index = ParseInt(page->name())) return *index;
  LogError("currentPageError!");
  return previous;
}

}  // namespace

// --- entering and leaving

void SelectSceneManager::InitializeManager(MainSceneManager* root, std::function<void()> done) {
  m_mainSceneManager = root;
  // The way to the ranking is hidden in one case only: online with no nickname yet. Offline it
  // stays, nickname or not.
  const bool rankShown = !(Net_ST::I().IsConnect() && STD::I().m_myNick.empty());
  if (m_gotoRankButton) m_gotoRankButton->SetActive(rankShown);
  if (m_eventStrip) m_eventStrip->SetLocalPosition(rankShown ? 0 : -kRankRowShift, 0);
  if (m_loadingObj)
    if (auto* label = m_loadingObj->GetComponentInChildren<Label>(true))
      label->SetText(STM::I().Trans("불러오는 중..."));
  // An earlier build still waiting between frames would go on filling the same lists and then show
  // its own list over this one.
  m_buildTask.Stop();
  // The stage list needs both a chapter and a page; if either is missing, the visit begins at the
  // chapter list. The id is then cleared too, because the arrows go by it to tell which pager they
  // move.
  if (SelectSceneInfo::CurrentChapterId == -1 || SelectSceneInfo::CurrentStagePageIndex == -1) {
    m_nowSelectType = SelectStatusType::ChapterSelect;
    SelectSceneInfo::CurrentChapterId = -1;
    m_buildTask = StartTask(BuildChapterList([this, done] {
      ShowList(SelectStatusType::ChapterSelect);
      CentreChapterPage(false);
      if (done) done();
    }));
    return;
  }
  m_nowSelectType = SelectStatusType::StageSelect;
  const ChapterList::Chapter* chapter = ChapterList::GetChapter(SelectSceneInfo::CurrentChapterId);
  GameInfo::CurrentChapter = chapter;
  if (m_selectedChapterText && chapter)
    m_selectedChapterText->SetText(ChapterDisplayName(chapter->m_ChapterName, Net_ST::I().m_LANG));
  // An unknown chapter id gives a null chapter here, which BuildStageList treats as a chapter
  // without stages.
  m_buildTask = StartTask(BuildStageList(chapter, [this, done] {
    ShowList(SelectStatusType::StageSelect);
    CentreStagePage(false);
    if (done) done();
  }));
}

void SelectSceneManager::ShowList(SelectStatusType type) {
  m_nowSelectType = type;
  if (m_chapterListObj) m_chapterListObj->SetActive(type == SelectStatusType::ChapterSelect);
  if (m_stageListObj) m_stageListObj->SetActive(type == SelectStatusType::StageSelect);
}

// Back goes one level up: from the stages to the chapter list, and from there to the main page.
// The chapter list is built again on the way, so its cards show the progress as it stands now.
void SelectSceneManager::GoBackButtonClicked() {
  if (m_nowSelectType == SelectStatusType::ChapterSelect) {
    if (m_mainSceneManager) m_mainSceneManager->GotoMainPage();
    return;
  }
  SelectSceneInfo::CurrentChapterId = -1;
  // The stage build may still be running when back is pressed; left alone, its callback would
  // bring the stage list up again.
  m_buildTask.Stop();
  m_buildTask = StartTask(BuildChapterList([this] {
    ShowList(SelectStatusType::ChapterSelect);
    CentreChapterPage(false);
  }));
}

// With a popup open the page does not go back, yet the key still counts as handled, so it is
// answered with true either way.
bool SelectSceneManager::OnBackKey() {
  if (!m_popupParent || m_popupParent->ChildCount() == 0) GoBackButtonClicked();
  return true;
}

void SelectSceneManager::OpenStarShop() {
  if (m_mainSceneManager) m_mainSceneManager->OpenShopPopup();
}

void SelectSceneManager::GoToRankGame() {
  // The indices and the panel type are set before the switch, since they tell the newly opened
  // root where to start. The target is Selection again, with the ranking panel chosen.
  SelectSceneInfo::CurrentChapterPageIndex = SelectSceneInfo::CurrentChapterId =
      SelectSceneInfo::CurrentStagePageIndex = -1;
  SelectSceneInfo::CurrentSelectType = SelectSceneInfo::Ranking;
  SelectionHooks::Switch(m_popupParent, SceneRoot::Selection);
}

void SelectSceneManager::Show_Option() {
  if (SelectionHooks::openOptions && m_popupParent) SelectionHooks::openOptions(m_popupParent);
}

void SelectSceneManager::StopLoading() {
  if (m_loadingObj) m_loadingObj->SetActive(false);
}

// --- pages

GameObject* SelectSceneManager::Page(ScrollView* pager, int32_t index, bool stages) {
  // The page is looked up by name first, so repeated builds reuse it. The name must stay the plain
  // index: centring and ParsePageName depend on it.
  GameObject* content = PagerContent(pager);
  if (!content) return nullptr;
  const std::string name = std::to_string(index);
  if (GameObject* page = content->Find(name)) return page;
  const std::string path = stages ? kStagePageTemplate : kChapterPageTemplate;
  GameObject* page = Engine::Get().InstantiateUnder(path, content);
  page->SetName(name);
  return page;
}

// Rounds up, so a part-filled last page counts: if a page held 10, 21 chapters would need (21 + 9)
// / 10 = 3 pages.
int32_t SelectSceneManager::ChapterPageCount() const {
  const int32_t n = int32_t(ChapterList::GetChapterIdList().size());
  return (n + ChapterCount - 1) / ChapterCount;
}

int32_t SelectSceneManager::StagePageCount() const { return m_stagePages; }

Task SelectSceneManager::BuildChapterList(std::function<void()> done) {
  if (m_loadingObj) m_loadingObj->SetActive(true);
  std::vector<int32_t> ids = ChapterList::GetChapterIdList();
  // A chapter's page and slot come from its position in this order, so the ids are sorted before
  // anything is placed.
  std::sort(ids.begin(), ids.end());
  co_await WaitFrame{};
  std::map<int32_t, int32_t> firstUnfinished;  // page to the slot of its first chapter not yet finished
  for (size_t position = 0; position < ids.size(); ++position) {
    const int32_t p = int32_t(position) / ChapterCount, s = int32_t(position) % ChapterCount;
    GameObject* page = Page(m_chapterGridTF, p, false);
    GameObject* table = page->FindDeep("Table");
    std::vector<ChapterButton*>& cards = m_chapterButtonList[p];
    // Slots are visited in rising order, so at most one card is missing at a time, and the new
    // card lands at index s.
    if (int32_t(cards.size()) <= s)
      cards.push_back(
          Engine::Get().InstantiateUnder(kChapterCardTemplate, table)->GetComponent<ChapterButton>());
    cards[s]->gameObject()->SetActive(true);
    cards[s]->InitializeChapterButton(
        ids[position], [this](ChapterButton* card) { OnChapterClicked(card); }, ids[position]);
    // A locked chapter (clear count -1) counts as unfinished.
    if (const ChapterList::Chapter* chapter = ChapterList::GetChapter(ids[position]);
        chapter && !firstUnfinished.count(p) &&
        PlayerInfo::GetClearCount(chapter->m_Id) < chapter->AllStageCount())
      firstUnfinished[p] = s;
    // Reached only when a page's last slot is filled. The promotion goes in front of the first
    // unfinished chapter, or to the head of the page when all are finished.
    if (s == ChapterCount - 1)
      PlaceChapterBanner(p, table, firstUnfinished.count(p) ? firstUnfinished[p] : 0);
  }
  // A last page that is not full carries no promotion.
  const int32_t fullPages = int32_t(ids.size()) / ChapterCount;
  // A banner may remain from an earlier build. If a page held 10, 25 chapters would give 2 full
  // pages, and a banner on page 2 would be hidden.
  for (auto& [p, banner] : m_chapterBannerList)
    if (p >= fullPages) banner->SetActive(false);
  // The cards are laid out after the banners have moved or been hidden, as both change the number
  // of lines that FitPageToTable counts.
  for (auto& [p, cards] : m_chapterButtonList)
    if (GameObject* table = cards.empty() ? nullptr : cards.front()->gameObject()->parent())
      if (auto* grid = table->GetComponent<Grid>()) {
        grid->Reposition();
        FitPageToTable(table, grid);
      }
  co_await WaitFrame{};
  if (auto* grid = PagerContent(m_chapterGridTF)->GetComponent<Grid>()) grid->Reposition();
  m_chapterGridTF->contentSize = {kPageWidth * float(ChapterPageCount()), 0};
  // The stored index may be -1 or point past the end; it is brought into range before the arrows
  // and the centring use it.
  SelectSceneInfo::CurrentChapterPageIndex =
      std::clamp(SelectSceneInfo::CurrentChapterPageIndex, 0, std::max(0, ChapterPageCount() - 1));
  UpdateChapterArrows();
  // The list is built again on every return to it, so the handler is added only while there is
  // none; otherwise one scroll would call it several times.
  if (auto* centre = PagerContent(m_chapterGridTF)->GetComponent<CenterOnChild>();
      centre && centre->onCenter.empty())
    centre->onCenter.push_back(HANDLER(OnChapterPageCentred));
  co_await WaitFrame{};
  // The cover goes before the callback runs, and the callback then shows and centres the list.
  if (m_loadingObj) m_loadingObj->SetActive(false);
  if (done) done();
}

// Fills the stage pages from the chapter's clear count. A null chapter gives no stages and no
// pages, but the callback still runs, so the caller is not left waiting.
Task SelectSceneManager::BuildStageList(const ChapterList::Chapter* chapter, std::function<void()> done) {
  if (m_loadingObj) m_loadingObj->SetActive(true);
  const int32_t id = chapter ? chapter->m_Id : -1;
  // A locked chapter has the count -1, which is raised to 0 so that the state and page sums below
  // never see a negative number.
  const int32_t c = chapter ? std::max(0, PlayerInfo::GetClearCount(id)) : 0;
  const int32_t n = chapter ? chapter->AllStageCount() : 0;
  m_stagePages = (n + PageStageCount - 1) / PageStageCount;
  // All promotion rows are hidden first; PlaceStageBannerRow brings back only those on this
  // chapter's full pages.
  for (auto& [p, row] : m_stageBannerObjList) {
    for (GameObject* placeholder : row.placeholders) placeholder->SetActive(false);
    if (row.widget) row.widget->SetActive(false);
  }
  for (int32_t j = 0; j < n; ++j) {
    const int32_t p = j / PageStageCount, s = j % PageStageCount;
    GameObject* page = Page(m_stageGridTF, p, true);
    page->SetActive(true);
    std::vector<StageButton*>& buttons = m_stageButtonList[p];
    if (int32_t(buttons.size()) <= s)
      buttons.push_back(Engine::Get()
                            .InstantiateUnder(kStageButtonTemplate, page->FindDeep("Table"))
                            ->GetComponent<StageButton>());
    using State = StageButton::StageOpenState;
    using Type = StageButton::StageType;
    // The clear count is also the zero-based index of the next stage to play: with c = 5, stages 0
    // to 4 are cleared, 5 is open and 6 onwards are locked.
    const State state = j < c ? State::Cleard : j == c ? State::Normal : State::Locked;
    // The last stage is tested first, so it is Final even when it also ends a page. If a page held
    // 20, stage 20 of 40 would be a Gift and stage 40 the Final.
    const Type type = j + 1 == n ? Type::Final : (j + 1) % PageStageCount == 0 ? Type::Gift : Type::Normal;
    // The number shown starts at 1, while OnStageClicked expects an index that starts at 0; hence
    // both j + 1 and j.
    buttons[s]->InitializeStageButton(
        id, j + 1, state, type, [this](int32_t index) { OnStageClicked(index); }, j);
    if (type == Type::Final) buttons[s]->SetStageRewardText(chapter->m_ChapterClearReward);
    if (s == PageStageCount - 1) PlaceStageBannerRow(p, page->FindDeep("Table"), c);
  }
  // What a longer chapter left behind is hidden and answers no click.
  for (auto& [p, buttons] : m_stageButtonList)
    for (size_t s = 0; s < buttons.size(); ++s)
      if (p * PageStageCount + int32_t(s) >= n) buttons[s]->Clear();
  // Pages left from a longer chapter are hidden, not destroyed. A child whose name is no number
  // reads as -1 and so stays visible.
  if (GameObject* content = PagerContent(m_stageGridTF))
    for (const auto& page : content->children())
      page->SetActive(ParseInt(page->name()).value_or(-1) < m_stagePages);
  co_await WaitFrame{};
  for (auto& [p, buttons] : m_stageButtonList)
    if (!buttons.empty())
      if (auto* grid = buttons.front()->gameObject()->parent()->GetComponent<Grid>()) grid->Reposition();
  if (auto* grid = PagerContent(m_stageGridTF)->GetComponent<Grid>()) grid->Reposition();
  m_stageGridTF->contentSize = {kPageWidth * float(m_stagePages), 0};
  int32_t page = c / PageStageCount - (c >= n ? 1 : 0);
  // The opening page follows from the progress, not from the stored index, which is overwritten
  // here. An empty chapter gives 0 - 1 = -1, and the clamp makes it 0.
  SelectSceneInfo::CurrentStagePageIndex = std::clamp(page, 0, std::max(0, m_stagePages - 1));
  UpdateStageArrowsAndDots();
  if (auto* centre = PagerContent(m_stageGridTF)->GetComponent<CenterOnChild>();
      centre && centre->onCenter.empty())
    centre->onCenter.push_back(HANDLER(OnStagePageCentred));
  co_await WaitFrame{};
  if (m_loadingObj) m_loadingObj->SetActive(false);
  if (done) done();
  // The callback has just made the stage list visible; one more frame passes before the rows are
  // laid out again and their strips switched on.
  co_await WaitFrame{};
  // The strips show once their rows stand in place.
  for (auto& [p, row] : m_stageBannerObjList) {
    if (row.placeholders.empty() || !row.placeholders.front()->activeSelf()) continue;
    if (auto* grid = row.placeholders.front()->parent()->GetComponent<Grid>()) grid->Reposition();
    if (row.widget) row.widget->SetActive(true);
  }
}

// Each page keeps one banner, which later builds move instead of making another. At slot 3 it
// follows cards 0 to 2 and pushes the rest one place on.
void SelectSceneManager::PlaceChapterBanner(int32_t page, GameObject* table, int32_t slot) {
  // Without the ads layer the pages carry no promotion.
  if (!table || !Engine::Get().HasTemplate(kChapterBannerTemplate)) return;
  GameObject*& banner = m_chapterBannerList[page];
  if (!banner) banner = Engine::Get().InstantiateUnder(kChapterBannerTemplate, table);
  if (!banner) return;
  banner->SetActive(true);
  banner->SetSiblingIndex(size_t(slot));
}

void SelectSceneManager::PlaceStageBannerRow(int32_t page, GameObject* table, int32_t clearCount) {
  if (!table || !Engine::Get().HasTemplate(kStageBannerTemplate)) return;
  StageBannerRow& row = m_stageBannerObjList[page];
  if (row.placeholders.empty()) {
    for (int k = 0; k < 4; ++k)
      if (GameObject* placeholder = Engine::Get().InstantiateUnder(kFakeStageButtonTemplate, table))
        row.placeholders.push_back(placeholder);
    if (row.placeholders.size() < 4) return;
    // The strip spans the row from the third stand-in, whose middle is half a cell right of the row's.
    const Grid* grid = table->GetComponent<Grid>();
    row.widget = Engine::Get().InstantiateUnder(kStageBannerTemplate, row.placeholders[2]);
    if (row.widget) {
      row.widget->SetLocalPosition(grid ? -grid->cell.x / 2 : 0, 0);
      // Kept hidden until BuildStageList has placed the rows; it switches the strip on as its last
      // step.
      row.widget->SetActive(false);
    }
  }
  // To the end first, so that each then comes from behind its place and the row keeps its order.
  for (GameObject* placeholder : row.placeholders) {
    placeholder->SetActive(true);
    placeholder->SetSiblingIndex(table->ChildCount());
  }
  const size_t at = size_t(StageBannerPosition(clearCount));
  for (size_t k = 0; k < row.placeholders.size(); ++k) row.placeholders[k]->SetSiblingIndex(at + k);
}

// Scrolls to the stored page and notes it as the last one centred. OnChapterPageCentred then
// ignores the end of this scroll, so callers that changed the index must call UpdateChapterArrows
// themselves.
void SelectSceneManager::CentreChapterPage(bool animate) {
  GameObject* content = PagerContent(m_chapterGridTF);
  if (!content) return;
  if (GameObject* page = content->Find(std::to_string(SelectSceneInfo::CurrentChapterPageIndex))) {
    m_chapterGridTF->CentreOn({page->localPosition().x, 0}, animate);
    m_lastCenteredChapterObj = Weak<GameObject>(page);
  }
  for (size_t i = 0; i < m_chapterTabs.size(); ++i)
    m_chapterTabs[i]->SetActive(int32_t(i) == SelectSceneInfo::CurrentChapterPageIndex, true);
}

// No page is remembered here, unlike for the chapters: when the scroll ends, OnStagePageCentred
// works out the same index again.
void SelectSceneManager::CentreStagePage(bool animate) {
  GameObject* content = PagerContent(m_stageGridTF);
  if (!content) return;
  if (GameObject* page = content->Find(std::to_string(SelectSceneInfo::CurrentStagePageIndex)))
    m_stageGridTF->CentreOn({page->localPosition().x, 0}, animate);
}

// Handles a page reached by dragging. A page already noted as centred is skipped, which avoids
// starting the background fade again for no change.
void SelectSceneManager::OnChapterPageCentred() {
  auto* centre = PagerContent(m_chapterGridTF)->GetComponent<CenterOnChild>();
  GameObject* page = centre ? centre->Centered() : nullptr;
  if (!page || page == m_lastCenteredChapterObj.Get()) return;
  m_lastCenteredChapterObj = Weak<GameObject>(page);
  SelectSceneInfo::CurrentChapterPageIndex = ParsePageName(page, SelectSceneInfo::CurrentChapterPageIndex);
  UpdateChapterArrows();
}

void SelectSceneManager::OnStagePageCentred() {
  auto* centre = PagerContent(m_stageGridTF)->GetComponent<CenterOnChild>();
  // Hidden pages of a longer chapter may still be in the pager, so the index read from the name is
  // held within this chapter's pages.
  SelectSceneInfo::CurrentStagePageIndex =
      std::clamp(ParsePageName(centre ? centre->Centered() : nullptr, SelectSceneInfo::CurrentStagePageIndex),
                 0, std::max(0, m_stagePages - 1));
  UpdateStageArrowsAndDots();
}

// Brings everything that depends on the chapter page into line with the stored index: arrows, card
// texts, tabs and background. Call it after the index has changed, not before.
void SelectSceneManager::UpdateChapterArrows() {
  const int32_t index = SelectSceneInfo::CurrentChapterPageIndex;
  if (m_chapterLeftArrowBtn) m_chapterLeftArrowBtn->SetActive(index > 0);
  if (m_chapterRightArrowBtn) m_chapterRightArrowBtn->SetActive(index < ChapterPageCount() - 1);
  // An index without cards adds an empty entry to the map, which the layout loop of
  // BuildChapterList passes over.
  for (ChapterButton* card : m_chapterButtonList[index]) card->RefreshString();
  // Only tabs in the wrong state are changed, so those that CentreChapterPage has already set are
  // left alone.
  for (size_t i = 0; i < m_chapterTabs.size(); ++i)
    if (m_chapterTabs[i]->IsActive() != (int32_t(i) == index))
      m_chapterTabs[i]->ChangeActive(int32_t(i) == index, true);
  ChangeBackground(index);
}

void SelectSceneManager::UpdateStageArrowsAndDots() {
  const int32_t index = SelectSceneInfo::CurrentStagePageIndex;
  if (m_stageLeftArrowBtn) m_stageLeftArrowBtn->SetActive(index > 0);
  if (m_stageRightArrowBtn) m_stageRightArrowBtn->SetActive(index < m_stagePages - 1);
  if (!m_stagePageDotGrid) return;
  // Dots are added when needed and never removed: after a chapter of 5 pages, one of 2 pages shows
  // 2 dots and hides 3.
  while (int32_t(m_stagePageDotGrid->ChildCount()) < m_stagePages)
    Engine::Get().InstantiateUnder(kPageDotTemplate, m_stagePageDotGrid);
  for (size_t i = 0; i < m_stagePageDotGrid->ChildCount(); ++i) {
    GameObject* dot = m_stagePageDotGrid->Child(i);
    dot->SetActive(int32_t(i) < m_stagePages);
    if (auto* sprite = dot->GetComponent<Sprite>())
      sprite->color = int32_t(i) == index ? Color::Hex(0xFFC933) : Color::Hex(0xFFFFFF, 0.35f);
  }
  if (auto* grid = m_stagePageDotGrid->GetComponent<Grid>()) grid->Reposition();
}

// Fades for 0.33 seconds. At 60 frames a second that is 20 steps, the last at about 0.96, so the
// closing SetBackground is what reaches the target exactly. The background is held weakly and
// checked after each wait, as it may go away during the fade.
Task ChangeBackgroundTask(Weak<BackgroundObj> background, int32_t from, int32_t to) {
  for (float e = 0; e < 0.33f; e += Time::deltaTime) {
    if (!background) co_return;
    background->ChangeValueBackground(from, to, e / 0.33f);
    co_await WaitFrame{};
  }
  if (background) background->SetBackground(to);
}

void SelectSceneManager::ChangeBackground(int32_t pageIndex) {
  BackgroundObj* background = m_mainSceneManager ? m_mainSceneManager->m_BackGroundObject : nullptr;
  if (!background) return;
  // Two fades at once would write different colours in the same frame.
  m_changeBGTask.Stop();
  // The colour index is the one the menu's colour loop shares, so the colours carry on between the roots.
  const int32_t from = SceneMain::BackgroundIndex();
  // The shared index moves to the target before the fade has run, so a second change during a fade
  // starts from the first one's target.
  SceneMain::SetBackgroundIndex(pageIndex);
  BackgroundIndex = pageIndex;
  m_changeBGTask = StartTask(ChangeBackgroundTask(background, from, pageIndex));
}

// One pair of arrows serves both lists, and the chapter id decides which. The index is stored
// first, because the centring and the arrow update both read it.
void SelectSceneManager::LeftArrowClicked() {
  if (SelectSceneInfo::CurrentChapterId == -1) {
    SelectSceneInfo::CurrentChapterPageIndex = std::max(0, SelectSceneInfo::CurrentChapterPageIndex - 1);
    CentreChapterPage(true);
    UpdateChapterArrows();
  } else {
    SelectSceneInfo::CurrentStagePageIndex = std::max(0, SelectSceneInfo::CurrentStagePageIndex - 1);
    CentreStagePage(true);
    UpdateStageArrowsAndDots();
  }
}

void SelectSceneManager::RightArrowClicked() {
  if (SelectSceneInfo::CurrentChapterId == -1) {
    SelectSceneInfo::CurrentChapterPageIndex =
        std::min(ChapterPageCount() - 1, SelectSceneInfo::CurrentChapterPageIndex + 1);
    CentreChapterPage(true);
    UpdateChapterArrows();
  } else {
    SelectSceneInfo::CurrentStagePageIndex =
        std::min(m_stagePages - 1, SelectSceneInfo::CurrentStagePageIndex + 1);
    CentreStagePage(true);
    UpdateStageArrowsAndDots();
  }
}

// A tab beyond the last existing page leads to the last page.
void SelectSceneManager::ChapterTabClicked(int32_t pageIndex) {
  SelectSceneInfo::CurrentChapterPageIndex = std::clamp(pageIndex, 0, std::max(0, ChapterPageCount() - 1));
  CentreChapterPage(true);
  UpdateChapterArrows();
}

// --- choosing

void SelectSceneManager::OnChapterClicked(ChapterButton* card) {
  // There are three outcomes: an open chapter shows its stages, a locked one of open type 2 offers
  // the purchase, and any other locked one gets a short message.
  const ChapterList::Chapter* chapter = ChapterList::GetChapter(card->m_Index());
  if (!chapter) return;
  // A count of 0 means open with nothing cleared yet; only a negative count means locked.
  if (PlayerInfo::GetClearCount(chapter->m_Id) >= 0) {
    SelectSceneInfo::CurrentChapterId = chapter->m_Id;
    // OnStageClicked reads the chapter from GameInfo, so it is set before the stage buttons are
    // built.
    GameInfo::CurrentChapter = chapter;
    m_nowSelectType = SelectStatusType::StageSelect;
    if (m_selectedChapterText)
      m_selectedChapterText->SetText(ChapterDisplayName(chapter->m_ChapterName, Net_ST::I().m_LANG));
    m_buildTask.Stop();
    m_buildTask = StartTask(BuildStageList(chapter, [this] {
      ShowList(SelectStatusType::StageSelect);
      CentreStagePage(false);
    }));
    return;
  }
  if (chapter->m_OpenType != 2) {
    // A chapter that opens by playing: say so, rather than leave the tap unanswered.
    STM::I().ShowToast(STM::I().Trans("스테이지를 더 클리어하면 열립니다"));
    return;
  }
  if (!m_popupParent) return;
  // The popup answers later, so it carries the id and a weak reference; PayForChapter looks the
  // chapter up again.
  const int32_t id = chapter->m_Id;
  ChapterBuyPopup::OpenChapterBuyPopup(m_popupParent, chapter->m_ChapterName, chapter->m_OpenPrice,
                                       [self = Weak<SelectSceneManager>(this), id](bool buy) {
                                         if (self) self->PayForChapter(id, buy);
                                       });
}

// Title and text are translated here, so callers pass the untranslated strings.
void SelectSceneManager::OpenPopupOk(const std::string& title, const std::string& text) {
  STM& hub = STM::I();
  hub.PopupOk(this, m_popupParent, hub.Trans(title), hub.Trans(text), "", "");
}

void SelectSceneManager::PayForChapter(int32_t chapterId, bool buy) {
  const ChapterList::Chapter* chapter = ChapterList::GetChapter(chapterId);
  if (!buy || !chapter) return;
  Net_ST& net = Net_ST::I();
  // The balance is read when the answer arrives, not when the popup opened. With 250 stars and a
  // price of 300 nothing is bought: online the shop is offered, offline a notice appears.
  const int32_t gems = net.INVEN_GEM;
  if (gems < chapter->m_OpenPrice) {
    STM& hub = STM::I();
    if (net.IsConnect())
      hub.PopupYesNo(this, m_popupParent, hub.Trans("별 부족"), hub.Trans("상점으로 이동하시겠습니까?"),
                     "CallBack", "ok_상점이동", "", "");
    else
      OpenPopupOk("별 부족", "연결되지 않음");
    return;
  }
  // The chapter is opened before the records are turned into text, so the save holds both the
  // unlocked chapter and the lowered balance. With 500 stars and a price of 300, "gem" is saved as
  // 200.
  PlayerInfo::SetClearCount(chapterId, 0);
  auto values = std::make_shared<ValueMap>(ValueMap{{"gem", std::to_string(gems - chapter->m_OpenPrice)},
                                                    {"chapter_info", PlayerInfo::ToJsonString()}});
  StartTask(net.OFF_Save(
      values,
      [self = Weak<SelectSceneManager>(this)] {
        if (self) self->OpenPopupOk("패키지 구매", "성공");
      },
      false));
  // The card is refreshed at once, without waiting for the save; the success message comes from
  // the save's callback.
  for (auto& [p, cards] : m_chapterButtonList)
    for (ChapterButton* card : cards)
      if (card->m_Index() == chapterId) card->UpdateButton(chapterId);
}

void SelectSceneManager::OnStageClicked(int32_t index) {
  const ChapterList::Chapter* chapter = GameInfo::CurrentChapter;
  if (!chapter || index < 0 || index >= chapter->AllStageCount()) return;
  // The next unplayed stage is allowed, anything after it is not: with 5 cleared, index 5 passes
  // and index 6 is refused.
  if (PlayerInfo::GetClearCount(chapter->m_Id) < index) return;
  if (m_loadingObj) m_loadingObj->SetActive(true);
  // The stage is chosen before the switch is asked for, so GameInfo is already filled when the
  // game scene opens.
  GameInfo::ChooseNormalStage(*chapter, index);
  SelectionHooks::Switch(m_popupParent, SceneRoot::InGame);
}

void SelectSceneManager::CallBack(const std::string& answer) {
  LogInfo("CallBack: {}", answer);
  const std::vector<std::string> parts = Split(answer, '|');
  // Only the part before the first '|' is compared. It must match the answer given to the popup in
  // PayForChapter; other answers do nothing.
  if (!parts.empty() && parts.front() == "ok_상점이동" && SelectionHooks::openShop && m_popupParent)
    SelectionHooks::openShop(m_popupParent);
}

// Popups answer by method name. Only "CallBack" is taken; false tells the caller that the message
// was not handled here.
bool SelectSceneManager::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

void SelectSceneManager::Update() {
  // Nothing is updated while another panel of the root, such as the ranking, is the chosen one.
  if (SelectSceneInfo::CurrentSelectType != SelectSceneInfo::SelectChapterStage) return;
  UpdateGiftButton();
  // In the stage list the background follows the open chapter. A running fade is left to finish,
  // since setting the colour here would cut across it.
  if (m_nowSelectType == SelectStatusType::StageSelect && m_mainSceneManager &&
      m_mainSceneManager->m_BackGroundObject && !m_changeBGTask.Running()) {
    // Ids are counted from 1: if a page held 10, chapter 10 would give 9 / 10 = 0 and chapter 11
    // would give 1. With no chapter the index is 0.
    const int32_t index = std::max(0, SelectSceneInfo::CurrentChapterId - 1) / ChapterCount;
    if (index != BackgroundIndex)
      m_mainSceneManager->m_BackGroundObject->SetBackground(BackgroundIndex = index);
  }
  if (m_chaptername && SelectSceneInfo::CurrentChapterPageIndex >= 0) {
    const std::string title = ChapterClassTitle(SelectSceneInfo::CurrentChapterPageIndex);
    // This runs every frame, so the label is written only when the title differs.
    if (m_chaptername->text() != title) m_chaptername->SetText(title);
  }
}

}  // namespace sixfold
