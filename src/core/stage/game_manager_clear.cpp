// The end of a stage: the clear sequence (shake, burst, the grade of the remaining time, the first-clear
// bonuses), the clear popup's answer, and leaving the stage.
#include <algorithm>
#include <cmath>

#include "base/language.h"
#include "core/model/game_info.h"
#include "core/model/stage_timer.h"
#include "core/records/player_info.h"
#include "core/stage/game_manager.h"
#include "core/stage/stage_hooks.h"
#include "core/stage/stage_popups.h"
#include "engine/audio.h"
#include "engine/time.h"
#include "net/client/net_st.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "ui/sound/sound_manager.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"

namespace sixfold {
namespace {

// Carries a cleared stage from its last drop to the next screen. GameClearAniPlay stops the
// countdown, shakes the board, pops the pieces and grades normal and ranking stages, then starts
// GoGameClear, which waits out the first-clear bonuses one after the other before it opens the
// clear popup. The player's answer arrives as an action number in GameEndPopupCallback and is
// carried out by GameLoadingTask. While m_alreadyShownGameEndCheck is set the sequence cannot
// start again, and m_breakLoop tells the waiting OpenBonus that its reward has been saved.
bool Japanese() { return CurrentLanguage() == "ja"; }

// Ordered from the lowest grade to the highest. The entries are translation keys, so they go
// through Trans before they are shown.
const char* kPraiseWords[] = {"클리어", "좋아요", "훌륭해요", "멋져요", "완벽해요"};

}  // namespace

// The bounds are exclusive: 45 gives 4, exactly 50 also gives 4, exactly 30 gives 2, and 0 or less
// gives 1.
int GameManager::ClearGrade(float percent) {
  if (percent > 50) return 5;
  if (percent > 40) return 4;
  if (percent > 30) return 3;
  if (percent > 0) return 2;
  return 1;
}

// The clamp keeps the index inside the table: the 0 that an ungraded clear leaves in
// m_Feedbackindex yields the first word.
const char* GameManager::PraiseWord(int grade) { return kPraiseWords[std::clamp(grade, 1, 5) - 1]; }

Task GameManager::GameClearAniPlay() {
  if (m_alreadyShownGameEndCheck) co_return;
  m_alreadyShownGameEndCheck = true;
  // Only normal stages and the ranking game are graded: no other clear keeps the grade of one before.
  m_Feedbackindex = 0;
  // Stopped before the shake, so that the countdown no longer moves the m_nowTime that is graded
  // half a second later.
  m_TimerTask.Stop();
  SoundManager::PlayEffectSound(SoundList::Sound_Effect_Clear);
  for (int i = 0; i < PieceCount(); ++i)
    if (auto* c = m_pieceControllerPool->GetDirectComponent<BlockController>(i)) c->SetIsCanMove(false);
  m_hintControllerPool->DisableAllObjects();
  co_await WaitFrame{};
  // The board shakes sideways for four periods.
  const Vec3 o = m_MovedPieceControllParent->localPosition();
  for (float t = 0;;) {
    t += Time::deltaTime;
    if (t >= 0.5f) {
      // Both holders are placed from the one origin o, read from the piece holder, so that pieces
      // and cells shake as one. This relies on the two resting at the same x and y.
      m_MovedPieceControllParent->SetLocalPosition({o.x, o.y, 0});
      m_MapControllerParent->SetLocalPosition({o.x, o.y, 0});
      co_await WaitFrame{};
      break;
    }
    // A sine 5 units wide to each side with a period of 0.125 s: at t = 0.03125 the board is 5
    // units to the right, at 0.09375 5 to the left.
    const float dx = 5 * std::sin(t * 6.2831855f / 0.125f);
    m_MovedPieceControllParent->SetLocalPosition({o.x + dx, o.y, 0});
    m_MapControllerParent->SetLocalPosition({o.x + dx, o.y, 0});
    co_await WaitFrame{};
  }
  for (int i = 0; i < PieceCount(); ++i)
    if (auto* c = m_pieceControllerPool->GetDirectComponent<BlockController>(i)) c->Normal_StartBlockPop();
  const auto type = GameInfo::CurrentPlayGameType;
  if (type != GameInfo::GamePlayType::NormalGame && type != GameInfo::GamePlayType::Ranking) {
    StartTask(GoGameClear());
    co_return;
  }
  // Stays 1 when the ladder has no such index or the chapter class has no timer data.
  float maxTime = 1;
  if (type == GameInfo::GamePlayType::Ranking) {
    const auto& ladder = RankGameStageSelectInfoList::InfoList();
    if (GameInfo::RankMapIndex >= 0 && GameInfo::RankMapIndex < int(ladder.size()))
      maxTime = float(ladder[size_t(GameInfo::RankMapIndex)].m_MaxTime);
  } else if (const auto* timer = StageTimerDataList::GetTimerData(ChapterList::ChapterClassToString(
                 GameInfo::CurrentBaseData->m_ParentChapter->m_ChapterClass))) {
    maxTime = float(timer->m_MaxTime);
  }
  if (m_clearfeedback) {
    m_clearfeedback->gameObject()->SetActive(true);
    if (m_clearfeedbackScale) m_clearfeedbackScale->ResetToBeginning(), m_clearfeedbackScale->PlayForward();
    if (m_clearfeedbackPosition)
      m_clearfeedbackPosition->ResetToBeginning(), m_clearfeedbackPosition->PlayForward();
    // How far m_nowTime lies from m_starttime towards maxTime: with 0, 120 and 54 this is 45
    // percent, so grade 4 and the sprite text_wonder_4_big.
    const float percent = (m_nowTime - m_starttime) / (maxTime - m_starttime) * 100;
    m_Feedbackindex = ClearGrade(percent);
    m_clearfeedback->SetSpriteName(Sprite::LanguageName(
        m_clearfeedback->atlas(), "text_wonder_" + std::to_string(m_Feedbackindex) + "_big"));
    if (GameObject* caption = m_clearfeedback->gameObject()->Find("Caption"))
      if (auto* l = caption->GetComponent<Label>()) l->SetText(STM::I().Trans(PraiseWord(m_Feedbackindex)));
  }
  co_await WaitSeconds{1.5};
  if (m_clearfeedback) {
    m_clearfeedback->gameObject()->SetActive(false);
    if (m_clearfeedbackScale) m_clearfeedbackScale->SetEnabled(true);
    if (m_clearfeedbackPosition) m_clearfeedbackPosition->SetEnabled(true);
  }
  StartTask(GoGameClear());
}

// Shows one bonus and ends when its hint has been saved. The strings are taken by value so that
// they live in the coroutine's frame across its waits; PopupInitialize gets a pointer to that
// copy.
Task GameManager::OpenBonus(std::string text, bool freeTitle, std::string logPrefix) {
  SoundManager::PlayEffectSound(SoundList::Sound_Effect_Bonus);
  co_await WaitFrame{};
  // An earlier bonus leaves the flag true; without the reset a second one would not wait for its
  // own popup.
  m_breakLoop = false;
  auto* bonus = StageBonusPopupObject ? StageBonusPopupObject->GetComponent<StageBonusPopupBase>() : nullptr;
  if (!bonus) co_return;
  StageBonusPopupObject->SetActive(true);
  if (STD::I().OPTION_FX())
    if (auto* sound = StageBonusPopupObject->GetComponent<AudioSource>()) sound->Play();
  bonus->PopupInitialize(&text);
  bonus->IsFreeAdBonus(freeTitle);
  bonus->SetBonusCountText(1);
  // The hint is granted on closing, from the count at that moment: with 3 in stock it saves "4"
  // and the log text ends in "3 -> 4". The weak reference is tested before any member is touched.
  bonus->Callback_OnClose = [this, weak = Weak<GameManager>(this), logPrefix] {
    if (!weak.Get()) return;
    const int n = Net_ST::I().INVEN_HINT;
    SaveValues({{"hint", std::to_string(n + 1)},
                {"cs_msg", logPrefix + GameInfo::CurrentBaseData->m_ParentChapter->m_ChapterName + " - " +
                               std::to_string(GameInfo::CurrentStageNum) + " / " + std::to_string(n) +
                               " -> " + std::to_string(n + 1)}},
               [weak] {
                 // Set when the save reports back, not at the close itself, so the next popup
                 // cannot open before that.
                 if (GameManager* g = weak.Get()) g->m_breakLoop = true;
               });
  };
  co_await WaitUntil{[this] { return m_breakLoop; }};
}

Task GameManager::GoGameClear() {
  // A stage is new when its number is above the chapter's clear count: with 15 cleared, stage 16
  // is new and 15 is not.
  const bool firstClear =
      GameInfo::CurrentPlayGameType == GameInfo::GamePlayType::NormalGame &&
      PlayerInfo::GetClearCount(GameInfo::CurrentBaseData->m_ParentChapter->m_Id) < GameInfo::CurrentStageNum;
  if (firstClear) {
    // Stages 16, 32 and so on pay this bonus, except the final one. If the stage also has a fake
    // piece, both are paid in turn.
    if (GameInfo::CurrentStageNum % 16 == 0 && !GameInfo::IsFinalStage())
      co_await OpenBonus(Japanese() ? "ギフトステージボーナス!" : "Gift Stage Bonus!", true, "c_g : ");
    if (GameInfo::CurrentMapData->HasFakePiece())
      co_await OpenBonus(Japanese() ? "偽のブロックボーナス!" : "Fake Block Bonus!", false, "c_f : ");
  }
  OpenClearPopup();
}

void GameManager::OpenClearPopup() {
  if (!GameClearPopupTempObject) return;
  GameClearPopupTempObject->SetActive(true);
  if (auto* popup = GameClearPopupTempObject->GetComponent<PopupBase>()) popup->PopupInitialize(nullptr);
}

void GameManager::GameEndPopupCallback(int action) { StartTask(GameLoadingTask(action)); }

// Action 1 sets up the loaded stage again, 3 leaves for the selection, 0 and 2 load a map without
// the eyecatch. Another number returns early and leaves the popup open.
Task GameManager::GameLoadingTask(int action) {
  if (action == 1) {
    InitializeGameManager();
    InitializeUI();
  } else if (action == 3) {
    GoToStageSelectScene();
  } else if (action == 0 || action == 2) {
    co_await LoadMap(false);
  } else {
    co_return;
  }
  if (GameClearPopupTempObject) GameClearPopupTempObject->SetActive(false);
  if (LoadingObjectTemp) LoadingObjectTemp->SetActive(false);
}

void GameManager::GoToStageSelectScene() {
  // A piece still held is released without a target, so it flies back to the tray instead of being
  // dropped, which could start the clear sequence.
  if (m_movePieceId != -1) {
    m_lastTargetMapBlockList.reset();
    OnPieceMoveEnd(m_movePieceId);
  }
  if (StageHooks::switchToSelection) StageHooks::switchToSelection(m_PopupParent);
}

void GameManager::MoveToMapCreateScene() {
  if (LoadingObjectTemp) LoadingObjectTemp->SetActive(true);
}

// Gives the key to what is open, in a fixed order: other popups, the bonus, the clear popup, and
// last the pause popup. OnAppPause comes through here too.
void GameManager::OnBackKeyClicked() {
  // The scene gives the popup parent two children of its own; a third is an open popup that answers the key.
  if (m_PopupParent && m_PopupParent->ChildCount() > 2) return;
  if (StageBonusPopupObject && StageBonusPopupObject->activeSelf()) {
    if (auto* bonus = StageBonusPopupObject->GetComponent<StageBonusPopupBase>()) {
      StageBonusPopupObject->SetActive(false);
      // Closing by key has to run the callback as well: it grants the bonus hint and ends the wait
      // in OpenBonus, or releases the countdown after a free item.
      if (bonus->Callback_OnClose) bonus->Callback_OnClose();
    }
    return;
  }
  if (GameClearPopupTempObject && GameClearPopupTempObject->activeSelf()) {
    if (auto* clear = GameClearPopupTempObject->GetComponent<StageClearPopupBase>())
      clear->OnGoToListButton();
    return;
  }
  if (m_alreadyShownGameEndCheck || m_isMapLoading) return;
  // The hooks are optional; one that is not set does not hold the pause popup back.
  if (StageHooks::isSceneSwitching && StageHooks::isSceneSwitching()) return;
  if (StageHooks::isStageShown && !StageHooks::isStageShown()) return;
  OpenPausePopup();
}

}  // namespace sixfold
