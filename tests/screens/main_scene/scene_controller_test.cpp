// The switch between the main scene's roots behind the transition cover: one covered switch at a time, the
// banner hidden while a cover is up, and a cover that waits for a native ad still loading.
#include "screens/main_scene/scene_controller.h"
#include "core/stage/scene_handler.h"
#include "platform/banner_hooks.h"
#include "screens/main_scene/popup_eyecatch.h"
#include "screens/screen_fixture.h"

namespace sixfold {
namespace {

// Sits on the selection root alone, so each run of that root's entry shows up as one more in the
// count.
struct CountedEntry : Component, ISceneHandler {
  int entries = 0;
  void SceneInit() override { ++entries; }
};

// Three roots, a popup holder and a controller, with the banner and native ad hooks answered by
// plain fields. The tests read `bannerRefs` and set `adLoading` directly.
struct SceneSwitchTest : ScreenFixture {
  SceneController* controller = nullptr;
  GameObject *menu = nullptr, *selection = nullptr, *board = nullptr, *popups = nullptr;
  CountedEntry* selectionEntry = nullptr;
  int bannerRefs = 0;
  bool adLoading = false;

  void SetUp() override {
    ScreenFixture::SetUp();
    // A running balance: each hide takes one off and each show adds one, so 0 means that every
    // hide has been matched.
    BannerHooks::setViewStateRef = [this](bool shown) { bannerRefs += shown ? 1 : -1; };
    ScriptPopupEyeCatch::nativeAdLoading = [this] { return adLoading; };
    menu = uiRoot->AddChild("MenuRoot");
    selection = uiRoot->AddChild("SelectionRoot");
    selectionEntry = selection->AddComponent<CountedEntry>();
    board = uiRoot->AddChild("BoardRoot");
    popups = uiRoot->AddChild("Popups");
    GameObject* host = uiRoot->AddChild("MainScene");
    // The host stays inactive until the three roots are assigned, so the controller is never
    // active with null roots.
    host->SetActive(false);
    controller = host->AddComponent<SceneController>();
    controller->m_MainSceneUIRoot = menu;
    controller->m_SelectionSceneUIRoot = selection;
    controller->m_InGameSceneUIRoot = board;
    host->SetActive(true);
  }
  // Both hooks are global and capture this fixture, so they must be cleared before it goes away.
  void TearDown() override {
    BannerHooks::setViewStateRef = nullptr;
    ScriptPopupEyeCatch::nativeAdLoading = nullptr;
    ScreenFixture::TearDown();
  }
  // Waits for the loading flag to drop and for the last popup to leave its holder. The limit of
  // 600 frames turns a stuck cover into a failed expectation instead of an endless loop.
  void UntilIdle() {
    for (int i = 0; i < 600 && (SceneController::IsLoading() || popups->ChildCount() > 0); ++i) Frames(1);
  }
};

// No frame passes between the two requests, so the second must be refused on the spot, by its
// return value.
TEST_F(SceneSwitchTest, ASecondRequestWhileOneRunsIsDroppedAndItsEndNeverRuns) {
  int firstEnded = 0, secondEnded = 0;
  EXPECT_TRUE(controller->SwitchSceneWithEyeCatch(popups, SceneController::SceneList::Selection,
                                                  [&] { ++firstEnded; }));
  EXPECT_FALSE(controller->SwitchSceneWithEyeCatch(popups, SceneController::SceneList::InGame,
                                                   [&] { ++secondEnded; }));
  // -1 and not -2: the refused request has not hidden the banner a second time.
  EXPECT_EQ(bannerRefs, -1) << "the cover hides the banner";
  UntilIdle();
  EXPECT_EQ(firstEnded, 1);
  EXPECT_EQ(secondEnded, 0);
  EXPECT_EQ(controller->CurrentScene(), SceneController::SceneList::Selection);
  EXPECT_TRUE(selection->activeSelf());
  EXPECT_FALSE(menu->activeSelf());
  EXPECT_FALSE(board->activeSelf());
  EXPECT_EQ(selectionEntry->entries, 1);
  EXPECT_EQ(bannerRefs, 0) << "the banner comes back once every cover is gone";
  // A switch to the root already shown runs its entry again.
  EXPECT_TRUE(controller->SwitchSceneWithEyeCatch(popups, SceneController::SceneList::Selection, nullptr));
  UntilIdle();
  EXPECT_EQ(selectionEntry->entries, 2);
}

TEST_F(SceneSwitchTest, ACoverWaitsForANativeAdStillLoadingBeforeItSwitches) {
  adLoading = true;
  controller->SwitchSceneWithEyeCatch(popups, SceneController::SceneList::InGame, nullptr);
  // As long as the whole limit of `UntilIdle`, so a switch that is merely slow would have happened
  // by now.
  Frames(600);
  EXPECT_EQ(controller->CurrentScene(), SceneController::SceneList::MainMenu);
  EXPECT_TRUE(SceneController::IsLoading());
  adLoading = false;
  // Only the flag has changed, so the cover must ask the hook again by itself.
  UntilIdle();
  EXPECT_EQ(controller->CurrentScene(), SceneController::SceneList::InGame);
  EXPECT_TRUE(board->activeSelf());
}

}  // namespace
}  // namespace sixfold
