// The stage on the real frame loop in a headless window: layout of the blocks, dragging by pointer, fits and
// misfits, the tray's touch aid, the countdown's ticks, hints and the clear.
#include <gtest/gtest.h>

#include <set>

#include "base/language.h"
#include "core/model/chapter_list.h"
#include "core/model/game_info.h"
#include "core/model/map_creator.h"
#include "core/model/stage_timer.h"
#include "core/stage/game_manager.h"
#include "core/stage/stage_popups.h"
#include "core/stage/stage_templates.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/text.h"
#include "engine/time.h"
#include "net/client/net_st.h"
#include "ui/hub/input_events.h"
#include "ui/hub/stm.h"
#include "ui/popups/common_popups.h"
#include "ui/popups/popup_ok.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/touch.h"
#include "widgets/ui_root.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

using Type = BlockController::ControllerType;

// Stand-ins for the results' two popups, which the screens build.
struct BonusSeen : StageBonusPopupBase {
  std::vector<std::string> titles;
  bool PopupInitialize(const void* data) override {
    // The data arrives as an untyped pointer, so this cast has to match what the stage passes: a
    // std::string. Titles are kept in the order the popups open.
    titles.push_back(*static_cast<const std::string*>(data));
    return true;
  }
  void IsFreeAdBonus(bool) override {}
  void SetBonusCountText(int) override {}
};
struct ClearSeen : StageClearPopupBase {
  int opened = 0, toList = 0;
  // The comma counts the opening and then answers true, which reports success.
  bool PopupInitialize(const void*) override { return ++opened, true; }
  void OnGoToListButton() override { ++toList; }
};

// Builds the stage scene anew for each test: a headless host, fonts, touch input, popups and
// templates, then the in-game root. Popups and templates are registered before the root is built,
// so that anything made by template name can be found. The helpers below play a stage, step frames
// and move pieces through the same pointer input a player uses.
struct StageTest : testing::Test {
  std::unique_ptr<Host> host;
  GameManager* g = nullptr;
  void SetUp() override {
    DeviceFacts::reachable = false;
    std::string error;
    HostConfig config;
    config.headless = true;
    host = Host::Open(config, &error);
    ASSERT_TRUE(host) << error;
    InitFonts();
    auto input = std::make_unique<GameObject>("TouchInput");
    input->KeepAcrossScenes();
    Engine::Get().AdoptRoot(std::move(input))->AddComponent<TouchInput>();
    RegisterCommonPopups();
    RegisterStageTemplates();
    // A bare object is enough for the background's hexagons, as these tests never look at them.
    Engine::Get().RegisterTemplate("Prefabs/BackgroundHexa",
                                   [] { return std::make_unique<GameObject>("Hexa"); });
    g = BuildInGameRoot(MakeUiRoot("UI Root"))->GetComponent<GameManager>();
  }
  void TearDown() override { Engine::Get().Quit(); }
  // Takes a chapter's id and a stage index counted from 0. Loading spreads over frames:
  // m_isMapLoading is set after SceneInit and must be clear three frames later. A failed ASSERT in
  // here ends this helper, not the test that called it.
  void Play(int chapterId, int stageIndex) {
    GameInfo::ChooseNormalStage(*ChapterList::GetChapter(chapterId), stageIndex);
    g->SceneInit();
    Frames(3);
    ASSERT_FALSE(g->m_isMapLoading);
  }
  // Sets the clocks by hand to 1/60 second a frame, so 30 frames are half a second of stage time
  // however fast the machine is. Input::EndFrame closes each frame's input, so one press is not
  // taken for several.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Time::deltaTime = Time::unscaledDeltaTime = 1.f / 60;
      Time::time += 1.0 / 60, Time::realtime += 1.0 / 60;
      Engine::Get().Frame();
      Input::EndFrame();
    }
  }
  // Each piece has two controllers: this one shows it in the tray, and the one Piece returns is
  // dragged and placed. Null if the stage has no such id; the tests dereference the result
  // directly, so they pass ids from the map's own list.
  BlockController* Tray(int id) {
    for (int i = 0; i < int(GameInfo::CurrentMapData->GetPieceIdList().size()); ++i)
      if (auto* c = g->m_fieldPieceControllerPool->GetDirectComponent<BlockController>(i); c->Id() == id)
        return c;
    return nullptr;
  }
  BlockController* Piece(int id) {
    // Goes through the whole pool, inactive objects included, because a piece that flew back is
    // switched off and a test still asks for it.
    for (int i = 0; i < g->m_pieceControllerPool->Count(); ++i)
      if (auto* c = g->m_pieceControllerPool->GetDirectComponent<BlockController>(i); c->Id() == id) return c;
    return nullptr;
  }
  // Works out a cell's world position from the grid's own numbers instead of asking the stage, so
  // a drop also checks the layout. The 1 in the vector makes the matrix apply the board's position
  // as well as its scale.
  Vec3 Cell(int x, int y) {
    const MapData& map = *GameInfo::CurrentMapData;
    const float px = (float(x) - map.MapCenterX()) * 67.5f;
    const float py = (float(y) - map.MapCenterY()) * -76.f - (x % 2 ? 38.f : 0.f);
    return Vec3(g->m_MapControllerParent->WorldMatrix() * glm::vec4(px, py, 0, 1));
  }
  // Drags a piece from the tray so that its first block comes to rest over a world point; answers where the
  // piece ended (its holder).
  GameObject* Drop(int id, Vec3 target) {
    const Vec2 start = Screen::WorldToScreen(Tray(id)->ActiveBlocks().front()->gameObject()->WorldPosition());
    Input::PointerMove(0, start);
    Input::PointerDown(0, start);
    Frames(1);
    // Measured after the press, because the picked-up piece need not sit where its tray picture
    // did. The pointer then travels the gap between block and target: a block at (300, 500) and a
    // target at (340, 420) move it by (40, -80) from the start.
    const Vec2 from = Screen::WorldToScreen(Piece(id)->ActiveBlocks().front()->gameObject()->WorldPosition());
    const Vec2 end = start + (Screen::WorldToScreen(target) - from);
    // Ten steps with a frame each make it a drag rather than a jump; the last step lands exactly
    // on the end point.
    for (int i = 1; i <= 10; ++i) {
      Input::PointerMove(0, start + (end - start) * (float(i) / 10));
      Frames(1);
    }
    Input::PointerUp(0, end);
    Frames(1);
    // The parent tells the outcome one frame after the release: m_MovedPieceControllParent for a
    // piece that was placed, m_PieceListParent for one sent back.
    return Piece(id)->gameObject()->parent();
  }
  // Must name the same block as ActiveBlocks().front() in Drop, or the piece would be laid down
  // shifted.
  const PositionData& First(int id) {
    return GameInfo::CurrentMapData->GetPieceInfo(id)->PositionList().front();
  }
};

TEST_F(StageTest, BlocksStandOnTheHexGridOfTheirController) {
  Play(1, 0);
  auto* board = g->m_MapControllerParent->Child(0)->GetComponent<BlockController>();
  board->MakeAllBlocksInactive();
  // With the centre at (3, 2.5), column 0 gives (0 - 3) * 67.5 = -202.5 and row 0 gives (0 - 2.5)
  // * -76 = 190. Column 1 is odd and stands 38 lower, at 152.
  HexaBlock* a = board->CreateBlockAt(0, 0, 3, 2.5f, 12);
  HexaBlock* b = board->CreateBlockAt(1, 0, 3, 2.5f, 12);
  EXPECT_EQ(a->gameObject()->localPosition(), Vec3(-202.5f, 190, 0));
  EXPECT_EQ(b->gameObject()->localPosition(), Vec3(-135, 152, 0)) << "odd columns stand half a row lower";
  BlockController* tray = Tray(GameInfo::CurrentMapData->GetPieceIdList().front());
  tray->MakeAllBlocksInactive();
  // The tray's grid is smaller: x is (1 - 2) * 22.5 = -22.5. Row 1 lies half a row of 12.99 above
  // the centre, and the odd column takes the same 12.99 off again, leaving 0.
  HexaBlock* t = tray->CreateBlockAt(1, 1, 2, 1.5f, -1);
  EXPECT_NEAR(t->gameObject()->localPosition().x, -22.5f, 1e-4);
  EXPECT_NEAR(t->gameObject()->localPosition().y, 0, 1e-4);
  StageBlockEvents().blockSkin = [] { return 5; };
  // The name ends in the block type plus one: type 0 gives _1, and type 8 below gives _9.
  EXPECT_EQ(a->TypeToSpriteName(0).second, "block_8_1");
  StageBlockEvents().blockSkin = [] { return 77; };  // a skin out of range reads 0
  EXPECT_EQ(a->TypeToSpriteName(8).second, "block_1_9");
  // The colour shown for 10 may differ from call to call, so the range of 1 to 8 is checked over
  // twenty calls.
  for (int i = 0; i < 20; ++i) {
    board->ChangeColor(10);
    const int shown = board->ActiveBlocks().front()->CurrentColor();
    EXPECT_GE(shown, 1);
    EXPECT_LE(shown, 8);
  }
}

TEST_F(StageTest, APieceDroppedOnItsPlaceStaysAndOneDroppedAsideFliesBack) {
  Play(1, 0);
  const std::vector<int> ids = GameInfo::CurrentMapData->GetPieceIdList();
  const int id = ids.front();
  // The target lies 0.3 world units to the right of and above the piece's own cell.
  EXPECT_EQ(Drop(id, Cell(First(id).x(), First(id).y()) + Vec3(0.3f, 0.3f, 0)), g->m_PieceListParent)
      << "away from the board it flies back";
  // Half a second lets the flight home finish. Then the dragged piece is hidden, the tray shows it
  // as available again, and the same piece can be picked up once more.
  Frames(30);
  EXPECT_FALSE(Piece(id)->gameObject()->activeSelf());
  EXPECT_EQ(Tray(id)->CurrentType(), Type::BottomListBlock_Enable);
  EXPECT_EQ(Drop(id, Cell(First(id).x(), First(id).y())), g->m_MovedPieceControllParent);
  EXPECT_EQ(Tray(id)->CurrentType(), Type::BottomListBlock_Disable);
  // A second piece onto the cells the first one took does not fit.
  const int other = ids[1];
  EXPECT_EQ(Drop(other, Cell(First(id).x(), First(id).y())), g->m_PieceListParent);
}

TEST_F(StageTest, CoveringTheBoardStartsTheClearWithTheDecoyStillInTheTray) {
  // A stage with a decoy: the catalogue's late chapters have them.
  int chapter = -1, index = -1;
  for (int id : ChapterList::GetChapterIdList()) {
    // Runs until the first match: the test on chapter ends this loop, and the break below ends the
    // outer one.
    for (int i = 0; i < 80 && chapter < 0; ++i) {
      // Choosing a stage sets the base data and stage number that MapCreator reads next. The
      // search builds maps without touching the scene; Play chooses the found stage again and
      // loads it.
      GameInfo::ChooseNormalStage(*ChapterList::GetChapter(id), i);
      MapCreator creator;
      if (creator.CreateMapByData(*GameInfo::CurrentBaseData, GameInfo::CurrentStageNum).HasFakePiece())
        chapter = id, index = i;
    }
    if (chapter >= 0) break;
  }
  ASSERT_GE(chapter, 0);
  Play(chapter, index);
  const MapData& map = *GameInfo::CurrentMapData;
  for (int id : map.GetPieceIdList()) {
    // The decoy has no place on the board, so the board is complete without it.
    if (id == map.FakePieceId()) continue;
    ASSERT_EQ(Drop(id, Cell(First(id).x(), First(id).y())), g->m_MovedPieceControllParent) << "piece " << id;
  }
  EXPECT_TRUE(g->m_alreadyShownGameEndCheck);
  // Touch is locked as soon as the board is covered, so no piece can be lifted while the clear
  // runs.
  EXPECT_FALSE(g->m_canTouchBlock);
  EXPECT_EQ(Tray(map.FakePieceId())->CurrentType(), Type::BottomListBlock_Enable);
}

TEST_F(StageTest, APressBetweenPiecesTakesTheNearestOneStillInTheTray) {
  Play(1, 0);
  const int id = GameInfo::CurrentMapData->GetPieceIdList().front();
  // The press lands 30 / 640, about 0.047 world units, above the centre of a block, so the touch
  // aid has to settle on the nearest piece.
  const Vec3 near = Tray(id)->ActiveBlocks().front()->gameObject()->WorldPosition() + Vec3(0, 30.f / 640, 0);
  Input::PointerMove(0, Screen::WorldToScreen(near));
  Input::PointerDown(0, Screen::WorldToScreen(near));
  Frames(1);
  EXPECT_EQ(g->m_movePieceId, id);
  Input::PointerUp(0, Screen::WorldToScreen(near));
  Frames(1);
  EXPECT_EQ(g->m_movePieceId, -1) << "the release reached the piece that was taken";
}

TEST_F(StageTest, TheCountdownLosesOneTierAFrameAndAHintShowsWhereAPieceBelongs) {
  Play(1, 0);
  const auto* timer = StageTimerDataList::GetTimerData("Class_Basic");
  ASSERT_TRUE(timer);
  const int ticks = int(timer->m_TimeCount.size());
  // gaugeidx counts down from the last tick's index.
  EXPECT_EQ(g->gaugeidx, ticks - 1);
  const float x0 = g->m_TimerTickParent->Child(0)->localPosition().x;
  // Ticks are spread along the gauge by their share of the full time: a tick at half the time
  // stands at 0.5 * 197.5 - 82.5 = 16.25.
  EXPECT_NEAR(x0, float(timer->m_TimeCount[0]) / float(timer->m_MaxTime) * 197.5f - 82.5f, 1e-3);
  // One long frame past every tick: one tier goes in that frame, the next in the following one.
  Time::deltaTime = float(timer->m_MaxTime) - 0.5f;
  Time::time += Time::deltaTime;
  Engine::Get().Frame();
  EXPECT_EQ(g->gaugeidx, ticks - 2);
  Frames(1);
  // The index stops at 0: with three ticks it goes 2, 1, 0, and with two it goes 1, 0, 0.
  EXPECT_EQ(g->gaugeidx, ticks - 3 < 0 ? 0 : ticks - 3);
  Net_ST::I().INVEN_HINT = 1;
  const size_t before = g->m_hintList.size();
  // One hint leaves the inventory, one entry leaves the stage's list and one marker appears on the
  // board.
  g->GetHint();
  EXPECT_EQ(Net_ST::I().INVEN_HINT, 0);
  EXPECT_EQ(g->m_hintList.size(), before - 1);
  EXPECT_EQ(g->m_hintControllerPool->ActiveCount(), 1);
  g->GetHint();  // none left: nothing is spent
  EXPECT_EQ(Net_ST::I().INVEN_HINT, 0);
  EXPECT_EQ(g->m_hintList.size(), before - 1);
  // Once the stage has no hint left to show, the hint button turns grey.
  const Widget* look = g->m_HintButton->GetComponent<Button>()->tint;
  EXPECT_EQ(look->color, Color::White());
  // The loop below ends only because every call takes an entry off the list, which needs hints in
  // stock. With none left GetHint changes nothing and the loop would never finish.
  Net_ST::I().INVEN_HINT = 100;
  while (!g->m_hintList.empty()) g->GetHint();
  EXPECT_EQ(look->color, Color::Gray());
}

TEST_F(StageTest, AFirstClearOfAGiftStageWithADecoyGrantsBothBonusesThenTheResultsAndTheBackKeyAnswersEach) {
  int chapter = -1, index = -1;
  for (int id : ChapterList::GetChapterIdList()) {
    const ChapterList::Chapter& c = *ChapterList::GetChapter(id);
    // Looks at every sixteenth stage, at index 15, 31, 47 and so on, which are stage numbers 16,
    // 32 and 48. A chapter's last stage is left out.
    for (int i = 15; i + 1 < c.AllStageCount() && chapter < 0; i += 16) {
      GameInfo::ChooseNormalStage(c, i);
      MapCreator creator;
      if (creator.CreateMapByData(*GameInfo::CurrentBaseData, GameInfo::CurrentStageNum).HasFakePiece())
        chapter = id, index = i;
    }
    if (chapter >= 0) break;
  }
  ASSERT_GE(chapter, 0);
  auto* bonus = g->StageBonusPopupObject->AddComponent<BonusSeen>();
  auto* results = g->GameClearPopupTempObject->AddComponent<ClearSeen>();
  Play(chapter, index);
  const int hints = Net_ST::I().INVEN_HINT;
  const MapData& map = *GameInfo::CurrentMapData;
  for (int id : map.GetPieceIdList())
    if (id != map.FakePieceId())
      ASSERT_EQ(Drop(id, Cell(First(id).x(), First(id).y())), g->m_MovedPieceControllParent);
  // Waits up to 300 frames, five seconds of stage time, for a bonus to open, then closes it by the
  // back key or, as a close button would, by hiding it and calling its callback. Either way the
  // stage must move on by itself within the next frames.
  const auto closeBonus = [&](bool byBackKey) {
    for (int i = 0; i < 300 && !g->StageBonusPopupObject->activeSelf(); ++i) Frames(1);
    ASSERT_TRUE(g->StageBonusPopupObject->activeSelf());
    EXPECT_EQ(results->opened, 0) << "the results wait for the bonuses";
    if (byBackKey) {
      g->OnBackKeyClicked();
    } else {
      g->StageBonusPopupObject->SetActive(false);
      bonus->Callback_OnClose();
    }
    Frames(3);
  };
  // The two closings take the two different ways, so both are shown to lead on to the next popup.
  closeBonus(true);
  closeBonus(false);
  EXPECT_EQ(bonus->titles, (std::vector<std::string>{"Gift Stage Bonus!", "Fake Block Bonus!"}));
  // One hint for each of the two bonuses.
  EXPECT_EQ(Net_ST::I().INVEN_HINT, hints + 2);
  EXPECT_EQ(results->opened, 1);
  EXPECT_TRUE(g->GameClearPopupTempObject->activeSelf());
  g->OnBackKeyClicked();
  EXPECT_EQ(results->toList, 1) << "the back key on the results goes to the list";
}

TEST(ClearGrade, MoreThanEachShareOfTheTimeLeftEarnsItsGrade) {
  // The limits are strict: exactly 50 earns 4 and exactly 40 earns 3. Any time left at all earns
  // at least 2, while zero and below give 1.
  const std::pair<float, int> cases[] = {{100, 5}, {50.01f, 5}, {50, 4}, {40.5f, 4}, {40, 3},
                                         {30, 2},  {0.1f, 2},   {0, 1},  {-3, 1}};
  for (const auto& [percent, grade] : cases) EXPECT_EQ(GameManager::ClearGrade(percent), grade) << percent;
}

TEST_F(StageTest, TheSettingsPopupHoldsTheCountdownUntilItIsGone) {
  Engine::Get().RegisterTemplate(g->m_SettingPopupTemplate, [] {
    // The name has to match the Find below, which looks the popup up under the popup parent.
    auto o = std::make_unique<GameObject>("Settings");
    o->AddComponent<Panel>();
    return o;
  });
  Play(1, 0);
  g->OpenSetupPopup();
  GameObject* popup = g->m_PopupParent->Find("Settings");
  ASSERT_TRUE(popup);
  // Taken with the popup already open. A running countdown would lose half a second over the next
  // 30 frames.
  const float held = GameManager::NowTime();
  Frames(30);
  EXPECT_EQ(GameManager::NowTime(), held);
  // Nothing tells the stage that the popup was closed; it has to notice that the object is gone
  // and let the countdown go on.
  popup->Destroy();
  Frames(3);
  EXPECT_FALSE(g->m_isStopped);
  EXPECT_LT(GameManager::NowTime(), held);
}

TEST_F(StageTest, AnErrorWhileTheStageLoadsOffersToQuitAndOneAfterwardsDoesNot) {
  // Kept in scope for the whole test, as both logged errors are intended.
  ExpectExceptions expected;
  // Passes true to find inactive popups too, so a hidden one would not escape the count.
  const auto okPopups = [&] {
    std::vector<ScriptPopupOk*> found;
    g->m_PopupParent->GetComponentsInChildren<ScriptPopupOk>(found, true);
    return found.size();
  };
  const std::string spoken = CurrentLanguage();
  // The text table is told through SetLang_X after each change of language, here and again when
  // the old one is put back.
  CurrentLanguage() = "en";
  STM::I().SetLang_X(-1);
  GameInfo::ChooseNormalStage(*ChapterList::GetChapter(1), 0);
  // Calls SceneInit without Play, because Play runs the frames that finish the loading, and the
  // first error has to arrive before that.
  g->SceneInit();
  ASSERT_TRUE(g->m_isMapLoading);
  LogException("the board could not be laid out");
  // The popup is there without a frame in between, so it is made within the LogException call.
  EXPECT_EQ(okPopups(), 1u);
  // The popup speaks the player's language: its title and text have their rows in the text table.
  std::vector<Label*> labels;
  g->m_PopupParent->GetComponentsInChildren<Label>(labels, true);
  std::set<std::string> texts;
  for (Label* l : labels) texts.insert(l->text());
  // Looks for the two texts among all labels, since the popup may carry others, such as its
  // button's.
  EXPECT_TRUE(texts.count("Error") && texts.count("An error occurred. Game will quit."))
      << testing::PrintToString(texts);
  CurrentLanguage() = spoken;
  STM::I().SetLang_X(-1);
  Frames(3);
  ASSERT_FALSE(g->m_isMapLoading);
  LogException("a later error");
  Frames(1);
  // Still the one popup from the first error, so the later one added none.
  EXPECT_EQ(okPopups(), 1u);
}

}  // namespace
}  // namespace sixfold
