// The main menu's small rewards and live counters: the two free boxes opened by a rewarded video, the entry
// to the server gacha, the twice-weekly reward, the daily-quest badge and the weekly rank.
#include "base/log.h"
#include "base/text.h"
#include "core/model/daily_quest.h"
#include "core/model/global_define.h"
#include "core/records/achievements.h"
#include "core/records/player_info.h"
#include "core/stage/stage_hooks.h"
#include "engine/time.h"
#include "net/client/net_st.h"
#include "screens/menu/scene_main.h"
#include "ui/anim/af_sprite_ani.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "ui/popups/popup_loading.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace sixfold {
namespace {

using QueueObj = Net_ST::QueueObj;

bool Succeeded(const QueueObj& result) {
  return result.IsDone() && result.IsError == QueueObj::ERR_TYPE::NONE;
}

// The rewarded video as a task: `earned` is set once the video has answered.
struct VideoAnswer {
  bool answered = false;
  bool earned = false;
};

std::shared_ptr<VideoAnswer> AskVideo(const std::string& place) {
  auto answer = std::make_shared<VideoAnswer>();
  if (!StageHooks::showRewardVideo) {
    answer->answered = true;
    return answer;
  }
  StageHooks::showRewardVideo(place, [answer](bool earned) {
    answer->earned = earned;
    answer->answered = true;
  });
  return answer;
}

void VideoFailed(Component* menu, GameObject* parent) {
  STM& hub = STM::I();
  hub.PopupOk(menu, parent, hub.Trans("광고 보상"),
              hub.Trans("리워드 동영상 광고") + "\r\n" + hub.Trans("실패"), "", "");
}

constexpr int32_t kGachaReadyAnimation = 40009;
constexpr int32_t kVideoBoxStars = 30;

// The local clock as the daily quests count it.
LocalTime LocalNow() {
  constexpr int64_t kEpochFromYearOne = 62135596800;
  return LocalTime{
      std::chrono::seconds(DateTime::Now().ticks / DateTime::kTicksPerSecond - kEpochFromYearOne)};
}

}  // namespace

struct SceneMain::ClaimCover {
  explicit ClaimCover(GameObject* parent) : close(PopupLoading(parent)) {}
  ~ClaimCover() { Close(); }
  ClaimCover(const ClaimCover&) = delete;
  ClaimCover& operator=(const ClaimCover&) = delete;
  void Close() {
    if (close) close();
    close = nullptr;
  }
  std::function<void()> close;
};

// --- the timed free box

void SceneMain::Show_Gacha_Time() {
  if (!Ready() || !m_RewardBox_Time || Net_ST::I().INVEN_HEART2 < 1) return;
  StartTask(OpenTimedBox());
}

Task SceneMain::OpenTimedBox() {
  // Under the popups' parent, so that the back key, too, waits for the claim.
  auto cover = std::make_shared<ClaimCover>(m_PopupParent ? m_PopupParent : gameObject());
  LogInfo("OnRewardVideoAdButtonClicked");
  auto video = AskVideo("동영상 광고 - 무료상자 Time");
  while (!video->answered) co_await WaitFrame{};
  if (!video->earned) {
    cover->Close();
    VideoFailed(this, gameObject());
    co_return;
  }
  ScriptPopupAchievement::AddValue_NoSendServer(ScriptPopupAchievement::AchievementType::SeeAds, 1);
  auto achievements =
      std::make_shared<ValueMap>(ValueMap{{"achiev_info", ScriptPopupAchievement::ToJsonString()}});
  co_await Net_ST::I().OFF_Save(achievements, nullptr, false);
  co_await Dec_Heart2_AD(cover);
}

// The reward is shown only once the box has been spent: a failed spend gives nothing. The spend may wait
// behind other requests on a link that breaks, so its own outcome is awaited, not a short while; one that
// never went out is taken back. A failure the server did not explain says so.
Task SceneMain::SpendHeart2(std::shared_ptr<ScriptNet> sender, GameObject* errorParent,
                            std::shared_ptr<bool> spent, std::shared_ptr<ClaimCover> cover) {
  Net_ST& net = Net_ST::I();
  net.Call_PrivateValAdd(sender.get(), "heart2", -1);
  const auto record = net.LastQueued();
  const std::string sent = record ? record->m_msg_send : "";
  auto result = std::make_shared<QueueObj>();
  co_await net.Receive_Outcome(record, result);
  *spent = Succeeded(*result);
  if (*spent) co_return;
  cover->Close();
  LogWarning("네트워크 에러 Dec_Heart2: {} [{}]", result->m_netType, sent);
  if (result->m_msg_receive)
    STM::I().Default_Event(this, errorParent, result->m_netType, *result->m_msg_receive);
  if (result->IsError != QueueObj::ERR_TYPE::MSG) VideoFailed(this, errorParent);
}

Task SceneMain::Dec_Heart2_AD(std::shared_ptr<ClaimCover> cover) {
  Net_ST& net = Net_ST::I();
  auto sender = std::make_shared<ScriptNet>();
  auto spent = std::make_shared<bool>(false);
  co_await SpendHeart2(sender, gameObject(), spent, cover);
  if (!*spent) co_return;
  // The stars are shown once the server holds them.
  net.Call_PrivateValAdd(sender.get(), "gem", kVideoBoxStars);
  const auto record = net.LastQueued();
  auto result = std::make_shared<QueueObj>();
  co_await net.Receive_Outcome(record, result);
  cover->Close();
  net.Call_InvenMoney(sender.get());
  if (!Succeeded(*result)) {
    LogWarning("네트워크 에러 Dec_Heart2 gem: {}", result->m_netType);
    VideoFailed(this, gameObject());
  } else if (StageHooks::showRewardPopup) {
    StageHooks::showRewardPopup(m_PopupParent, STM::I().Trans("광고 보상"), "star", kVideoBoxStars);
  }
}

// --- the video free box

void SceneMain::Show_Gacha() {
  if (!Ready()) return;
  StartTask(OpenGacha());
}

Task SceneMain::OpenGacha() {
  auto cover = std::make_shared<ClaimCover>(m_PopupParent ? m_PopupParent : gameObject());
  auto video = AskVideo("동영상 광고 - 무료상자");
  while (!video->answered) co_await WaitFrame{};
  if (!video->earned) {
    cover->Close();
    VideoFailed(this, m_PopupParent);
    co_return;
  }
  co_await Dec_Heart2(cover);
}

Task SceneMain::Dec_Heart2(std::shared_ptr<ClaimCover> cover) {
  Net_ST& net = Net_ST::I();
  auto sender = std::make_shared<ScriptNet>();
  auto spent = std::make_shared<bool>(false);
  co_await SpendHeart2(sender, m_PopupParent, spent, cover);
  if (!*spent) co_return;
  net.Call_InvenMoney(nullptr);
  net.Call_GachaUse(sender.get(), "normal");
  m_UI_SATATE = CALL_GACHA_DETAIL;
  // The box's gacha is part of the claim: the cover stays until it has answered.
  co_await WaitGachaDetail(sender);
  cover->Close();
}

// The gacha's answer (or its time-out) makes the menu ready again with a fresh wallet.
Task SceneMain::WaitGachaDetail(std::shared_ptr<ScriptNet> sender) {
  auto result = std::make_shared<QueueObj>();
  co_await Net_ST::I().Receive_Task(sender.get(), result);
  if (m_UI_SATATE == CALL_GACHA_DETAIL) m_UI_SATATE = READY_TOUCH;
  Net_ST::I().Call_InvenMoney(nullptr);
}

// --- the server gacha

void SceneMain::Show_Gacha_Per() {
  if (!Ready() || !m_RewardBox_Time || !m_RewardBox_Per) return;
  if (m_RewardBox_Per->GetAnimationID() != kGachaReadyAnimation) return;
  GameObject* popup = OpenTemplate(m_PopupGacha);
  if (popup && setUpGacha) setUpGacha(popup, STM::I().Trans("동영상 뽑기 (바꿔줄것)"), "normal");
}

// --- the twice-weekly reward

DateTime SceneMain::GetNearDayOfWeek(DateTime now, int weekday, int hour, int minute) {
  if (now.DayOfWeek() == weekday && (now.Hour() > hour || (now.Hour() == hour && now.Minute() >= minute)))
    return now.AddDays(7);
  DateTime day = now;
  while (day.DayOfWeek() != weekday) day = day.AddDays(1);
  return day;
}

DateTime SceneMain::NextWeeklyReward(DateTime now) {
  const DateTime wednesday = GetNearDayOfWeek(now, 3, 12, 30);
  const DateTime saturday = GetNearDayOfWeek(now, 6, 12, 30);
  const DateTime day = std::min(wednesday, saturday).Date();
  return day.AddSeconds(12 * 3600 + 30 * 60);
}

Task SceneMain::WeekAttendCheck() {
  if (checkedOnce) co_return;
  checkedOnce = true;
  // The reward adds to the loaded wallet: before the load it would be added to nothing.
  while (!m_dataLoaded) co_await WaitFrame{};
  Net_ST& net = Net_ST::I();
  auto values = std::make_shared<ValueMap>(ValueMap{{"last_week", "0"}});
  co_await net.OFF_Load(values, nullptr, false);
  const std::string* stored = values->Find("last_week");
  const int64_t last = stored ? ParseInt64(*stored).value_or(0) : 0;
  const DateTime now = DateTime::Now();
  if (last > now.ticks) co_return;
  const std::string next = std::to_string(NextWeeklyReward(now).ticks);
  if (last <= 0) {
    co_await net.OFF_Save(std::make_shared<ValueMap>(ValueMap{{"last_week", next}}), nullptr, false);
    co_return;
  }
  const int32_t reward = GlobalDefine::Public_Push_Reward();
  auto save = std::make_shared<ValueMap>(
      ValueMap{{"last_week", next}, {"gem", std::to_string(net.INVEN_GEM + reward)}});
  co_await net.OFF_Save(save, nullptr, false);
  STM& hub = STM::I();
  hub.PopupOk(this, m_PopupParent, hub.Trans("보상 받기"), std::to_string(reward) + hub.Trans(" Stars"), "",
              "");
}

// --- the counters

void SceneMain::DailyQuestCounterSet() { StartTask(DailyQuestLoop(++m_questLoop)); }

Task SceneMain::DailyQuestLoop(uint32_t loop) {
  while (loop == m_questLoop) {
    int32_t count = 0;
    const LocalTime now = LocalNow();
    for (int32_t id = 1; id <= 4; ++id) {
      const auto* quest = DailyQuestInfoList::GetInfo(id);
      if (quest && quest->m_OpenPrice <= PlayerInfo::AllClearCount() && quest->CanPlayTime() < now) ++count;
    }
    if (m_dailyQuestCounter) {
      if (GameObject* first = m_dailyQuestCounter->Child(0))
        if (auto* label = first->GetComponent<Label>()) label->SetText(std::to_string(count));
      m_dailyQuestCounter->SetActive(count > 0);
    }
    if (m_btnQuest) m_btnQuest->color = count > 0 ? Color::White() : Color(0.5f, 0.5f, 0.5f, 1);
    co_await WaitSeconds{1};
  }
}

void SceneMain::RankCounterSet() { StartTask(RankTask()); }

Task SceneMain::RankTask() {
  std::string text = "-";
  Net_ST& net = Net_ST::I();
  if (net.IsConnect() && !STD::I().m_myNick.empty()) {
    auto sender = std::make_shared<ScriptNet>();
    net.Call_RankMy(sender.get(), "score_week", 0, 1, "");
    auto result = std::make_shared<QueueObj>();
    co_await net.Receive_Task(sender.get(), result);
    if (Succeeded(*result)) {
      const std::string field = result->m_msg_receive->NextToken();
      if (const auto rank = ParseInt(field.substr(0, field.find(':'))); rank && *rank > 0)
        text = RankText(*rank);
    }
  }
  if (m_rank_now) {
    m_rank_now->SetText(text);
    // The pill on the ranking button shows the rank, or "-" when there is none to show.
    if (GameObject* pill = m_rank_now->gameObject()->parent()) pill->SetActive(true);
  }
  co_await WaitFrame{};
  if (m_rank_now) m_rank_now->Refresh();
}

}  // namespace sixfold
