// The Selection root and its chapters-and-stages panel on the real frame loop: opening chapters and stages,
// buying a chapter, the stage pages of chapters of different lengths, and the switch back to the menu.
#include <algorithm>

#include "core/model/game_info.h"
#include "device/phone_sheet.h"
#include "engine/physics.h"
#include "engine/screen.h"
#include "screens/menu/scene_main.h"
#include "screens/screen_fixture.h"
#include "screens/selection/chapter_button.h"
#include "screens/selection/chapter_buy_popup.h"
#include "screens/selection/chapter_tab.h"
#include "screens/selection/main_scene_manager.h"
#include "screens/selection/promo_hooks.h"
#include "screens/selection/select_scene_info.h"
#include "screens/selection/select_scene_manager.h"
#include "screens/selection/selection_templates.h"
#include "ui/components/animated_components.h"
#include "ui/hub/stm.h"
#include "ui/options/popup_option.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/theme.h"

namespace sixfold {
namespace {

// Unlike the daily panel's fixture, this one opens the root in SetUp, on the chapter list. Tests
// that change clears or the wallet afterwards must have the card or the list rebuilt, or open a
// chapter, to see the change.
struct SelectionTest : ScreenFixture {
  MainSceneManager* root = nullptr;
  SelectSceneManager* panel = nullptr;
  std::vector<SceneRoot> switches;
  bool acceptSwitches = true;

  // The base part goes first: it opens the host, registers the templates and makes the uiRoot that
  // the Selection root is hung under.
  void SetUp() override {
    ScreenFixture::SetUp();
    SelectSceneInfo::Reset();
    // The flag is read at the moment of the call, so a test can refuse one switch and take the
    // next. Refused switches are not recorded.
    SelectionHooks::switchScene = [this](GameObject*, SceneRoot target, std::function<void()>) {
      if (acceptSwitches) switches.push_back(target);
      return acceptSwitches;
    };
    GameObject* o = uiRoot->AdoptChild(Engine::Get().Instantiate(kSelectionRootTemplate));
    o->SetActive(true);
    root = o->GetComponent<MainSceneManager>();
    panel = dynamic_cast<SelectSceneManager*>(root->m_SelectSceneManager);
    ASSERT_TRUE(panel);
    root->SceneInit();
    Frames(10);
  }
  // Looks through every page by chapter id, so a test need not know where a card sits. Gives null
  // for a chapter without a card.
  ChapterButton* Card(int32_t chapterId) {
    for (auto& [page, cards] : panel->m_chapterButtonList)
      for (ChapterButton* card : cards)
        if (card->m_Index() == chapterId) return card;
    return nullptr;
  }
  // Waits until the popup parent is empty, since the cover hangs there and would otherwise lie
  // over the stages. The limit of 600 frames, ten seconds of game time, keeps a cover that stays
  // from hanging the test.
  void OpenChapter(int32_t chapterId) {
    Card(chapterId)->ChapterButtonClick();
    Frames(10);
    for (int i = 0; i < 600 && panel->m_popupParent->ChildCount() > 0; ++i) Frames(1);  // the cover goes
  }
  // Takes a stage's index in the chapter, from 0, and splits it into page and slot. With 16 stages
  // a page, 17 is page 1, slot 1, and 79 is page 4, slot 15. The stage list must have been built
  // first.
  StageButton* Stage(int32_t index) {
    return panel->m_stageButtonList[index / SelectSceneManager::PageStageCount]
                                   [index % SelectSceneManager::PageStageCount];
  }
  // Finds a chapter by how it opens rather than by a fixed id: in these tests type 1 opens by the
  // total of clears and type 2 is bought with gems. Gives -1 when the table has no such chapter.
  static int32_t FirstWithOpenType(int32_t type) {
    for (int32_t id : ChapterList::GetChapterIdList())
      if (ChapterList::GetChapter(id)->m_OpenType == type) return id;
    return -1;
  }
};

TEST_F(SelectionTest, AChapterOpensItsStagesAtThePageOfTheNextOpenStage) {
  Shot("selection_chapters.png");
  // Pairs of stages cleared and page expected: 16 / 16 = 1 and 40 / 16 = 2. With the 80 stages
  // cleared, 80 / 16 = 5 would be past the last page, so the list stays on page 4.
  const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {16, 1}, {40, 2}, {80, 4}};
  for (const auto& [cleared, page] : cases) {
    PlayerInfo::SetClearCount(1, cleared);
    OpenChapter(1);
    EXPECT_EQ(SelectSceneInfo::CurrentStagePageIndex, page) << cleared << " cleared";
    EXPECT_TRUE(panel->m_stageListObj->activeSelf());
    panel->GoBackButtonClicked();
    Frames(10);
    // -1 means that no chapter is open.
    EXPECT_EQ(SelectSceneInfo::CurrentChapterId, -1);
  }
  PlayerInfo::SetClearCount(1, 16);
  OpenChapter(1);
  using State = StageButton::StageOpenState;
  using Type = StageButton::StageType;
  // With 16 cleared, indices 0 to 15 are done, 16 is the one open stage and 17 is still locked.
  EXPECT_EQ(Stage(15)->m_currentOpenState, State::Cleard);
  EXPECT_EQ(Stage(15)->m_currentStageType, Type::Gift);
  EXPECT_EQ(Stage(16)->m_currentOpenState, State::Normal);
  EXPECT_EQ(Stage(17)->m_currentOpenState, State::Locked);
  EXPECT_EQ(Stage(31)->m_currentStageType, Type::Gift);
  // Index 79 is also the last slot of its page, where 15 and 31 are gifts, but the chapter's end
  // takes precedence.
  EXPECT_EQ(Stage(79)->m_currentStageType, Type::Final);
  EXPECT_EQ(Stage(79)->m_StageFinalRewardText->text(),
            std::to_string(ChapterList::GetChapter(1)->m_ChapterClearReward));
  EXPECT_FALSE(Stage(15)->m_GiftImgObj->activeSelf()) << "a cleared gift stage shows its number";
  EXPECT_TRUE(Stage(79)->m_LastStageInfoObj->activeSelf());
  Frames(40);
  Shot("selection_stages.png");
}

// Three clears make indices 0 to 2 replayable and 3 the open stage; 5 lies beyond it and must
// leave the switch list empty.
TEST_F(SelectionTest, OnlyOpenAndClearedStagesStart) {
  PlayerInfo::SetClearCount(1, 3);
  OpenChapter(1);
  Stage(5)->OnClicked();
  EXPECT_TRUE(switches.empty()) << "a locked stage";
  Stage(1)->OnClicked();
  ASSERT_EQ(switches, std::vector<SceneRoot>{SceneRoot::InGame});
  EXPECT_EQ(GameInfo::CurrentPlayGameType, GameInfo::GamePlayType::NormalGame);
  // The stage number counts from 1 and the button index from 0, so Stage(1) plays number 2.
  EXPECT_EQ(GameInfo::CurrentStageNum, 2);
  EXPECT_EQ(GameInfo::CurrentBaseData, ChapterList::GetChapter(1)->GetMapData(1));
  Stage(3)->OnClicked();
  EXPECT_EQ(GameInfo::CurrentStageNum, 4) << "the open stage";
}

TEST_F(SelectionTest, AShorterChapterHidesAndRefusesWhatALongerOneLeft) {
  // Builds the buttons of the long chapter's five pages first; these are the leftovers that the
  // short one has to hide.
  OpenChapter(1);
  // A copy, so the chapter table itself stays as it was for other tests.
  ChapterList::Chapter shorter = *ChapterList::GetChapter(1);
  shorter.m_MapData.resize(1);
  shorter.m_MapData[0].m_MaxStage = 20;
  // The copied ranges still point to the chapter they came from and have to be turned to the copy.
  for (auto& range : shorter.m_MapData) range.m_ParentChapter = &shorter;
  ASSERT_EQ(shorter.AllStageCount(), 20);
  PlayerInfo::SetClearCount(1, 80);  // more clears than the short chapter has: its last page, not past it
  GameInfo::CurrentChapter = &shorter;
  panel->StartTask(panel->BuildStageList(&shorter, nullptr));
  Frames(10);
  // 20 stages fill page 0 and four slots of page 1, so 80 clears are held to page 1.
  EXPECT_EQ(SelectSceneInfo::CurrentStagePageIndex, 1);
  EXPECT_TRUE(Stage(19)->gameObject()->activeSelf());
  // 20 and 31 are the first and last unused slots of page 1; 32 and 79 are the ends of the pages
  // that the short chapter lacks.
  for (int32_t j : {20, 31, 32, 79}) {
    EXPECT_FALSE(Stage(j)->gameObject()->activeSelf()) << j;
    // Calls the handler directly, past the touch input, so hiding the button is not enough: the
    // click itself has to refuse.
    Stage(j)->OnClicked();
  }
  EXPECT_TRUE(switches.empty()) << "a leftover button starts nothing";
  // Two presses on the last page must neither move on to a leftover page nor wrap round.
  panel->RightArrowClicked();
  panel->RightArrowClicked();
  EXPECT_EQ(SelectSceneInfo::CurrentStagePageIndex, 1);
  EXPECT_FALSE(panel->m_stageRightArrowBtn->activeSelf());
}

TEST_F(SelectionTest, ALockedChapterIsBoughtForExactlyItsPrice) {
  const int32_t id = FirstWithOpenType(2);
  // Catches the -1 of a table without a chapter for sale before it is used as an id.
  ASSERT_GT(id, 0);
  const int32_t price = ChapterList::GetChapter(id)->m_OpenPrice;
  ChapterButton* card = Card(id);
  ASSERT_TRUE(card);
  EXPECT_TRUE(card->m_LockObject->activeSelf());
  EXPECT_TRUE(card->m_StarImg->activeSelf());
  EXPECT_EQ(card->m_OpenPriceText->text(), std::to_string(price));

  card->ChapterButtonClick();  // too few stars, offline: a notice
  Frames(1);
  auto* buy = panel->m_popupParent->GetComponentInChildren<ChapterBuyPopup>();
  ASSERT_TRUE(buy);
  Frames(30);
  // The wallet is still at the 0 gems set by the fixture, so the purchase must fail and leave the
  // chapter locked.
  buy->OnBuyClicked();
  Frames(40);
  // A clear count of -1 marks a locked chapter; 0 is an open one with nothing cleared yet.
  EXPECT_EQ(PlayerInfo::GetClearCount(id), -1);
  ASSERT_TRUE(panel->m_popupParent->FindDeep("PopupOk"));
  // Takes the notice away by hand and gives the removal two frames, so that the second attempt
  // starts without it.
  panel->m_popupParent->FindDeep("PopupOk")->Destroy();
  Frames(2);

  // Exactly the price, so a correct purchase leaves 0.
  Net_ST::I().INVEN_GEM = price;
  card->ChapterButtonClick();
  Frames(30);
  buy = panel->m_popupParent->GetComponentInChildren<ChapterBuyPopup>();
  ASSERT_TRUE(buy);
  Shot("chapter_buy_popup.png");
  buy->OnBuyClicked();
  // Pressed again with no frame between, as a quick double tap would do; the price may be taken
  // once.
  buy->OnBuyClicked();
  Frames(40);
  EXPECT_EQ(Net_ST::I().INVEN_GEM, 0);
  // The new balance has to reach the saved values too, not just the number in memory.
  EXPECT_EQ(Saved("gem"), "0");
  EXPECT_EQ(PlayerInfo::GetClearCount(id), 0);
  EXPECT_TRUE(card->m_NormalObject->activeSelf());
  EXPECT_EQ(card->m_ChapterClearCount->text(),
            "0/" + std::to_string(ChapterList::GetChapter(id)->AllStageCount()));
}

TEST_F(SelectionTest, AChapterWhoseClearTargetWasReachedOpensItself) {
  const int32_t id = FirstWithOpenType(1);
  const int32_t price = ChapterList::GetChapter(id)->m_OpenPrice;
  EXPECT_EQ(Card(id)->m_OpenPriceText->text(), "0/" + std::to_string(price));
  // Reaching the target exactly is enough; it need not be passed.
  PlayerInfo::SetAllClearCount(price);
  // Redrawing the card is what opens the chapter: no click and no popup take part.
  Card(id)->UpdateButton(id);
  EXPECT_EQ(PlayerInfo::GetClearCount(id), 0);
  // The id is saved as a quoted text. The closing quote in the search keeps an id such as 5 from
  // matching 50.
  EXPECT_NE(Saved("chapter_info").find("\"Id\":\"" + std::to_string(id) + "\""), std::string::npos);
}

TEST_F(SelectionTest, TheWayBackToTheMenuBlocksTheButtonOnlyForATakenSwitch) {
  // The hook now answers false, as for a switch that was not taken.
  acceptSwitches = false;
  root->DoBackButton();
  EXPECT_FALSE(root->blockButton) << "a dropped switch must not leave the button dead";
  acceptSwitches = true;
  // The first press is taken and sets blockButton, which makes the second one do nothing.
  root->DoBackButton();
  root->DoBackButton();
  EXPECT_TRUE(root->blockButton);
  EXPECT_EQ(switches, std::vector<SceneRoot>{SceneRoot::MainMenu}) << "one switch for two quick presses";
}

// The back key belongs to the open panel first. When no panel fits the select type, the back
// button does nothing, while the back key asks whether to go to the menu.
TEST_F(SelectionTest, TheBackKeyIsThePanelsAndAnUnknownPanelLeavesTheButtonsInert) {
  OpenChapter(1);
  Input::BackKey();
  Frames(240);  // the transition cover comes and goes
  EXPECT_EQ(SelectSceneInfo::CurrentChapterId, -1) << "the stage list goes back to the chapters";
  // 7 matches no panel, so SceneInit has to hide the panel area instead of keeping the one shown
  // before.
  SelectSceneInfo::CurrentSelectType = 7;
  root->SceneInit();
  EXPECT_FALSE(root->m_SelectPanel->activeSelf());
  root->DoBackButton();
  EXPECT_TRUE(switches.empty());
  for (int i = 0; i < 600 && root->m_PopupParent->ChildCount() > 0; ++i) Frames(1);  // the cover goes
  Engine::Get().RegisterTemplate(STM::kGotoMainTemplate, [] {
    auto o = std::make_unique<GameObject>("PopupGotoMain");
    o->AddComponent<Panel>();
    return o;
  });
  std::vector<std::string> asked;
  STM::gotoMainSetUp = [&](GameObject*, Component* sender, const std::string&, const std::string&,
                           const std::string& method, const std::string& key) {
    EXPECT_EQ(sender, root);
    asked = {method, key};
  };
  root->OnBackKeyClicked();
  Frames(1);
  EXPECT_TRUE(root->m_PopupParent->FindDeep("PopupGotoMain"))
      << "with no panel, the back key asks to go to the menu";
  // The root hands over the name of its own method and the key it wants back; the call below plays
  // the popup's part and returns that key.
  EXPECT_EQ(asked, (std::vector<std::string>{"CallBack", "ok_메인화면"}));
  // The answer is the key, with more text after a bar. The root must act on the part before the
  // bar.
  root->CallBack("ok_메인화면|more");
  EXPECT_EQ(switches, std::vector<SceneRoot>{SceneRoot::MainMenu});
}

TEST_F(SelectionTest, TheDailyPanelCarriesOnTheMenusColourLoopAndAChapterPageSetsItsOwnColour) {
  SelectSceneInfo::CurrentSelectType = SelectSceneInfo::DailyQuest;
  root->SceneInit();
  Frames(10);
  SceneMain::SetBackgroundIndex(1);
  // About 312 frames, a little over five seconds: long enough for one colour step and too short
  // for a second, so index 1 becomes 2.
  Frames(int(5.2f * 60));
  EXPECT_EQ(SceneMain::BackgroundIndex(), 2) << "one colour on after five seconds";
  SelectSceneInfo::CurrentSelectType = SelectSceneInfo::SelectChapterStage;
  root->SceneInit();
  // The same wait as above, but here the colour must stand still on the page's own.
  Frames(int(5.2f * 60));
  EXPECT_EQ(SceneMain::BackgroundIndex(), 0) << "the first chapter page's colour, held";
  panel->RightArrowClicked();
  // Half a second is far shorter than the five-second step, so the 1 checked below comes from the
  // page change and not from the loop.
  Frames(30);
  EXPECT_EQ(SelectSceneInfo::CurrentChapterPageIndex, 1);
  EXPECT_EQ(SceneMain::BackgroundIndex(), 1) << "the loop carries on from the page's colour";
}

TEST_F(SelectionTest, TheRankingPanelHidesTheTopBarsCounters) {
  SelectSceneInfo::CurrentSelectType = SelectSceneInfo::Ranking;
  // No frame runs before the checks: SceneInit itself must hide the counters.
  root->SceneInit();
  EXPECT_FALSE(root->m_StarCounter->activeSelf());
  EXPECT_FALSE(root->m_button_option->activeSelf());
  EXPECT_FALSE(root->m_coin_panel->activeSelf());
  EXPECT_TRUE(root->m_RankingPanel->activeSelf());
}

TEST_F(SelectionTest, TheGearOpensTheOptionsOnceOverThePanel) {
  // Tap fails if anything lies over the gear, so the cover has to be gone first.
  for (int i = 0; i < 600 && panel->m_popupParent->ChildCount() > 0; ++i) Frames(1);  // the cover goes
  ASSERT_TRUE(root->m_button_option->activeSelf());
  Tap(root->m_button_option);
  // Called directly, since by now the opening popup may cover the gear and a tap would not reach
  // it.
  panel->Show_Option();  // a second press while the first popup opens
  Frames(40);
  std::vector<ScriptPopupOption*> open;
  root->m_PopupParent->GetComponentsInChildren<ScriptPopupOption>(open, true);
  EXPECT_EQ(open.size(), 1u);
}

TEST_F(SelectionTest, AHiddenTabOnlyRemembersItsState) {
  ChapterTab* tab = panel->m_chapterTabs[1];
  const float size = tab->m_Text->fontSize;
  // With the list hidden the tab is inactive in the hierarchy. The change below must be kept as
  // state without starting an animation or touching the font size.
  panel->m_chapterListObj->SetActive(false);
  tab->ChangeActive(true, true);
  EXPECT_TRUE(tab->IsActive());
  EXPECT_FALSE(tab->Animating());
  EXPECT_EQ(tab->m_Text->fontSize, size);
  panel->m_chapterListObj->SetActive(true);
  // The tab already counts as active from the hidden call, so it is turned off first to make the
  // next call a real change.
  tab->ChangeActive(false, true);
  tab->ChangeActive(true, true);
  Frames(2);
  // Comes two frames into the animation. It has to stop it and set the final size at once, or the
  // next frames would go on changing the label.
  tab->SetActive(false, true);
  EXPECT_FALSE(tab->Animating());
  EXPECT_EQ(tab->m_Text->fontSize, 40) << "SetActive ends the animation with its own look";
}

TEST_F(SelectionTest, AChapterCardRefreshesItsLabelsForAMomentAfterAChange) {
  ChapterButton* card = Card(1);
  // An empty list would let the loops below pass without checking anything.
  ASSERT_FALSE(card->m_LabelRefreshList.empty());
  card->UpdateButton(1);
  card->RefreshString();
  for (Label* label : card->m_LabelRefreshList) {
    auto* reseter = label->gameObject()->GetComponent<WidgetLabelAutoReseter>();
    ASSERT_NE(reseter, nullptr);
    // The refresh runs just on labels that can be seen; those in the card's hidden parts have the
    // component, but its task stays idle.
    EXPECT_EQ(reseter->m_updateTask.Running(), label->gameObject()->ActiveInHierarchy());
  }
  // 100 frames are about 1.67 seconds, after which the tasks must have ended by themselves.
  Frames(100);  // past a second and a half
  for (Label* label : card->m_LabelRefreshList)
    EXPECT_FALSE(label->gameObject()->GetComponent<WidgetLabelAutoReseter>()->m_updateTask.Running());
}

TEST_F(SelectionTest, TheBackKeyOverAPhoneSheetClosesTheSheetAlone) {
  // Lets the cover leave first, so that the back key meets the sheet and the panel alone.
  Frames(240);  // the transition cover comes and goes
  PhoneSheet::Show({"StoreSheet",
                    "bag-fill",
                    "스토어 페이지",
                    {"town.sample.a"},
                    {{"StoreClose", "닫기", "", theme::ButtonStyle::Primary, {}}},
                    {}});
  Frames(2);
  ASSERT_TRUE(PhoneSheet::IsShowing("StoreSheet"));
  // The sheet has to use up this press. If it also reached the panel, the menu switch would be
  // recorded already here.
  Input::BackKey();
  Frames(60);
  EXPECT_FALSE(PhoneSheet::IsShowing("StoreSheet"));
  EXPECT_TRUE(switches.empty()) << "the chapters stay";
  Input::BackKey();
  Frames(60);
  EXPECT_EQ(switches, std::vector<SceneRoot>{SceneRoot::MainMenu}) << "the next press is the screen's";
}

// The promotion of the pages, with stand-ins for the ads layer's cards.
TEST_F(SelectionTest, EveryFullPageCarriesTheOtherGamesWhereThePlayerIsGoing) {
  // The templates have to be there before the lists are built, because the build makes the banners
  // from them. Empty objects will do, as the test looks at place and visibility.
  for (const char* path : {kChapterBannerTemplate, kStageBannerTemplate})
    Engine::Get().RegisterTemplate(path, [] { return std::make_unique<GameObject>("Promotion"); });
  std::vector<int32_t> ids = ChapterList::GetChapterIdList();
  // In id order, so that ids[k] is the chapter in slot k of the first page.
  std::sort(ids.begin(), ids.end());
  ASSERT_GE(ids.size(), 20u);
  // On the first page: the slot of the first chapter not finished (a locked one counts), else the first.
  for (const auto& [finished, slot] : {std::pair{0, 0}, {3, 3}, {20, 0}}) {
    for (int32_t k = 0; k < 20; ++k) {
      const ChapterList::Chapter* chapter = ChapterList::GetChapter(ids[size_t(k)]);
      // Chapters before the chosen slot are fully cleared, the one in it is open with 0 clears and
      // the rest are locked at -1. For 3 finished, the fourth chapter is next and the banner takes
      // slot 3; for 20, none is left on the page and it goes to slot 0.
      PlayerInfo::SetClearCount(chapter->m_Id, k < finished    ? chapter->AllStageCount()
                                               : k == finished ? 0
                                                               : -1);
    }
    // The counts changed after the list was made, so it is built again to place the banner anew.
    panel->StartTask(panel->BuildChapterList(nullptr));
    Frames(10);
    GameObject* banner = panel->m_chapterBannerList[0];
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(banner->SiblingIndex(), slot) << finished << " finished";
    // It takes a card's cell, and the cards after it move on by one.
    GameObject* next = panel->m_chapterButtonList[0][size_t(slot)]->gameObject();
    EXPECT_EQ(next->SiblingIndex(), slot + 1);
    EXPECT_NE(banner->localPosition(), next->localPosition());
  }
  // Whole division leaves out a last page that is not full: 45 chapters would give two banners.
  EXPECT_EQ(panel->m_chapterBannerList.size(), ids.size() / 20) << "one a full page";

  // Stages: a row of four stand-ins at the same place on every full page, the strip inside the third.
  const int32_t stages = ChapterList::GetChapter(1)->AllStageCount();
  ASSERT_EQ(stages % 16, 0);
  for (const auto& [cleared, position] : {std::pair{0, 0}, {4, 4}, {10, 8}, {14, 12}, {15, 0}, {37, 4}}) {
    PlayerInfo::SetClearCount(1, cleared);
    OpenChapter(1);
    Frames(2);
    ASSERT_EQ(int32_t(panel->m_stageBannerObjList.size()), stages / 16);
    // The row stands at the same position on the other pages too, not just on the one being shown.
    for (auto& [page, row] : panel->m_stageBannerObjList) {
      ASSERT_EQ(row.placeholders.size(), 4u);
      for (size_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(row.placeholders[k]->activeSelf());
        EXPECT_EQ(row.placeholders[k]->SiblingIndex(), position + int32_t(k)) << cleared << " cleared";
      }
      ASSERT_NE(row.widget, nullptr);
      EXPECT_EQ(row.widget->parent(), row.placeholders[2]);
      EXPECT_TRUE(row.widget->activeSelf()) << "shown once the row stands";
    }
    // Back to the chapters, so that the next round builds the stage list from the new clear count.
    panel->GoBackButtonClicked();
    Frames(10);
  }

  // A chapter whose last page is not full: that page has no row.
  ChapterList::Chapter shorter = *ChapterList::GetChapter(1);
  // 20 stages again: page 0 is full with 16 and page 1 holds 4. The rows made for the longer
  // chapter still exist on the later pages and have to be hidden.
  shorter.m_MapData.resize(1);
  shorter.m_MapData[0].m_MaxStage = 20;
  for (auto& range : shorter.m_MapData) range.m_ParentChapter = &shorter;
  PlayerInfo::SetClearCount(1, 0);
  GameInfo::CurrentChapter = &shorter;
  panel->StartTask(panel->BuildStageList(&shorter, nullptr));
  Frames(10);
  EXPECT_TRUE(panel->m_stageBannerObjList[0].widget->activeSelf());
  for (auto& [page, row] : panel->m_stageBannerObjList)
    if (page > 0) {
      EXPECT_FALSE(row.widget->activeSelf()) << page;
      for (GameObject* placeholder : row.placeholders) EXPECT_FALSE(placeholder->activeSelf()) << page;
    }
}

// The row under the chapter pages gives each of its controls a place of its own, inside the screen: the
// ranking button, the event strip's window and the gift box.
TEST_F(SelectionTest, TheRowUnderTheChapterPagesHoldsItsControlsSideBySide) {
  float stripWidth = 0;
  // Set before the root is made, because the strip is added while the template is being built. It
  // puts an empty "List" at the given place and keeps the width for the overlap check.
  PromoHooks::addEventStrip = [&](GameObject* parent, Vec2 at, Vec2 size, int) {
    At(parent->AddChild("EventStrip")->AddChild("List"), at.x, at.y);
    stripWidth = size.x;
  };
  GameObject* o = uiRoot->AdoptChild(Engine::Get().Instantiate(kSelectionRootTemplate));
  // Taken away at once, since the hook refers to this test's local variables.
  PromoHooks::addEventStrip = nullptr;
  o->SetActive(true);
  auto* other = o->GetComponent<MainSceneManager>();
  other->SceneInit();
  Frames(10);
  auto* p = dynamic_cast<SelectSceneManager*>(other->m_SelectSceneManager);
  ASSERT_TRUE(p && p->m_eventStrip && p->m_gotoRankButton && p->m_button_gift);
  ASSERT_TRUE(p->m_gotoRankButton->activeSelf());  // offline, the ranking game is open
  // Local positions can be compared only under a common parent.
  ASSERT_EQ(p->m_gotoRankButton->parent(), p->m_eventStrip->parent());
  // The left and right edges of a control, from its centre and the width of its touch area: a
  // centre at -200 with a width of 100 gives -250 to -150.
  const auto span = [](GameObject* button) {
    const float x = button->localPosition().x, half = button->GetComponent<BoxCollider>()->size.x / 2;
    return std::pair{x - half, x + half};
  };
  // The list lies inside the strip, so both offsets are added to reach the coordinates of the
  // buttons.
  const float stripX = p->m_eventStrip->localPosition().x + p->m_eventStrip->Find("List")->localPosition().x;
  const std::vector<std::pair<float, float>> row{
      span(p->m_gotoRankButton), {stripX - stripWidth / 2, stripX + stripWidth / 2}, span(p->m_button_gift)};
  // The layout has x = 0 in the middle, so the screen reaches half its width to either side.
  EXPECT_GE(row.front().first, -Screen::kLayoutWidth / 2);
  EXPECT_LE(row.back().second, Screen::kLayoutWidth / 2);
  // Neighbours may touch but not overlap.
  for (size_t i = 1; i < row.size(); ++i) EXPECT_LE(row[i - 1].second, row[i].first) << i;
}

TEST_F(SelectionTest, KoreanLooksRight) {
  // Both language settings are changed before a new root is made, so that its texts are built in
  // Korean from the start.
  STM::I().SetLang_X(int32_t(TABLE_LANG_X::KO));
  Label::language = "ko";
  GameObject* o = uiRoot->AdoptChild(Engine::Get().Instantiate(kSelectionRootTemplate));
  // The root from SetUp was built before the change; it is hidden to keep it out of the picture.
  root->gameObject()->SetActive(false);
  o->SetActive(true);
  root = o->GetComponent<MainSceneManager>();
  root->SceneInit();
  Frames(30);
  Shot("selection_chapters_ko.png");
  // The fixture's panel still belongs to the hidden root, so the new root's panel is looked up
  // here.
  EXPECT_EQ(dynamic_cast<SelectSceneManager*>(root->m_SelectSceneManager)->m_chaptername->text(), "초급");
}

}  // namespace
}  // namespace sixfold
