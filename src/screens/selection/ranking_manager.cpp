/*
 * Runs the ranking page: its score board, the weekly reward that arrives by mail, and the start of
 * a ranked game. InitializeManager shows the offline board, sends a player without a nickname back
 * to the menu, or starts RewardCheck. That task either stops at the reward panel, where
 * ClaimReward takes over, or goes on to LoadRankingScore, which uploads offline points and shows
 * the board. The long steps are coroutines kept in m_task; they hold the manager weakly and test
 * it after waiting, before using it again.
 */
#include "screens/selection/ranking_manager.h"

#include "base/fresh_state.h"
#include "base/log.h"
#include "base/text.h"
#include "core/model/game_info.h"
#include "core/model/stage_timer.h"
#include "core/records/achievements.h"
#include "core/records/player_info.h"
#include "net/client/net_st.h"
#include "screens/selection/chapter_tab.h"
#include "screens/selection/ranking_board.h"
#include "screens/selection/select_scene_info.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "widgets/label.h"
#include "widgets/tween.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  // The constant exists so that this lambda runs during static initialization, before any hook is
  // changed by ordinary code.
  KeepInitialValues(GameServiceHooks::isSignedIn, GameServiceHooks::showLeaderboard,
                    GameServiceHooks::reportScore, RankingHooks::buildBoard);
  return true;
}();
}  // namespace

namespace {

using QueueObj = Net_ST::QueueObj;

// True also guarantees that m_msg_receive is set, which callers rely on when they read tokens
// without a further test.
bool Succeeded(const QueueObj& result) {
  return result.IsDone() && result.IsError == QueueObj::ERR_TYPE::NONE && result.m_msg_receive;
}
bool TimedOut(const QueueObj& result) { return result.m_netType == int32_t(MSG_TYPE::SOCKET_TIMEOUT); }

void LogFailure(const char* prefix, const QueueObj& result) {
  LogWarning("네트워크 에러 {}{} [{}]", prefix, result.m_netType, result.m_msg_send);
}

// Sends one request under an identity of its own and waits for its reply.
struct Awaited {
  // WaitFor takes this struct by value, so the sender and the result stay alive in its frame for
  // as long as it waits.
  std::shared_ptr<ScriptNet> sender = std::make_shared<ScriptNet>();
  std::shared_ptr<QueueObj> result = std::make_shared<QueueObj>();
};

// The request's reply, waited for again after a time-out (the request is never sent twice), at most `tries`
// waits; each wait that fails counts in `failures`.
Task WaitFor(Awaited a, int tries, std::shared_ptr<int> failures) {
  for (int i = 0; i < tries; ++i) {
    co_await Net_ST::I().Receive_Task(a.sender.get(), a.result);
    // Only a time-out leads to another wait. Success and other errors both end the task, so the
    // caller must inspect the result itself.
    if (Succeeded(*a.result) || !TimedOut(*a.result)) co_return;
    if (failures) ++*failures;
  }
}

}  // namespace

// --- the ladder and the reward texts

int32_t RankingManager::LadderRow(int64_t score) {
  // Finds the row for a score by walking the rows' points, starting over after the last one. With
  // points 100, 200 and 300 a lap is 600: a score of 750 becomes 150, passes the first row with 50
  // left and lands in row 1. A score of exactly 100 is also row 1. An empty list gives -1.
  const auto& rows = RankGameStageSelectInfoList::InfoList();
  if (rows.empty()) return -1;
  int64_t lap = 0;
  for (const auto& row : rows) lap += std::max(0, row.m_ScorePoint);
  // A ladder without points would never end: its first row serves.
  if (lap <= 0) return 0;
  // A negative score counts as 0, which keeps the remainder from being negative.
  int64_t s = std::max<int64_t>(0, score) % lap;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (s < rows[i].m_ScorePoint) return int32_t(i);
    s -= rows[i].m_ScorePoint;
  }
  // With no negative points the loop has already returned, since the remainder is smaller than the
  // lap.
  return 0;
}

bool RankingManager::LoadStage() {
  // Offline, the rung follows the points earned offline and not the last known weekly score.
  const int64_t score = Net_ST::I().IsConnect() ? PlayerInfo::RankingScore() : PlayerInfo::OfflineRankScore();
  const int32_t row = LadderRow(score);
  if (row < 0) return false;
  return GameInfo::ChooseRankingRung(row, RankGameStageSelectInfoList::InfoList()[size_t(row)].m_QuestClass);
}

std::string RankingManager::BandText(int32_t reward) {
  // The reward amount itself identifies the rank band, so these cases must match the amounts sent
  // by mail. An unknown amount gives an empty text.
  switch (reward) {
    case 5: return "In 70~100%";
    case 10: return "In 51~70%";
    case 15: return "In 31~50%";
    case 20: return "In 11~30%";
    case 25: return "In 11nd~10%";
    case 30: return "No.10";
    case 35: return "No.9";
    case 40: return "No.8";
    case 45: return "No.7";
    case 50: return "No.6";
    case 100: return "No.5";
    case 200: return "No.4";
    case 300: return "No.3";
    case 400: return "No.2";
    case 500: return "No.1";
    default: return "";
  }
}

std::optional<int32_t> RankingManager::RewardOfAttachment(std::string_view attach) {
  std::string_view text = Trim(attach);
  while (!text.empty() && text.front() == ',') text.remove_prefix(1);
  while (!text.empty() && text.back() == ',') text.remove_suffix(1);
  // The last entry that is not blank wins. For ",a:5,b:30," the outer commas are trimmed, "b:30"
  // is kept and the result is 30.
  std::string last;
  for (const std::string& entry : Split(text, ','))
    if (!Trim(entry).empty()) last = std::string(Trim(entry));
  LogInfo("{}", last);
  const std::vector<std::string> parts = Split(last, ':');
  // No value is returned for an entry without a colon or with something other than a number after
  // it. RewardCheck then ends its loop and leaves the mail on the server.
  if (parts.size() < 2) {
    LogWarning("랭킹 보상 메일의 첨부를 읽을 수 없음: {}", attach);
    return std::nullopt;
  }
  const auto value = ParseInt(Trim(parts[1]));
  if (!value) {
    LogWarning("랭킹 보상 메일의 보상이 숫자가 아님: {}", parts[1]);
    return std::nullopt;
  }
  LogInfo("ser : {}|{}", parts[0], *value);
  return value;
}

// --- entering and leaving

void RankingManager::ShowLoading(bool on) {
  if (tempLoadingObj) tempLoadingObj->SetActive(on);
}

Task ReturnWithoutNick(Weak<RankingManager> self) {
  // The switch into this page is still running, and a second switch asked for meanwhile would be dropped.
  co_await WaitUntil{[] { return !SelectionHooks::switching || !SelectionHooks::switching(); }};
  if (self && self->m_mainSceneManager) self->m_mainSceneManager->GotoMainPage();
}

void RankingManager::InitializeManager(MainSceneManager* root, std::function<void()> done) {
  m_mainSceneManager = root;
  // Stops a task left from an earlier visit before a new one is started, so that two never work on
  // the same page.
  m_task.Stop();
  // The tabs are created on the first visit and kept for later ones.
  if (m_tabs.empty()) CreateTab();
  if (!Net_ST::I().IsConnect()) {
    SetRankingPanel(true);
    ShowLoading(false);
    if (done) done();
    return;
  }
  if (STD::I().m_myNick.empty()) {
    if (done) done();
    m_task = StartTask(ReturnWithoutNick(this));
    return;
  }
  // done is passed on and runs when the mail check has ended, unlike the two paths above, which
  // call it at once.
  m_task = StartTask(RewardCheck(this, std::move(done)));
}

void RankingManager::GoBackButtonClicked() {
  if (m_mainSceneManager) m_mainSceneManager->GotoMainPage();
}

void RankingManager::OpenStarShop() {
  if (m_mainSceneManager) m_mainSceneManager->OpenShopPopup();
}

bool RankingManager::OnBackKey() {
  GoBackButtonClicked();
  // The key counts as consumed, so the root does not open its pause popup on this page.
  return true;
}

void RankingManager::Event(int32_t type, MSG_paser*) { LogInfo("CallBack: {}", type); }

// --- the board or the reward

void RankingManager::SetRankingPanel(bool showBoard) {
  // The two panels exclude each other, and the start button and tabs go with the board. This is
  // also the place where the board is loaded, so each call with true loads it again.
  if (m_RankingPanel) m_RankingPanel->SetActive(showBoard);
  if (m_RewardPanel) m_RewardPanel->SetActive(!showBoard);
  // The tween is rewound first, so the reward panel pops in again each time it is shown.
  if (!showBoard && m_RewardPanel)
    if (auto* pop = m_RewardPanel->GetComponent<TweenScale>()) pop->ResetToBeginning(), pop->PlayForward();
  if (m_startButton) m_startButton->SetActive(showBoard);
  if (m_chapterTabTable) m_chapterTabTable->SetActive(showBoard);
  const bool online = Net_ST::I().IsConnect();
  // The entries of both lists are used without a null test.
  for (GameObject* o : m_OnlineObjects) o->SetActive(online);
  for (GameObject* o : m_OfflineObjects) o->SetActive(!online);
  if (!showBoard || !m_board) return;
  // Offline, the chosen tab makes no difference: the player's own line is shown.
  if (!online) {
    m_board->InitOffline();
    m_board->SetMode(false);
  } else if (m_currentShowType == RankingType::Sum) {
    m_board->Init("ranking_sumScore");
    m_board->SetMode(false);
  } else {
    m_board->Init("score_week");
    m_board->SetMode(true);
  }
}

void RankingManager::OnTabClicked(int32_t index) {
  if (Busy()) return;
  // The index is cast directly, so the tabs must be numbered in the order of RankingType.
  m_currentShowType = RankingType(index);
  if (m_chapterTabTable)
    for (size_t i = 0; i < m_tabs.size(); ++i)
      m_tabs[i]->ChangeActive(int32_t(i) == index, int32_t(i) == index);
  // Reloads the board even when the tab clicked was already the active one.
  SetRankingPanel(true);
}

// --- the reward check

Task RewardCheck(Weak<RankingManager> self, std::function<void()> done) {
  // Works through the mailbox one mail at a time until it finds a reward mail, runs out or fails.
  // self is used here without a test, so the manager must be alive when the task starts.
  self->ShowLoading(true);
  Net_ST& net = Net_ST::I();
  int32_t skipped = 0;  // mails in front that could not be received stay, and are stepped over
  bool reward = false;
  for (;;) {
    Awaited list;
    // Asks for one mail at offset skipped. A deleted mail lets the next move into that offset, so
    // the offset grows only for mails left behind.
    net.Call_MailList(list.sender.get(), skipped, 1);
    co_await WaitFor(list, 1, nullptr);
    if (!self) co_return;
    if (!Succeeded(*list.result)) {
      LogFailure("mList : ", *list.result);
      break;
    }
    MSG_paser& reply = *list.result->m_msg_receive;
    const auto count = ParseInt(reply.NextToken());
    if (!count) {
      LogWarning("메일 목록의 수가 숫자가 아님: {}", reply.Text);
      break;
    }
    // With two mails left behind and a count of 2, nothing remains to look at.
    if (*count <= skipped) break;
    self->m_rewardMailId = reply.NextToken();
    if (self->m_rewardMailId.empty()) break;
    // Tokens are consumed in order: count, mail id, four fields not needed here, title,
    // attachment. Reading one more or fewer would shift all that follow.
    reply.Skip(4);
    const std::string title = reply.NextToken();
    if (title == RankingManager::kRewardMailTitle) {
      const auto value = RankingManager::RewardOfAttachment(reply.NextToken());
      if (!value) break;
      self->m_rewardValue = *value;
      const bool ja = net.m_LANG == "ja";
      if (self->m_RankingRewardText)
        self->m_RankingRewardText->SetText(
            STM::I().Trans("지난 랭킹 게임") + (ja ? "\n\n得点 : " : "\n\nScore : ") +
            std::to_string(PlayerInfo::RankingScore()) + (ja ? "\nランク : " : "\nRank : ") +
            RankingManager::BandText(*value));
      if (self->m_RankingRewardVal) self->m_RankingRewardVal->SetText(std::to_string(*value));
      // Shows the reward panel; the mail stays on the server until ClaimReward deletes it.
      self->SetRankingPanel(false);
      reward = true;
      break;
    }
    // An ordinary mail: its attachments are received first, and only a received mail is deleted.
    Awaited read;
    net.Call_MailRead(read.sender.get(), self->m_rewardMailId);
    co_await WaitFor(read, 1, nullptr);
    if (!self) co_return;
    if (!Succeeded(*read.result) || read.result->m_msg_receive->NextToken() != "ok") {
      LogWarning("메일을 받지 못해 남겨 둠: {}", self->m_rewardMailId);
      ++skipped;
      continue;
    }
    Awaited del;
    net.Call_MailDel(del.sender.get(), self->m_rewardMailId);
    co_await WaitFor(del, 1, nullptr);
    if (!self) co_return;
    // A failed delete ends the loop. Going on would fetch the same mail again at the same offset.
    if (!Succeeded(*del.result)) {
      LogFailure("mDel : ", *del.result);
      break;
    }
  }
  self->ShowLoading(false);
  // Reached however the loop ends, as long as the manager still exists.
  if (done) done();
  // The board is not loaded yet: the page waits on the reward panel for the player to claim.
  if (reward) co_return;
  self->m_rewardValue = -1;
  co_await LoadRankingScore(self);
}

// --- claiming

Task ClaimReward(Weak<RankingManager> self) {
  self->ShowLoading(true);
  Net_ST& net = Net_ST::I();
  // With no mail to claim, the page goes straight to the score and the board.
  if (self->m_rewardMailId.empty()) {
    co_await LoadRankingScore(self);
    co_return;
  }
  const auto gaveUp = [&self](const char* step) {
    LogError("랭킹 보상 받기 실패: {}", step);
    if (self) self->ShowLoading(false);
  };
  // 1. The gems, added once: a reply that is late is waited for, never asked for again.
  if (self->m_rewardValue > 0) {
    auto failures = std::make_shared<int>(0);
    for (;;) {
      Awaited add;
      net.Call_PrivateValAdd(add.sender.get(), "gem", self->m_rewardValue);
      // Time-outs are counted inside WaitFor, and other errors below, in the same counter.
      co_await WaitFor(add, RankingManager::kMaxFailures + 1, failures);
      if (!self) co_return;
      if (Succeeded(*add.result)) {
        net.INVEN_GEM += self->m_rewardValue;
        self->m_rewardValue = -1;
        break;
      }
      LogFailure("pvAdd : ", *add.result);
      // A request that only timed out may still have been carried out, so it is not sent again
      // here. Other errors send a new request until the counter passes kMaxFailures.
      if (TimedOut(*add.result) || ++*failures > RankingManager::kMaxFailures) co_return gaveUp("gem");
    }
  }
  // 2. The mail.
  for (int failures = 0;;) {
    Awaited del;
    // Deleted only after the gems are confirmed, so a failure before this point leaves the mail in
    // place.
    net.Call_MailDel(del.sender.get(), self->m_rewardMailId);
    co_await WaitFor(del, 1, nullptr);
    if (!self) co_return;
    if (Succeeded(*del.result)) break;
    LogFailure("mGet : ", *del.result);
    if (++failures > RankingManager::kMaxFailures) co_return gaveUp("mail");
  }
  // 3. The weekly score.
  for (int failures = 0;;) {
    Awaited get;
    net.Call_PrivateValGet(get.sender.get(), "score_week");
    co_await WaitFor(get, 1, nullptr);
    if (!self) co_return;
    if (Succeeded(*get.result)) {
      const std::string field = get.result->m_msg_receive->NextToken();
      // An empty field is a score of 0. A field that is not a number counts as a failure, and the
      // value is requested again.
      const auto score = field.empty() ? std::optional<int32_t>(0) : ParseInt(field);
      if (score) {
        PlayerInfo::SetRankingScore(*score);
        break;
      }
    }
    LogFailure("mGet : ", *get.result);
    if (++failures > RankingManager::kMaxFailures) co_return gaveUp("score");
  }
  // Cleared only after all three steps. Clearing it earlier would send a repeated claim down the
  // path for no mail and skip the remaining steps.
  self->m_rewardMailId.clear();
  ScriptPopupAchievement::AddValue_NoSendServer(ScriptPopupAchievement::AchievementType::GetRankReward, 1);
  // Started apart from m_task and not waited for, so the board does not depend on this save.
  self->StartTask(net.OFF_Save(
      std::make_shared<ValueMap>(ValueMap{{"achiev_info", ScriptPopupAchievement::ToJsonString()}}), nullptr,
      false));
  co_await LoadRankingScore(self);
}

void RankingManager::GetRewardButtonClicked() {
  // Drops a click while another task is at work, so a double click cannot start a second claim.
  if (Busy()) return;
  m_task = StartTask(ClaimReward(this));
}

// --- the score

Task LoadRankingScore(Weak<RankingManager> self) {
  self->ShowLoading(true);
  Net_ST& net = Net_ST::I();
  // Points earned offline are uploaded before the weekly score is read, so the value read below
  // can already include them.
  if (const int32_t offline = PlayerInfo::OfflineRankScore(); offline > 0) {
    net.Call_PrivateValSet(nullptr, "cs_msg", "sAD_Of : " + std::to_string(offline));
    // Both adds go out together; a late reply is waited for, never asked for again.
    Awaited week, sum;
    net.Call_PrivateValAdd(week.sender.get(), "score_week", offline);
    net.Call_PrivateValAdd(sum.sender.get(), "ranking_sumScore", offline);
    // Both requests are already on their way, so waiting for them in turn does not delay the
    // second. Neither wait touches the manager, so one test after both is enough.
    co_await WaitFor(week, 3, nullptr);
    co_await WaitFor(sum, 3, nullptr);
    if (!self) co_return;
    // If neither add succeeded, the offline points stay stored and the next run of this task sends
    // them again.
    if (Succeeded(*week.result) && Succeeded(*sum.result)) {
      PlayerInfo::SetOfflineRankScore(0);
    } else {
      LogFailure("sAD : ", Succeeded(*week.result) ? *sum.result : *week.result);
      // What reached the server stays there; the rest waits for the next reload.
      if (Succeeded(*week.result) || Succeeded(*sum.result)) PlayerInfo::SetOfflineRankScore(0);
    }
  }
  Awaited get;
  net.Call_PrivateValGet(get.sender.get(), "score_week");
  co_await WaitFor(get, 1, nullptr);
  if (!self) co_return;
  // A failed, empty or unreadable reply keeps the score known so far, and the board is shown in
  // any case. ClaimReward differs in taking an empty field as 0.
  if (Succeeded(*get.result)) {
    const std::string field = get.result->m_msg_receive->NextToken();
    if (const auto score = ParseInt(field))
      PlayerInfo::SetRankingScore(*score);
    else if (!field.empty())
      LogWarning("주간 점수가 숫자가 아님: {}", field);
  } else {
    LogFailure("sG : ", *get.result);
  }
  self->SetRankingPanel(true);
  self->ShowLoading(false);
}

void RankingManager::GotoRankingPopup() {
  if (Busy()) return;
  m_task = StartTask(LoadRankingScore(this));
}

// --- starting

Task StartRankGame(Weak<RankingManager> self) {
  self->ShowLoading(true);
  // The stage must be chosen before the switch to the game. With an empty ladder, or a rung that
  // GameInfo refuses, the page stays and loading is hidden again.
  if (!RankingManager::LoadStage()) {
    LogError("랭킹 게임: 고를 스테이지가 없음");
    self->ShowLoading(false);
    co_return;
  }
  // The manager may be destroyed during this frame, hence the test before the switch. Loading is
  // left on.
  co_await WaitFrame{};
  if (self) SelectionHooks::Switch(self->m_PopupParent, SceneRoot::InGame);
}

void RankingManager::StartGameButtonClicked() {
  if (Busy()) return;
  m_task = StartTask(StartRankGame(this));
}

void RankingManager::OpenLeaderBoardButtonClicked() {
  // Without a platform service the button does nothing.
  if (GameServiceHooks::showLeaderboard) GameServiceHooks::showLeaderboard("LeaderboardId");
}

}  // namespace sixfold
