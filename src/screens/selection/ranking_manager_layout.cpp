/*
 * Builds the ranking page's widgets in code and hands the pointers to RankingManager, which shows,
 * hides and fills them later. BuildRankingPanel adds the page component first, because the reward
 * panel, the loading cover and the button handlers all need it. The reward panel and the cover
 * start hidden. CreateTab is a separate step that fills the tab row BuildRankingPanel left empty,
 * so it has to run after it.
 */
#include "screens/selection/chapter_tab.h"
#include "screens/selection/ranking_board.h"
#include "screens/selection/ranking_manager.h"
#include "ui/components/small_components.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

// The text is built empty and the count as "0"; both labels are kept on the page so that the real
// reward can be written into them before the panel is shown.
void BuildRewardPanel(RankingManager& page, GameObject* panelObject) {
  STM& hub = STM::I();
  GameObject* reward = At(panelObject->AddChild("RewardPanel"), 0, 20);
  AddSlicedSprite(reward, "Card", "card", {620, 600}, 2);
  At(AddSprite(reward, "Glow", "icons", "hexagon-fill", {190, 190}, 3, Color::Hex(0xFFE9A8))->gameObject(), 0,
     180);
  At(AddSprite(reward, "Trophy", "icons", "trophy-fill", {120, 120}, 4, theme::kPieces[1])->gameObject(), 0,
     180);
  page.m_RankingRewardText = AddLabel(reward, "Text", "", 32, theme::kInk, {540, 200}, 4, 5);
  At(page.m_RankingRewardText->gameObject(), 0, 20);
  GameObject* value = At(reward->AddChild("Value"), 0, -120);
  AddSlicedSprite(value, "Pill", "card", {220, 64}, 3, Color::Hex(0xEDE6FF));
  At(AddSprite(value, "Star", "icons", "star-fill", {40, 40}, 4, theme::kPieces[1])->gameObject(), -60, 0);
  page.m_RankingRewardVal = AddLabel(value, "Count", "0", 36, theme::kInk, {120, 48}, 4);
  At(page.m_RankingRewardVal->gameObject(), 24, 0);
  Button* claim = AddButton(reward, "Claim", theme::ButtonStyle::Primary, hub.Trans("보상 받기"),
                            HANDLER_OF(&page, GetRewardButtonClicked), {380, 104}, 4, "gift-fill");
  At(claim->gameObject(), 0, -225);
  // The card grows from 80% to full size in 0.35 seconds, and BackOut carries it slightly past
  // full size before it settles.
  auto* pop = reward->AddComponent<TweenScale>();
  pop->from = {0.8f, 0.8f, 1}, pop->to = {1, 1, 1}, pop->duration = 0.35f, pop->ease = Ease::BackOut;
  page.m_RewardPanel = reward;
  reward->SetActive(false);
}

void BuildLoading(RankingManager& page, GameObject* panelObject) {
  GameObject* loading = panelObject->AddChild("Loading");
  // The cover has a panel of its own at depth 30, apart from the depths 19 to 21 that order the
  // widgets within it.
  loading->AddComponent<Panel>()->depth = 30;
  // It covers the page: nothing can be pressed while the page talks to the server.
  Sprite* guard = AddSprite(loading, "Guard", "ui", "white", {720, 1280}, 19, Color::Hex(0x0B0828, 0.25f));
  AddTouchArea(guard->gameObject(), {720, 1280});
  // This button has no handler: it is there to take the press, and its click sound is off so that
  // a blocked press stays silent.
  guard->gameObject()->AddComponent<Button>()->playsSound = false;
  AddSlicedSprite(loading, "Pill", "pill", {320, 72}, 20, Color::Hex(0x141140, 0.85f));
  AddLabel(loading, "Label", STM::I().Trans("불러오는 중..."), 32, Color::White(), {280, 48}, 21);
  loading->SetActive(false);
  page.tempLoadingObj = loading;
}

}  // namespace

void RankingManager::CreateTab() {
  // Tabs are made once. A second call, or a call on a page without a tab row, changes nothing, so
  // m_tabs cannot end up with doubled entries.
  if (!m_chapterTabTable || !m_tabs.empty()) return;
  STM& hub = STM::I();
  static constexpr const char* kTabs[] = {"주간 랭킹", "누적 랭킹"};
  for (int i = 0; i < 2; ++i) {
    // The bar is added between the two tabs, so the children stand in the order Tab0, Line, Tab1.
    // With cells 176 wide the tabs are 352 apart, and their touch areas of 250 do not overlap.
    if (i == 1) {
      GameObject* line = m_chapterTabTable->AddChild("Line");
      AddSprite(line, "Bar", "ui", "white", {4, 44}, 1, Color::Hex(0xFFFFFF, 0.35f));
    }
    GameObject* o = m_chapterTabTable->AddChild("Tab" + std::to_string(i));
    auto* tab = o->AddComponent<ChapterTab>();
    tab->ChangeText = false;
    tab->m_TabWidget = AddSprite(o, "Widget", "ui", "white", {240, 4}, 1, Color::Hex(0xFFFFFF, 0.f));
    tab->m_Text = AddLabel(o, "Label", "", 40, Color::White(), {320, 66}, 2);
    tab->m_Line = AddSprite(o, "Line", "ui", "white", {120, 6}, 2);
    tab->m_Line->gameObject()->SetLocalPosition(0, -30);
    tab->SetText(hub.Trans(kTabs[i]));
    // The first tab starts active, which agrees with m_currentShowType starting at Week, whose
    // value is 0.
    tab->SetActive(i == 0, true);
    auto* button = o->AddComponent<Button>();
    RelayClicks(
        button, i,
        [self = Weak<RankingManager>(this)](int32_t tab) {
          if (self) self->OnTabClicked(tab);
        },
        "OnTabClicked");
    AddTouchArea(o, {250, 84});
    m_tabs.push_back(tab);
  }
  // The grid is laid out only after its last child exists; before this the tabs have no places of
  // their own.
  if (auto* grid = m_chapterTabTable->GetComponent<Grid>()) grid->Reposition();
}

RankingManager* BuildRankingPanel(GameObject* panelObject, GameObject* popupParent) {
  auto* page = panelObject->AddComponent<RankingManager>();
  page->m_PopupParent = popupParent;
  STM& hub = STM::I();
  Label* heading = AddLabel(panelObject, "Heading", hub.Trans("랭킹 게임"), 54, Color::White(), {460, 70}, 2);
  heading->outline = 3, heading->outlineColor = theme::kOutline;
  At(heading->gameObject(), 0, 478);

  GameObject* tabs = At(panelObject->AddChild("Tabs"), 0, 400);
  auto* grid = tabs->AddComponent<Grid>();
  grid->cell = {176, 0}, grid->centred = true;
  page->m_chapterTabTable = tabs;

  page->m_RankingPanel = At(panelObject->AddChild("Board"), 0, 8);
  // The board comes from a hook. Without one m_board stays null, so code that uses it has to allow
  // for that.
  if (RankingHooks::buildBoard) page->m_board = RankingHooks::buildBoard(page->m_RankingPanel);
  BuildRewardPanel(*page, panelObject);

  Button* start = AddButton(panelObject, "Start", theme::ButtonStyle::Primary, hub.Trans("게임 시작"),
                            HANDLER_OF(page, StartGameButtonClicked), {420, 120}, 4, "play-fill");
  // The start row and the offline note below it keep clear of the banner's strip.
  At(start->gameObject(), 0, -424);
  page->m_startButton = start->gameObject();
  // The button exists only when a leaderboard can be opened, and it joins the online objects. Its
  // left edge is at 284 - 52 = 232, clear of the start button, which ends at 210.
  if (GameServiceHooks::showLeaderboard) {
    Button* board =
        AddButton(panelObject, "Leaderboard", theme::ButtonStyle::Secondary, "",
                  HANDLER_OF(page, OpenLeaderBoardButtonClicked), {104, 104}, 4, "bar-chart-fill");
    At(board->gameObject(), 284, -424);
    page->m_OnlineObjects.push_back(board->gameObject());
  }
  Label* offline =
      AddLabel(panelObject, "OfflineNote", hub.Trans("오프라인: 점수는 다음 연결 때 더해집니다."), 26,
               theme::kTextSoft, {640, 56}, 3, 2);
  // The note is 56 high, so adding 28 to its middle puts its lower edge 6 above the top of the
  // banner. Change the 28 together with the label's height.
  At(offline->gameObject(), 0, theme::kBannerTop + 6 + 28);
  page->m_OfflineObjects.push_back(offline->gameObject());
  BuildLoading(*page, panelObject);
  return page;
}

}  // namespace sixfold
