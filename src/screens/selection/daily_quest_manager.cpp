/*
 * Runs the daily quest panel. InitializeManager fills each card and picks its look, first by total
 * clears against the price, then by the next play time against the local clock. A waiting card
 * runs QuestCountdown, which turns it playable without help from the panel. A press goes from
 * OnPlayClicked through m_message to DailyQuestClicked, and PlayQuest then chooses a stage and
 * switches to it. Both tasks hold weak references and test them after each wait, since the card or
 * panel may be gone by then.
 */
#include "screens/selection/daily_quest_manager.h"

#include <fmt/format.h>

#include "base/dates.h"
#include "base/log.h"
#include "core/model/daily_quest.h"
#include "core/model/game_info.h"
#include "core/records/player_info.h"
#include "engine/task.h"
#include "net/client/net_st.h"
#include "screens/selection/select_scene_info.h"
#include "ui/components/small_components.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/tween.h"

namespace sixfold {
namespace {

void SetText(Label* label, const std::string& text) {
  if (label) label->SetText(text);
}

// Cards count from 0 and the quest table from 1, so card 0 is quest 1. Callers must expect null
// for a quest the table lacks.
const DailyQuestInfoList::DailyQuestInfo* QuestOf(int32_t index) {
  return DailyQuestInfoList::GetInfo(index + 1);
}

}  // namespace

LocalTime LocalNow() {
  // The division drops the part of a second, so the countdown works in whole seconds.
  return EarliestLocalTime() + std::chrono::seconds(DateTime::Now().ticks / DateTime::kTicksPerSecond);
}

std::string QuestDisplayName(int32_t index) {
  const auto* quest = QuestOf(index);
  return quest ? STM::I().Trans(quest->m_QuestName) : "";
}

std::string CountdownText(std::chrono::seconds left) {
  // Time that has run out shows as zero, not as a negative number. 3725 seconds give "01 : 02 :
  // 05", and 90000 give "25 : 00 : 00".
  const int64_t s = std::max<int64_t>(0, left.count());
  return fmt::format("{:02} : {:02} : {:02}", s / 3600, s / 60 % 60, s % 60);
}

// --- one card

void DailyQuestItem::SetInitializeItem(int32_t index, const std::string& name, int32_t rewardCount) {
  // Set before any look is chosen, because PieceSizes and QuestCountdown find the quest through
  // it.
  m_idx = index;
  SetText(m_StageName, name);
  SetCountText(rewardCount);
  const bool ja = Net_ST::I().m_LANG == "ja";
  SetText(locktitle, ja ? "ロックを解除する" : STM::I().Trans("잠금 해제"));
  if (ja && questtitle) {
    static const std::pair<const char*, const char*> kWords[] = {{"Beginner", "ビギナー"},
                                                                 {"Rookie", "ルーキー"},
                                                                 {"Amateur", "アマチュア"},
                                                                 {"Professional", "プロフェッショナル"}};
    // Compares the label's present text, so a second run finds the Japanese word and changes
    // nothing.
    for (const auto& [en, jp] : kWords)
      if (questtitle->text() == en) questtitle->SetText(jp);
  }
}

void DailyQuestItem::SetCountText(int32_t count) { SetText(m_Count, "x" + std::to_string(count)); }

std::string DailyQuestItem::PieceSizes() const {
  const auto* quest = QuestOf(m_idx);
  return quest ? std::to_string(quest->m_MinBlock) + "~" + std::to_string(quest->m_MaxBlock) : "";
}

void DailyQuestItem::ShowLook(GameObject* shown) {
  // The three looks exclude each other: whichever object is not the one passed in is switched off.
  for (GameObject* look : {m_NormalObj, m_WaitObj, m_LockObj})
    if (look) look->SetActive(look == shown);
}

void DailyQuestItem::SetButtonEnable(bool on) {
  if (!m_ButtonObj) return;
  m_ButtonObj->isEnabled = on;
  m_ButtonObj->gameObject()->SetActive(on);
}

void DailyQuestItem::SetNormalMode(const std::string* explanation) {
  m_timer.Stop();
  ShowLook(m_NormalObj);
  SetButtonEnable(true);
  SetText(m_Explain, explanation ? *explanation : PieceSizes());
}

// Counts down to the local midnight after the last play, then opens the card.
Task QuestCountdown(Weak<DailyQuestItem> item) {
  const auto* quest = item ? QuestOf(item->m_idx) : nullptr;
  if (!quest) co_return;
  // Read once, when the wait begins; a later play needs a new SetWaitMode call to be counted.
  const LocalTime open = quest->CanPlayTime();
  // The clock is read again on every turn, so late frames do not add up to an error. The moment of
  // opening itself still counts as waiting, so the counter can show "00 : 00 : 00" before the card
  // opens.
  for (LocalTime now = LocalNow(); now <= open; now = LocalNow()) {
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(open - now);
    LogInfo("ttt4 : {} | {}", CountdownText(left), FormatLocalTime(now));
    SetText(item->m_Counter, CountdownText(left));
    co_await WaitRealSeconds{1.0};
    if (!item) co_return;
  }
  item->SetNormalMode();
}

void DailyQuestItem::SetWaitMode() {
  ShowLook(m_WaitObj);
  SetButtonEnable(false);
  // Without this a repeated call would leave two countdowns writing to the same label.
  m_timer.Stop();
  m_timer = StartTask(QuestCountdown(this));
}

void DailyQuestItem::SetUnlockMode(const std::string& explanation) {
  m_timer.Stop();
  ShowLook(m_LockObj);
  SetButtonEnable(false);
  SetText(m_UnlockText, explanation);
  SetText(m_piececount, PieceSizes());
}

void DailyQuestItem::OnPlayClicked() {
  // A press counts only while the button is enabled, which rules out waiting and locked cards.
  if (m_message && m_ButtonObj && m_ButtonObj->isEnabled) m_message->OnClickedCallback();
}

// --- the panel

void DailyQuestManager::InitializeManager(MainSceneManager* root, std::function<void()> done) {
  // Prepared here but kept hidden; PlayQuest shows it once a quest is pressed.
  if (tempLoadingObj) {
    tempLoadingObj->SetActive(false);
    if (auto* label = tempLoadingObj->GetComponentInChildren<Label>(true))
      label->SetText(STM::I().Trans("불러오는 중..."));
  }
  m_mainSceneManager = root;
  const int32_t clears = PlayerInfo::AllClearCount();
  for (int32_t i = 0; i < kQuestCount; ++i) {
    DailyQuestItem* card = m_DailyQuestObjList[size_t(i)];
    const auto* quest = QuestOf(i);
    if (!card) continue;
    // A quest the table does not hold has no card: its button would lead nowhere.
    card->gameObject()->SetActive(quest != nullptr);
    if (!quest) continue;
    // The reward follows the card's place: the first shows "x1", the fourth "x4".
    card->SetInitializeItem(i, QuestDisplayName(i), i + 1);
    if (auto* pop = card->gameObject()->GetComponent<TweenScale>())
      pop->ResetToBeginning(), pop->PlayForward();
    // The price is tested first: 49 clears against 50 show "49/50" on a locked card, whatever the
    // play time says.
    if (clears < quest->m_OpenPrice)
      card->SetUnlockMode(std::to_string(clears) + "/" + std::to_string(quest->m_OpenPrice));
    else if (quest->CanPlayTime() > LocalNow())
      card->SetWaitMode();
    else
      card->SetNormalMode();
    if (card->m_message)
      card->m_message->SetFunc(i, [self = Weak<DailyQuestManager>(this)](int32_t index) {
        // The card's message may outlive the panel, so the handler holds it weakly and does
        // nothing once it is gone.
        if (self) self->DailyQuestClicked(index);
      });
  }
  if (done) done();
}

void DailyQuestManager::GoBackButtonClicked() {
  if (m_mainSceneManager) m_mainSceneManager->GotoMainPage();
}

void DailyQuestManager::OpenStarShop() {
  if (m_mainSceneManager) m_mainSceneManager->OpenShopPopup();
}

bool DailyQuestManager::OnBackKey() {
  GoBackButtonClicked();
  return true;
}

Task PlayQuest(Weak<DailyQuestManager> self, int32_t index) {
  if (self->tempLoadingObj) self->tempLoadingObj->SetActive(true);
  // Gives the loading object a frame to appear before the stage is chosen and the scene switches.
  co_await WaitFrame{};
  if (!self) co_return;
  const auto* quest = QuestOf(index);
  if (!quest || !GameInfo::ChooseDailyQuest(index + 1, quest->m_QuestClass)) {
    LogError("daily quest {} has no stage to play", index + 1);
    // Takes the loading object away again so that the panel can be used. The task ends here, so
    // DailyQuestClicked accepts the next press; after a successful choice the object stays up
    // during the switch.
    if (self->tempLoadingObj) self->tempLoadingObj->SetActive(false);
    co_return;
  }
  SelectionHooks::Switch(self->m_PopupParent, SceneRoot::InGame);
}

void DailyQuestManager::DailyQuestClicked(int32_t index) {
  // One play at a time: a second tap while the first one switches would switch twice.
  if (m_playTask.Running()) return;
  // The stored task is what the test above looks at, so it must be kept here.
  m_playTask = StartTask(PlayQuest(this, index));
}

}  // namespace sixfold
