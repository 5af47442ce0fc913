/*
 * Takes a puzzle stage from its chosen data into play. SceneInit starts LoadMap, which builds the
 * map behind a cover, fills the pools of pieces and tray pieces, readies the hints, sets up the
 * title and countdown and hooks the input events. From then on Update follows the drag and the
 * idle time, SetTimer counts down as a task of its own, and GetHint spends hint items. A piece id
 * leads through one shared dictionary to the same index in the piece and tray pools, and -1 in
 * m_movePieceId means that nothing is being dragged.
 */
#include "core/stage/game_manager.h"

#include <algorithm>
#include <cmath>

#include "base/fresh_state.h"
#include "base/language.h"
#include "base/log.h"
#include "base/settings_store.h"
#include "base/text.h"
#include "core/model/game_info.h"
#include "core/model/map_creator.h"
#include "core/model/stage_timer.h"
#include "core/records/achievements.h"
#include "core/records/player_info.h"
#include "core/stage/background.h"
#include "core/stage/clock_tick.h"
#include "core/stage/stage_hooks.h"
#include "core/stage/stage_layout.h"
#include "core/stage/stage_popups.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/random_source.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "net/client/net_st.h"
#include "ui/hub/eyecatch.h"
#include "ui/hub/input_events.h"
#include "ui/hub/stm.h"
#include "ui/sound/sound_manager.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"
#include "widgets/widget.h"

namespace sixfold {

// The lambda runs for its side effect, handing the two statics to KeepInitialValues; the bool
// carries no information. As a member's initialiser it can name the class's statics directly.
const bool GameManager::s_fresh = [] {
  KeepInitialValues(m_GameManager, m_nowTime);
  return true;
}();

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(StageHooks::switchToSelection, StageHooks::showShopPopup, StageHooks::switchToMainMenu,
                    StageHooks::showRewardVideo, StageHooks::showRewardPopup, StageHooks::isSceneSwitching,
                    StageHooks::isStageShown);
  return true;
}();
}  // namespace

namespace {

using Type = BlockController::ControllerType;
constexpr int kBlockedCell = -2;
constexpr int kBlockedColour = 13, kEmptyColour = 12;

bool Japanese() { return CurrentLanguage() == "ja"; }

}  // namespace

// --- entry and loading

void GameManager::Awake() {
  m_GameManager = this;
  // A provisional value: Start reads the setting again and turns a missing or zero one into 900.
  m_fWaitt = SettingsStore::Current().GetFloat("gifttime", kGiftBoxSeconds);
}

void GameManager::OnDestroy() {
  RemoveLogObserver(m_logObserver);
  // Another manager may have put itself here in its own Awake, so the pointer is cleared only
  // while it still names this one.
  if (m_GameManager == this) m_GameManager = nullptr;
}

void GameManager::OnLoadingError(std::string_view text) {
  // The cover goes first so that it cannot hide the popup. It is held weakly because it may
  // already be gone.
  if (GameObject* cover = m_eyecatch.Get()) cover->Destroy();
  SaveValues({{"cs_msg", "ER: " + std::string(text) + " / "}});
  STM::I().PopupOk(this, m_PopupParent, STM::I().Trans("오류"),
                   STM::I().Trans("오류가 발생했습니다. 게임을 종료합니다."),
                   [] { Engine::Get().RequestQuit(); });
}

// An error while a stage loads leaves the player stuck: tell them and let them quit. The first stage's
// entry comes before the first frame, so the entry watches too.
void GameManager::WatchLoadingErrors() {
  // Both Start and SceneInit call this; a non-zero id means the observer is in place, so the
  // second call adds no duplicate.
  if (m_logObserver != 0) return;
  m_logObserver = AddLogObserver([weak = Weak<GameManager>(this)](LogLevel level, std::string_view text) {
    // Only exceptions logged between the start and the end of LoadMap count. Whoever logs them,
    // they bring up the quit popup during that time, and the weak reference turns the observer
    // idle once the manager is gone.
    if (GameManager* g = weak.Get(); g && level == LogLevel::Exception && g->m_isMapLoading)
      g->OnLoadingError(text);
  });
}

void GameManager::Start() {
  m_GameManager = this;
  WatchLoadingErrors();
  m_fWaitt = SettingsStore::Current().GetFloat("gifttime", 0);
  if (m_fWaitt == 0) m_fWaitt = 900;
  if (LoadingObjectTemp)
    if (GameObject* text = LoadingObjectTemp->FindDeep("Text"))
      if (auto* label = text->GetComponent<Label>()) label->SetText(STM::I().Trans("불러오는 중..."));
  // The handlers are matched to the fields of BlockEvents by position. The first four share one
  // type, so swapping two of them would still compile and silently cross the events.
  StageBlockEvents() = {[this](int id) { OnFieldBlockDown(id); }, [this](int id) { OnFieldBlockUp(id); },
                        [this](int id) { OnPieceMoveStart(id); }, [this](int id) { OnPieceMoveEnd(id); },
                        [this] { OnBlockFieldClicked(); },        [] { return Net_ST::I().INVEN_SELECT; }};
}

void GameManager::SaveValues(std::vector<std::pair<std::string, std::string>> values,
                             std::function<void()> done) {
  // Shared ownership lets the values live on in the save task after this call returns. A key
  // listed twice keeps its later value.
  auto data = std::make_shared<ValueMap>();
  for (auto& [key, value] : values) (*data)[key] = value;
  StartTask(Net_ST::I().OFF_Save(data, std::move(done), false));
}

void GameManager::SceneInit() {
  WatchLoadingErrors();
  if (GameClearPopupTempObject) GameClearPopupTempObject->SetActive(false);
  if (m_clearfeedback && m_clearfeedback->gameObject()->activeSelf()) {
    // The tweens are rewound before the object is hidden, so the next showing starts from the
    // beginning and not from where this one stopped.
    if (m_clearfeedbackScale)
      m_clearfeedbackScale->SetEnabled(true), m_clearfeedbackScale->ResetToBeginning();
    if (m_clearfeedbackPosition)
      m_clearfeedbackPosition->SetEnabled(true), m_clearfeedbackPosition->ResetToBeginning();
    m_clearfeedback->gameObject()->SetActive(false);
  }
  // The stage must have been chosen before this call; without it nothing is loaded and the current
  // stage stays as it is.
  if (!GameInfo::CurrentBaseData) {
    LogError("GameInfo is Null.");
    return;
  }
  if (GameInfo::CurrentPlayGameType == GameInfo::GamePlayType::NormalGame) {
    // Only normal games are counted. A stored 41 becomes 42 under both keys, a missing entry
    // counts as 0 and becomes 1, and text that is no number leaves both untouched.
    if (const auto count = ParseInt(Net_ST::I().LOADTEXT("PLAYCOUNT", "0"))) {
      const int n = *count + 1;
      SaveValues({{"death_stage", std::to_string(n)}});
      Net_ST::I().SAVETEXT("PLAYCOUNT", std::to_string(n));
    }
  }
  StartTask(LoadMap(true));
  m_fdt = 0;
}

Task GameManager::LoadMap(bool showEyecatch) {
  // Opens the window in which WatchLoadingErrors reports exceptions; the last line of this task
  // closes it. The drag is ended next, before CurrentMapData is replaced, so it ends against the
  // map it began on.
  m_isMapLoading = true;
  if (m_movePieceId != -1) OnPieceMoveEnd(m_movePieceId);  // a drag never outlives its stage
  EyeCatchPopup* cover = nullptr;
  if (showEyecatch && m_PopupParent) {
    GameObject* o = STM::I().PopupEyecatch(m_PopupParent, false, std::function<void()>());
    m_eyecatch = Weak<GameObject>(o);
    cover = o ? o->GetComponent<EyeCatchPopup>() : nullptr;
    // The cover stays paused while the map is built and for the frame after that.
    if (cover) cover->SetPause(true);
  }
  const ChapterList::Chapter* chapter = GameInfo::CurrentBaseData->m_ParentChapter;
  static const char* kClassNames[] = {"Basic", "Difficult", "Expert", "Challenge"};
  const int cls = int(chapter->m_ChapterClass);
  // Leaves a trace of the stage being loaded, such as mp:12/Difficult/5 for chapter 12, class 1,
  // stage 5. A class outside 0 to 3 is written as None.
  SaveValues({{"cs_msg", "mp:" + std::to_string(chapter->m_Id) + "/" +
                             (cls >= 0 && cls < 4 ? kClassNames[cls] : "None") + "/" +
                             std::to_string(GameInfo::CurrentStageNum)}});
  MapCreator creator;
  GameInfo::CurrentMapData = std::make_shared<MapData>(
      creator.CreateMapByData(*GameInfo::CurrentBaseData, GameInfo::CurrentStageNum));
  co_await WaitFrame{};
  // The cover may have been destroyed during the awaited frame, as OnLoadingError does, so the
  // weak reference is asked again before the raw pointer is used.
  if (cover && m_eyecatch.Get()) cover->SetPause(false);
  // Must precede InitializeUI, which colours the hint button by the hint list filled here.
  InitializeGameManager();
  InitializeUI();
  GlobalInputManager& input = GlobalInputManager::Get();
  // LoadMap runs for each stage, so the old handlers are dropped first; otherwise one press of the
  // back key would be handled once per stage loaded.
  input.BackKeyEvent.RemoveAll();
  input.BackKeyEvent.Add([weak = Weak<GameManager>(this)] {
    if (GameManager* g = weak.Get()) g->OnBackKeyClicked();
  });
  input.AppResumeEvent.RemoveAll();
  input.AppResumeEvent.Add([weak = Weak<GameManager>(this)] {
    if (GameManager* g = weak.Get()) g->OnAppPause();
  });
  m_isMapLoading = false;
}

BlockController* GameManager::PieceController(int pieceId) {
  // The dictionary holds a pool index, not a controller. Callers must expect null, both for an
  // unknown id and before the first stage has made the pool.
  const auto it = m_pieceIdControllerMappingDic.find(pieceId);
  if (it == m_pieceIdControllerMappingDic.end() || !m_pieceControllerPool) return nullptr;
  return m_pieceControllerPool->GetDirectComponent<BlockController>(it->second);
}

BlockController* GameManager::TrayController(int pieceId) {
  // The piece index serves here too, because InitializeGameManager fills both pools in the same
  // order.
  const auto it = m_pieceIdControllerMappingDic.find(pieceId);
  if (it == m_pieceIdControllerMappingDic.end() || !m_fieldPieceControllerPool) return nullptr;
  return m_fieldPieceControllerPool->GetDirectComponent<BlockController>(it->second);
}

int GameManager::PieceCount() const {
  return GameInfo::CurrentMapData ? int(GameInfo::CurrentMapData->GetPieceIdList().size()) : 0;
}

void GameManager::InitializeGameManager() {
  const MapData& map = *GameInfo::CurrentMapData;
  // Lets Update count the idle time that leads to the button cues.
  GlobalInputManager::Get().AppPauseCheck = true;
  // The board.
  if (!m_mapController) {
    GameObject* o = Engine::Get().InstantiateUnder(kBlockControllerTemplate, m_MapControllerParent);
    m_mapController = o->GetComponent<BlockController>();
  }
  m_mapController->MakeAllBlocksInactive();
  m_mapController->InitializeController(kMapBlockTemplate, Type::Map, -1);
  // Ids number the existing cells only, column by column. A column holding 0, 5, -2 gives no
  // block, then id 0 in the empty colour, then id 1 in the blocked colour.
  int blockId = 0;
  for (int x = 0; x < map.MapWidth(); ++x)
    for (int y = 0; y < map.MapHeight(); ++y) {
      const int value = map.GetAt(x, y);
      if (value == 0) continue;
      HexaBlock* b = m_mapController->CreateBlockAt(x, y, map.MapCenterX(), map.MapCenterY(),
                                                    value == kBlockedCell ? kBlockedColour : kEmptyColour);
      if (auto* cell = dynamic_cast<MapBlock*>(b)) cell->SetBlockId(blockId++), cell->SetTargetBlockImg(-2);
    }
  // The pieces: shown only while dragged or placed.
  const auto makePool = [](std::unique_ptr<SceneObjectPool>& pool, GameObject* holder) {
    // The first stage creates a pool; later stages switch its objects off and set them up anew, so
    // anything a controller keeps from the last stage has to be reset below.
    if (!pool) {
      pool = std::make_unique<SceneObjectPool>();
      pool->Initialize(kBlockControllerTemplate, holder);
    } else {
      pool->DisableAllObjects();
    }
  };
  makePool(m_pieceControllerPool, m_PieceListParent);
  // Ids belong to one map, so entries of the previous stage must not survive into this one.
  m_pieceIdControllerMappingDic.clear();
  m_pieceOrignalParent.clear();
  const std::vector<int> ids = map.GetPieceIdList();
  for (size_t i = 0; i < ids.size(); ++i) {
    const PieceData* piece = map.GetPieceInfo(ids[i]);
    GameObject* o = m_pieceControllerPool->Get(int(i));
    o->SetActive(true);
    auto* c = o->GetComponent<BlockController>();
    c->InitializeController(kPieceBlockTemplate, Type::NormalBlock, piece->PieceColor());
    c->SetId(ids[i]);
    // A reused controller may still have the parent, scale and rotation it was left with.
    o->SetParent(m_PieceListParent);
    o->SetLocalScale({1, 1, 1});
    o->SetLocalRotation(0);
    m_pieceOrignalParent.push_back(m_PieceListParent);
    m_pieceIdControllerMappingDic[ids[i]] = int(i);
    // Blocks are placed around the piece's own centre, unlike those of a hint, which use the
    // centre of the board.
    for (const PositionData& p : piece->PositionList())
      c->CreateBlockAt(p.x(), p.y(), float(p.GetNormalizeValueX()), float(p.GetNormalizeValueY()), -1);
    c->Normal_StopBlockPop();
    c->Normal_ShowOutLine(false);
  }
  // The pieces were active only while being set up. Switched off, they can still be reached by
  // index, as the collider loop further down does.
  m_pieceControllerPool->DisableAllObjects();
  // The tray: every tray controller shares one origin, so each piece shows at its packed place.
  makePool(m_fieldPieceControllerPool, m_PieceFieldParent);
  // Needs the dictionary filled by the piece loop above; taking the index from it is what keeps
  // the two pools aligned.
  for (int id : ids) {
    GameObject* o = m_fieldPieceControllerPool->Get(m_pieceIdControllerMappingDic[id]);
    o->SetActive(true);
    auto* c = o->GetComponent<BlockController>();
    c->InitializeController(kFieldBlockTemplate, Type::BottomListBlock_Enable,
                            map.GetPieceInfo(id)->PieceColor());
    c->SetId(id);
    c->SetIsClicked(false);
  }
  // Each tray cell holds a piece id, and values below 1 are skipped. All blocks are laid around
  // the centre of the whole tray: a 10 by 6 tray uses 5 and 3.
  for (int x = 0; x < map.TrayWidth(); ++x)
    for (int y = 0; y < map.TrayHeight(); ++y)
      if (const int id = map.TrayAt(x, y); id >= 1)
        if (BlockController* c = TrayController(id))
          c->CreateBlockAt(x, y, float(map.TrayWidth()) * 0.5f, float(map.TrayHeight()) * 0.5f, -1);
  // Measures the tray blocks, so it can only run once they have been created.
  FitTrayToPanel();
  // Hints: every real piece once.
  makePool(m_hintControllerPool, m_HintControllParent);
  m_hintList = ids;
  // The fake piece is taken out so that no hint can be spent on it.
  if (map.HasFakePiece()) std::erase(m_hintList, map.FakePieceId());
  // Goes through the whole pool, including controllers beyond this stage's piece count, and clears
  // the flags a former stage left.
  for (GameObject* o : m_pieceControllerPool->Objects())
    if (auto* c = o->GetComponent<BlockController>()) c->SetIsCanMove(true), c->SetIsClicked(false);
  // Scale: 7 x 7 keeps 1; every further column or row in the smaller dimension shrinks the board by 0.075.
  const int m = std::min(map.MapWidth() - 7, map.MapHeight() - 7);
  // A 9 by 10 board has m = 2 and gets 1 - 0.15 = 0.85. A 6 by 8 board has m = -1 and grows to
  // 1.075.
  m_mapScale = 1 + float(m) * -0.5f * 0.14999998f;
  m_MapControllerParent->SetLocalScale({m_mapScale, m_mapScale, 1});
  // Hints take the board's scale so that they lie exactly over its cells.
  m_HintControllParent->SetLocalScale({m_mapScale, m_mapScale, 1});
  m_MovedPieceControllParent->SetLocalScale({1, 1, 1});
  m_mapController->SetColliderScale(m_mapScale);
  for (int i = 0; i < int(ids.size()); ++i)
    if (auto* c = m_pieceControllerPool->GetDirectComponent<BlockController>(i))
      c->SetColliderScale(m_mapScale);
  m_canTouchBlock = true;
  m_alreadyShownGameEndCheck = false;
  // No drag and no remembered target cells carry over into the new stage.
  m_lastTargetMapBlockList.reset();
  m_movePieceId = -1;
  m_fdt = 0;
}

void GameManager::FitTrayToPanel() {
  // Grows a rectangle around all active tray blocks and lets FitTray turn it into a scale and
  // position for their holder. The blocks' local positions can be compared directly because the
  // tray controllers share one origin.
  Rect content{0, 0, 0, 0};
  bool any = false;
  for (int id : GameInfo::CurrentMapData->GetPieceIdList())
    if (BlockController* c = TrayController(id))
      for (HexaBlock* b : c->ActiveBlocks()) {
        const Vec3 p = b->gameObject()->localPosition();
        const Vec2 half = stage_layout::kTrayBlockHalf;
        const Rect r{p.x - half.x, p.y - half.y, half.x * 2, half.y * 2};
        // The first block replaces the zero rectangle instead of joining it. Blocks spanning 80 to
        // 160 would otherwise be measured from 0 and come out twice as wide.
        if (!any) content = r, any = true;
        const float x0 = std::min(content.x, r.x), y0 = std::min(content.y, r.y);
        const float x1 = std::max(content.x + content.w, r.x + r.w),
                    y1 = std::max(content.y + content.h, r.y + r.h);
        content = {x0, y0, x1 - x0, y1 - y0};
      }
  const stage_layout::TrayPlacement fit = stage_layout::FitTray(content);
  m_PieceFieldParent->SetLocalScale({fit.scale, fit.scale, 1});
  m_PieceFieldParent->SetLocalPosition(fit.position.x, fit.position.y);
}

void GameManager::SetTitleNormal(const std::string& text) {
  // Only digits and hyphens stay, so "Forest 2 - 15" becomes "2-15". The bytes of multi-byte
  // characters match neither test and drop out whole.
  std::string kept;
  for (char c : text)
    if ((c >= '0' && c <= '9') || c == '-') kept += c;
  if (maplabelback) maplabelback->SetActive(true);
  if (maplabelback_spec) maplabelback_spec->SetActive(false);
  if (maplabelsprite) {
    const int cls = int(GameInfo::CurrentBaseData->m_ParentChapter->m_ChapterClass);
    maplabelsprite->gameObject()->SetActive(true);
    // Classes count from 0 but the sprites from 1, so class 0 shows text_difficulty_big_1.
    maplabelsprite->SetSpriteName(
        Sprite::LanguageName(maplabelsprite->atlas(), "text_difficulty_big_" + std::to_string(cls + 1)));
    if (GameObject* caption = maplabelsprite->gameObject()->Find("Caption"))
      if (auto* l = caption->GetComponent<Label>()) {
        static const char* kClass[] = {"쉬움", "어려움", "전문가", "도전"};
        l->SetText(cls >= 0 && cls < 4 ? STM::I().Trans(kClass[cls]) : "");
      }
  }
  if (m_MapNameObject) m_MapNameObject->SetText(kept);
}

void GameManager::SetTitle(const std::string& text) {
  // The counterpart of SetTitleNormal: it hides the class badge, swaps the background and shows
  // the text unfiltered. Each of the two undoes the other's choice, since the same objects serve
  // every mode.
  if (maplabelback) maplabelback->SetActive(false);
  if (maplabelsprite) maplabelsprite->gameObject()->SetActive(false);
  if (maplabelback_spec) maplabelback_spec->SetActive(true);
  if (m_MapNameObject) m_MapNameObject->SetText(text);
}

void GameManager::PaintHintButton(bool available) {
  // The button's own sprite is its background.
  auto* button = m_HintButton ? m_HintButton->GetComponent<Button>() : nullptr;
  // Changes the colour only; GetHint makes its own check of what is left.
  if (button && button->tint) button->tint->color = available ? Color::White() : Color::Gray();
}

void GameManager::InitializeUI() {
  const auto type = GameInfo::CurrentPlayGameType;
  const ChapterList::Chapter* chapter = GameInfo::CurrentBaseData->m_ParentChapter;
  if (type == GameInfo::GamePlayType::NormalGame) {
    SetTitleNormal(chapter->m_ChapterName + " - " + std::to_string(GameInfo::CurrentStageNum));
  } else if (type == GameInfo::GamePlayType::DailyQuest) {
    SetTitle(Japanese() ? "日々の探索" : "Daily Quest");
  } else if (type == GameInfo::GamePlayType::Ranking) {
    // Online the summed ranking score is shown, offline the score gathered offline, marked with a
    // plus sign.
    if (Net_ST::I().IsConnect())
      SetTitle((Japanese() ? "スコア - " : "Score : ") + std::to_string(PlayerInfo::RankingSumScore()));
    else
      SetTitle((Japanese() ? "オフラインスコア : +" : "Offline Score : +") +
               std::to_string(PlayerInfo::OfflineRankScore()));
  }
  PaintHintButton(!m_hintList.empty());
  if (m_Background) m_Background->InitializeBackground(0);
  const bool timed = type == GameInfo::GamePlayType::NormalGame || type == GameInfo::GamePlayType::Ranking;
  if (m_StarObject) m_StarObject->SetActive(!timed);
  if (m_TimerObject) m_TimerObject->SetActive(timed);
  if (timed) {
    // m_nowTime is shared, so a countdown left running from the last stage would subtract from it
    // as well and time would pass twice as fast.
    m_TimerTask.Stop();
    if (type == GameInfo::GamePlayType::Ranking) {
      const auto& ladder = RankGameStageSelectInfoList::InfoList();
      const int index = GameInfo::RankMapIndex;
      // An index outside the ladder starts no countdown.
      if (index >= 0 && index < int(ladder.size())) {
        const auto& rung = ladder[size_t(index)];
        // Ranking passes its rewards and gets text ticks; a normal game passes no scores and gets
        // stars.
        m_TimerTask = StartTask(SetTimer(float(rung.m_MaxTime), rung.m_TimeCount, rung.m_TimeReward, true));
      }
    } else if (const auto* timer = StageTimerDataList::GetTimerData(
                   ChapterList::ChapterClassToString(chapter->m_ChapterClass))) {
      m_TimerTask = StartTask(SetTimer(float(timer->m_MaxTime), timer->m_TimeCount, {}, false));
    }
  }
  if (LoadingObjectTemp) LoadingObjectTemp->SetActive(false);
}

// --- the per-frame step

void GameManager::Update() {
  if (m_movePieceId != -1) MoveChecker();
  Net_ST& net = Net_ST::I();
  if (GlobalInputManager::Get().AppPauseCheck) m_fdt += Time::deltaTime;
  // After ten counted seconds the cue stays on until m_fdt is set back to 0. The ad button joins
  // in only while the player holds no hints.
  const bool cue = m_fdt > 10;
  if (hintbuttonani) hintbuttonani->SetEnabled(cue);
  if (adbuttonani) adbuttonani->SetEnabled(cue && net.INVEN_HINT == 0);
  GiftBoxStep(Time::deltaTime);
}

void GameManager::OnPause() {
  // A drag does not survive leaving the app: the piece goes back.
  if (m_movePieceId != -1) {
    // The remembered target cells are dropped before OnPieceMoveEnd runs, so the drag ends with no
    // place to go on the board.
    m_lastTargetMapBlockList.reset();
    if (BlockController* p = PieceController(m_movePieceId)) p->SetIsClicked(false);
    OnPieceMoveEnd(m_movePieceId);
  }
}

// --- countdown

Task GameManager::SetTimer(float startTime, std::vector<int> points, std::vector<int> scores,
                           bool isTextType) {
  // All ticks are hidden first; Init shows those this stage needs, and leftovers from a stage with
  // more tiers stay hidden. The points must rise in order, as the countdown walks them from last
  // to first.
  for (const auto& child : m_TimerTickParent->children()) child->SetActive(false);
  std::vector<ClockTickObj*> ticks;
  for (size_t i = 0; i < points.size(); ++i) {
    const int num = int(i) + 1;
    const float fraction = float(points[i]) / startTime;
    GameObject* o = i < m_TimerTickParent->ChildCount()
                        ? m_TimerTickParent->Child(i)
                        : Engine::Get().InstantiateUnder(kClockTickTemplate, m_TimerTickParent);
    auto* tick = o->GetComponent<ClockTickObj>();
    // Places the tick along the gauge by its share of the time: a point at half the time lands at
    // x = 16.25, one at the full time at 115. Only the last tick starts as the current one.
    tick->Init(isTextType, {fraction * 197.5f - 82.5f, -45, 0}, num >= int(points.size()), num);
    if (isTextType && i < scores.size()) tick->SetText("+" + std::to_string(scores[i]));
    ticks.push_back(tick);
  }
  m_nowTime = startTime;
  m_isStopped = false;
  co_await WaitFrame{};
  // With no points this is -1, and the test for gaugeidx > 0 below keeps the empty list from being
  // indexed.
  gaugeidx = int(points.size()) - 1;
  while (m_nowTime > 0) {
    // Stopping holds the time but keeps the task alive, so the countdown can go on from the same
    // value.
    if (!m_isStopped) {
      m_nowTime -= Time::deltaTime;
      // With points 30, 60, 90 the third tick is current until 60 seconds remain, then the second
      // until 30, then the first to the end. At most one tier is lost per frame, so a long frame
      // that crosses two catches up in the next.
      if (gaugeidx > 0 && m_nowTime <= float(points[size_t(gaugeidx - 1)])) {
        ticks[size_t(gaugeidx)]->SetEnable(false);
        --gaugeidx;
        ticks[size_t(gaugeidx)]->SetEnable(true);
      }
      // Leaves before the gauge is drawn, so the fill never becomes negative.
      if (m_nowTime < 0) co_return;
      if (m_GaugeObj) m_GaugeObj->fillAmount = m_nowTime / startTime;
    }
    co_await WaitFrame{};
  }
}

// --- hints

void GameManager::GetHint() {
  if (m_alreadyShownGameEndCheck) return;
  Net_ST& net = Net_ST::I();
  // Without hint items the shop opens, but only while some piece is still unhinted; with none
  // left, buying more would be of no use and the button is just dimmed.
  if (net.INVEN_HINT <= 0 || m_hintList.empty()) {
    if (!m_hintList.empty()) {
      Show_ShopPopup();
    } else {
      PaintHintButton(false);
    }
    return;
  }
  // The item is taken and saved together with the achievement progress before the hint appears.
  net.INVEN_HINT -= 1;
  ScriptPopupAchievement::AddValue_NoSendServer(ScriptPopupAchievement::AchievementType::UseHintItem, 1);
  SaveValues(
      {{"achiev_info", ScriptPopupAchievement::ToJsonString()}, {"hint", std::to_string(net.INVEN_HINT)}});
  ShowHint();
  // ShowHint has shortened the list, so it is checked again.
  if (m_hintList.empty()) PaintHintButton(false);
}

void GameManager::ShowHint() {
  SoundManager::PlayEffectSound(SoundList::Sound_Effect_Item);
  // The list must not be empty, which GetHint has checked. The chosen piece leaves the list, so it
  // cannot be hinted twice in one stage.
  const int r = EngineRandom().Range(0, int(m_hintList.size()));
  const int id = m_hintList[size_t(r)];
  m_hintList.erase(m_hintList.begin() + r);
  // The active count serves as the index of the next free controller, so hints already on show
  // keep theirs.
  GameObject* o = m_hintControllerPool->Get(m_hintControllerPool->ActiveCount());
  auto* h = o->GetComponent<BlockController>();
  const PieceData* piece = GameInfo::CurrentMapData->GetPieceInfo(id);
  h->InitializeController(kHintBlockTemplate, Type::HintBlock, piece->PieceColor());
  const MapData& map = *GameInfo::CurrentMapData;
  // Uses the same centre as the board's cells, which puts each hint block over the cell where the
  // piece belongs.
  for (const PositionData& p : piece->PositionList())
    h->CreateBlockAt(p.x(), p.y(), map.MapCenterX(), map.MapCenterY(), -1);
  h->Hint_ScaleTween();
  h->Hint_SetFlicker(true);
  h->SetBlocksScale(0.72f);
  o->SetActive(true);
}

}  // namespace sixfold
