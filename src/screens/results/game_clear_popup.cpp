/*
 * Shows the result of a finished stage, records what it earned and leads the player on. ShowResult
 * resets the popup, picks the panels by game type and starts the matching Clear_ task, which
 * updates the player's records, saves or sends them and raises m_status_ok as its last step. The
 * next, retry and list buttons refuse to act until that flag is up, and m_leaving lets just one
 * leaving through for each result. Leave may first play an ad, then hands an action number to
 * Answer, which passes it to answerStage or to the board.
 */
#include "screens/results/game_clear_popup.h"

#include <algorithm>

#include "base/dates.h"
#include "base/fresh_state.h"
#include "base/log.h"
#include "base/settings_store.h"
#include "base/text.h"

#include <fmt/format.h>
#include "core/model/chapter_list.h"
#include "core/model/daily_quest.h"
#include "core/model/game_info.h"
#include "core/model/global_define.h"
#include "core/model/local_time.h"
#include "core/model/stage_info.h"
#include "core/model/stage_timer.h"
#include "core/records/achievements.h"
#include "core/records/player_info.h"
#include "core/stage/game_manager.h"
#include "core/stage/stage_hooks.h"
#include "engine/engine.h"
#include "net/client/net_st.h"
#include "platform/g.h"
#include "platform/game_service.h"
#include "screens/main_scene/scene_controller.h"
#include "screens/selection/ranking_board.h"
#include "screens/selection/ranking_manager.h"
#include "screens/selection/select_scene_info.h"
#include "ui/hub/input_events.h"
#include "ui/hub/stm.h"
#include "ui/sound/sound_manager.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(GameClearPopup::blockAdCount, GameClearPopup::isChecked, GameClearPopup::answerStage);
  return true;
}();
}  // namespace

namespace {

constexpr const char* kLastAdShowTime = "LastAdShowTime";

// Accepts null, so a layout may lack some of the objects.
void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
void SetText(Label* label, const std::string& text) {
  if (label) label->SetText(text);
}
std::shared_ptr<ValueMap> Values(std::initializer_list<std::pair<std::string, std::string>> items) {
  return std::make_shared<ValueMap>(items);
}

// Lights the first `stars` slots: child 0 the lit star, 1 the empty one, 2 the lit star's shine, 3 its
// flight.
void LightStars(const std::vector<GameObject*>& slots, int32_t stars, std::vector<GameObject*>& flying) {
  flying.clear();
  for (size_t k = 0; k < slots.size(); ++k) {
    GameObject* slot = slots[k];
    const bool lit = int32_t(k) < stars;
    Show(slot->Child(0), lit);
    Show(slot->Child(1), !lit);
    Show(slot->Child(2), lit);
    // The flight objects of all slots are gathered, lit or not, and are hidden below until
    // something plays them.
    if (GameObject* flight = slot->Child(3)) flying.push_back(flight);
  }
  for (GameObject* o : flying) o->SetActive(false);
}

// The board's praise, 1 to 5; without a board or a grade of this clear, by the stars.
int32_t PraiseGrade(int32_t stars) {
  const GameManager* board = GameManager::GetInstance();
  // Without a grade from the board, 0 stars give 2 and 3 stars give 5.
  return std::clamp(board && board->m_Feedbackindex > 0 ? board->m_Feedbackindex : stars + 2, 1, 5);
}

}  // namespace

// The row is placed from its stored home position, not from where it stands, so repeated calls do
// not add up. A next control 120 wide with a spacing of 20 would move the row by 70 when hidden.
void GameClearPopup::ShowNextButton(bool shown) {
  Show(m_NextButton, shown);
  if (!m_buttonsRow || !m_NextButton || !m_NextButton->GetComponent<Widget>()) return;
  // Without the next control the others move by half its width and spacing, to stay centred.
  const float shift = shown ? 0.f : (m_NextButton->GetComponent<Widget>()->size.x + kButtonSpacing) / 2;
  m_buttonsRow->SetLocalPosition(m_buttonsRowX + shift, m_buttonsRow->localPosition().y);
}

// Without a current chapter or timer data for its class, the clear earns the full 3 stars.
int32_t GameClearPopup::StarsForRemaining(float remainingSeconds) {
  const ChapterList::Chapter* chapter = GameInfo::CurrentChapter;
  const auto* timer =
      chapter ? StageTimerDataList::GetTimerData(ChapterList::ChapterClassToString(chapter->m_ChapterClass))
              : nullptr;
  return timer ? timer->StarsFor(remainingSeconds) : 3;
}

bool GameClearPopup::PopupInitialize(const void*) {
  ShowResult(GameManager::NowTime());
  return true;
}

void GameClearPopup::ShowResult(float remainingSeconds) {
  GlobalInputManager::Get().AppPauseCheck = false;
  // Both flags go down before a Clear_ task starts: the popup can show one result after another,
  // and a flag left from the last one would open the buttons too early or keep them shut.
  m_status_ok = false;
  m_leaving = false;
  HideLoading();  // a cover left from the last result's leaving
  StartTask(Net_ST::I().OFF_Save(Values({{"cs_msg", "Etd"}}), nullptr, true));
  using Type = GameInfo::GamePlayType;
  const Type type = GameInfo::CurrentPlayGameType;
  const bool final = GameInfo::IsFinalStage();
  Show(m_NormalClearObj, type == Type::NormalGame && !final);
  Show(m_AllClearObj, type == Type::NormalGame && final);
  Show(m_DailyQuestClearObj, type == Type::DailyQuest);
  // The ranking panel and the rank table stay hidden until Clear_RankGame has its figures.
  Show(m_RankingClearObj, false);
  Show(m_starsRow, type != Type::Ranking);
  Show(m_rankTrophy, type == Type::Ranking);
  if (type == Type::Ranking) SetText(m_clearcelebrationimg, STM::I().Trans("랭킹 게임"));
  Show(m_myRankTable, false);
  // Only a normal stage before the chapter's last and the ranking game go on to a next stage.
  ShowNextButton((type == Type::NormalGame && !final) || type == Type::Ranking);
  // A daily quest has no star count here, so the praise falls back on that of 3 stars.
  if (type == Type::DailyQuest)
    SetText(m_clearcelebrationimg, STM::I().Trans(GameManager::PraiseWord(PraiseGrade(3))));
  const bool ja = Net_ST::I().m_LANG == "ja";
  SetText(m_bonustext1, ja ? "ボーナス" : STM::I().Trans("보너스"));
  SetText(m_bonustext2, ja ? "ボーナス" : STM::I().Trans("보너스"));
  SetText(m_titleimg_normal, STM::I().Trans("클리어!"));
  SetText(m_Cleartext, ja ? "すべてのパッケージを完了！" : "All Cleared this Package!");
  ResetAni();
  // Called after the panels are chosen, because Updategold skips labels that are not visible.
  Updategold();
  SoundManager::PlayEffectSound(SoundList::Sound_Effect_Finish);
  if (type == Type::NormalGame) StartTask(Clear_NormalGame(remainingSeconds));
  if (type == Type::DailyQuest) StartTask(Clear_DailyQuest());
  if (type == Type::Ranking) StartTask(Clear_RankGame());
}

// Records a normal stage in two independent parts: progress, when the stage is cleared for the
// first time, and stars, when the result beats the stored one. A replay can thus raise the stars
// alone, and a first clear without stars still counts as progress.
Task GameClearPopup::Clear_NormalGame(float remainingSeconds) {
  const ChapterList::Chapter* chapter = GameInfo::CurrentChapter;
  if (!chapter) co_return;
  const int32_t id = chapter->m_Id, s = GameInfo::CurrentStageNum;
  const bool final = GameInfo::IsFinalStage();
  int32_t c = PlayerInfo::GetClearCount(id);
  const bool firstClear = c < s;
  const int32_t previous = StageInfo::GetStarCount(id, s);
  const int32_t stars = StarsForRemaining(remainingSeconds);
  // Only the improvement is paid. With 2 stars stored and 3 now, d is 1; with 3 stored and 1 now,
  // d is -2, the labels read "+0" and nothing is saved for stars.
  const int32_t d = stars - previous;
  LightStars(final ? m_AllClearStarList : m_StarList, stars, m_FlyingStarList);
  SetText(m_BonusStarCountText, "+" + std::to_string(std::max(0, d)));
  SetText(m_BonusGoldCountText, "+" + std::to_string(std::max(0, d)));
  SetText(final ? m_clearcelebrationimgfinal : m_clearcelebrationimg,
          STM::I().Trans(GameManager::PraiseWord(PraiseGrade(stars))));
  Net_ST& net = Net_ST::I();
  if (firstClear) {
    // A negative count is taken as zero. With 4 stages cleared and stage 5 just done, the overall
    // count grows by 1.
    PlayerInfo::SetAllClearCount(PlayerInfo::AllClearCount() + (s - std::max(0, c)));
    PlayerInfo::SetClearCount(id, s);
    // Keeps the "cleared / total" label below in step with the record just written.
    c = s;
    // The chapter's reward is paid only here, inside the first clear of its last stage, so
    // replaying that stage cannot earn it again.
    int32_t gems = net.INVEN_GEM + (final ? chapter->m_ChapterClearReward : 0);
    co_await net.OFF_Save(
        Values({{"gem", std::to_string(gems)}, {"chapter_info", PlayerInfo::ToJsonString()}}), nullptr, true);
    Engine::Guard("achievements", [&] { SetAchievNormal(*chapter); });
  }
  // Each new star is worth one gem, one gold and one step of the roulette gauge. The records are
  // updated before the save because ToJsonString and RouletteValue read them. INVEN_GEM is read
  // again here, after the first save has been awaited, instead of reusing the total computed
  // above.
  if (d > 0) {
    StageInfo::SetStarCount(id, s, stars);
    PlayerInfo::SetRouletteValue(PlayerInfo::RouletteValue() + d);
    co_await net.OFF_Save(Values({{"gem", std::to_string(net.INVEN_GEM + d)},
                                  {"stage_info", StageInfo::ToJsonString()},
                                  {"roulette_value", std::to_string(PlayerInfo::RouletteValue())},
                                  {"gold", std::to_string(net.INVEN_GOLD + d)}}),
                          nullptr, true);
  }
  if (final) {
    // The same sum as the two saves paid out in gems. A chapter reward of 10 and 3 new stars show
    // "+13"; a replay without a better result gives 0, and the table stays hidden.
    const int32_t reward = (firstClear ? chapter->m_ChapterClearReward : 0) + std::max(0, d);
    SetText(m_RewardValueText, "+" + std::to_string(reward));
    Show(m_ClearRewardTable, reward > 0);
    Show(m_GiftRoundObj, false);
    co_await WaitRealSeconds{1.0};
  } else {
    SetText(m_StageCount, std::to_string(c) + " / " + std::to_string(chapter->AllStageCount()));
    ShowNextButton(true);
    Show(m_BonusTextTable, d > 0);
    co_await WaitRealSeconds{1.3};
  }
  // Raised after the saves and the pause, so the buttons cannot cut either short.
  m_status_ok = true;
}

// Must run after PlayerInfo holds the new clear, since the counts below are read from it;
// otherwise the chapter just finished would be missing.
void GameClearPopup::SetAchievNormal(const ChapterList::Chapter& chapter) {
  int32_t finished = 0;
  for (const ChapterList::Chapter* other : ChapterList::GetChapterByClassType(chapter.m_ChapterClass))
    if (PlayerInfo::GetClearCount(other->m_Id) >= other->AllStageCount()) ++finished;
  // The platform's achievements: every threshold reached so far, again on each first clear.
  if (PlatformManager* platform = G::Platform()) {
    // With 2500 stages cleared, the keys of 100, 1000 and 2000 are reported. Repeating them lets a
    // report missed earlier go out with a later clear.
    const std::pair<int32_t, std::string_view> thresholds[] = {{100, GlobalDefine::Achi_StageClear_100},
                                                               {1000, GlobalDefine::Achi_StageClear_1000},
                                                               {2000, GlobalDefine::Achi_StageClear_2000},
                                                               {3000, GlobalDefine::Achi_StageClear_3000},
                                                               {5000, GlobalDefine::Achi_StageClear_5000}};
    for (const auto& [count, key] : thresholds)
      if (PlayerInfo::AllClearCount() >= count) platform->Game->SetAchievementComplete(std::string(key));
  }
  using Type = ScriptPopupAchievement::AchievementType;
  ScriptPopupAchievement::SetValue_NoSendServer(Type::StageClear, PlayerInfo::AllClearCount());
  static constexpr Type kPackage[] = {Type::PackageClear_Basic, Type::PackageClear_Difficult,
                                      Type::PackageClear_Expert, Type::PackageClear_Challenge};
  const int cls = int(chapter.m_ChapterClass);
  // The class number indexes kPackage, so the order of its entries must follow the values of the
  // chapter classes. A class outside 0 to 3 has no package achievement and is skipped.
  if (cls >= 0 && cls < 4) ScriptPopupAchievement::SetValue_NoSendServer(kPackage[cls], finished);
  // Serialised last, so that both values set above are in the text. The result does not wait for
  // this save.
  StartTask(
      Net_ST::I().OFF_Save(Values({{"achiev_info", ScriptPopupAchievement::ToJsonString()}}), nullptr, true));
}

// Pays the quest's hints and notes the quest as played. The hints are paid even when the quest's
// id is not found in the list; then only its play record is left alone.
Task GameClearPopup::Clear_DailyQuest() {
  const int32_t r = GameInfo::DailyRewardCount;
  const bool ja = Net_ST::I().m_LANG == "ja";
  SetText(m_DailyQuestRewardCounterText, std::to_string(r));
  SetText(m_dailycelebrationtext, ja ? "デイリークエストボヌス!" : "Daily Quest Bonus!");
  SetText(m_RewardItemText,
          ja ? "賞与金  " + std::to_string(r) + "ヒント!" : "Bonus  " + std::to_string(r) + " Hint!");
  if (const auto* quest = DailyQuestInfoList::GetInfo(GameInfo::DailyQuestId)) {
    quest->SetClearCount(quest->ClearCount() + 1);
    // The integer division drops the fraction of a second: 12:30:15.8 is kept as 12:30:15.
    quest->SetLastPlayTime(EarliestLocalTime() +
                           std::chrono::seconds(DateTime::Now().ticks / DateTime::kTicksPerSecond));
  }
  Engine::Guard("SetAchievDailyQuest", [this] {
    ScriptPopupAchievement::AddValue_NoSendServer(ScriptPopupAchievement::AchievementType::DailyQuestClear,
                                                  1);
    StartTask(Net_ST::I().OFF_Save(Values({{"achiev_info", ScriptPopupAchievement::ToJsonString()}}), nullptr,
                                   true));
  });
  Net_ST& net = Net_ST::I();
  // The hints and the quest's record travel in one save, made after the record has been updated,
  // so the text holds the new clear count and play time.
  co_await net.OFF_Save(Values({{"hint", std::to_string(net.INVEN_HINT + r)},
                                {"dailyQuest_info", DailyQuestInfoList::ToJsonString()}}),
                        nullptr, true);
  m_status_ok = true;
}

// --- the ranking game

int32_t GameClearPopup::RankPoints(int32_t row, float remainingSeconds) {
  // A row outside the table or one without rewards earns 0 points.
  const auto& rows = RankGameStageSelectInfoList::InfoList();
  if (row < 0 || size_t(row) >= rows.size()) return 0;
  const auto& info = rows[size_t(row)];
  if (info.m_TimeReward.empty()) return 0;
  // Stops at the first limit that is not below the remaining time, so the limits must rise. With
  // limits 30, 60, 90 and rewards 1, 2, 3, 4, a rest of 45 or of exactly 60 stops at index 1 and
  // earns 2; a rest of 100 passes them all and earns 4.
  size_t i = 0;
  while (i < info.m_TimeCount.size() && float(info.m_TimeCount[i]) < remainingSeconds) ++i;
  // The index can run past the rewards when there are no more rewards than limits; the last reward
  // then applies.
  return info.m_TimeReward[std::min(i, info.m_TimeReward.size() - 1)];
}

namespace {

using QueueObj = Net_ST::QueueObj;

// A true answer also means that m_msg_receive is set, which the callers rely on when they
// dereference it.
bool Answered(const QueueObj& r) {
  return r.IsDone() && r.IsError == QueueObj::ERR_TYPE::NONE && r.m_msg_receive;
}
std::string FailureLine(const char* prefix, const QueueObj& r) {
  return fmt::format("{}{}[{}]", prefix, r.m_netType, r.m_msg_send);
}
// "rank:score" and the number of ranked players of a RANK_MY reply.
std::optional<std::pair<int32_t, int32_t>> RankOfReply(MSG_paser& reply) {
  // A reply of "12:3400" followed by "500" reads as rank 12 of 500 players. If either number
  // cannot be read, there is no rank at all.
  const std::string own = reply.NextToken();
  const auto rank = ParseInt(Split(own, ':').front());
  const auto users = ParseInt(reply.NextToken());
  if (!rank || !users) return std::nullopt;
  return std::make_pair(*rank, *users);
}

}  // namespace

// Sends the points of a ranking play and shows the score and the new rank. The requests run
// strictly one after another, as they share one sender and one result object. A request that fails
// ends the task through RankFailure, leaving m_status_ok down and the loading cover up until the
// player answers the popup.
Task GameClearPopup::Clear_RankGame() {
  ShowLoading();
  const bool ja = Net_ST::I().m_LANG == "ja";
  int32_t v = RankPoints(GameInfo::RankMapIndex, GameManager::NowTime());
  Net_ST& net = Net_ST::I();
  Show(m_ArrowObj ? m_ArrowObj->gameObject() : nullptr, false);
  if (!net.IsConnect()) {
    // Offline points pile up locally and are sent with the next ranking play that finds a
    // connection.
    PlayerInfo::SetOfflineRankScore(PlayerInfo::OfflineRankScore() + v);
    SetText(m_RankingScoreText, (ja ? "オフラインスコア : " : "Offline Score : ") +
                                    std::to_string(PlayerInfo::OfflineRankScore()));
    SetText(m_MyRankText, ja ? "私位 : -" : "My Rank : -");
  } else {
    auto id = std::make_shared<ScriptNet>();
    auto result = std::make_shared<QueueObj>();
    // The rank before.
    int32_t before = -1;
    net.Call_RankMy(id.get(), "score_week", 0, 1, "");
    co_await net.Receive_Task(id.get(), result);
    if (!Answered(*result)) {
      // Nothing has reached the server: the play's points wait with the offline ones.
      PlayerInfo::SetOfflineRankScore(PlayerInfo::OfflineRankScore() + v);
      co_return RankFailure(FailureLine("네트워크 에러 GetRank : ", *result));
    }
    // A rank beyond the number of ranked players is moved one further down. A reply of 11 among 10
    // players gives 12, so ending on rank 11 still shows as a rise. An unreadable rank leaves -1,
    // which keeps the arrow hidden.
    if (const auto rank = RankOfReply(*result->m_msg_receive))
      before = rank->first > rank->second ? rank->first + 1 : rank->first;
    else
      LogError("GetRank: the rank is no number");
    // The weekly and the total score, added together.
    net.Call_PrivateValSet(
        this, "cs_msg",
        fmt::format("a_S : {} + {} / N : {}", v, PlayerInfo::OfflineRankScore(), PlayerInfo::RankingScore()));
    // The message above reports the play's points and the offline ones separately, so it has to be
    // built before they are merged. With 5 points now and 20 waiting, 25 go to both scores.
    v += PlayerInfo::OfflineRankScore();
    net.Call_PrivateValAdd(this, "score_week", v);
    net.Call_PrivateValAdd(this, "ranking_sumScore", v);
    // Cleared only after v has taken the points in; the other way round they would be lost. Left
    // uncleared, they would be sent again with the next play.
    PlayerInfo::SetOfflineRankScore(0);
    net.Call_PrivateValGet(id.get(), "score_week");
    co_await net.Receive_Task(id.get(), result);
    if (!Answered(*result)) co_return RankFailure(FailureLine("네트워크 에러 GetScore : ", *result));
    const std::string score = ja ? "スコア : " : "Score : ";
    if (const auto week = ParseInt(result->m_msg_receive->NextToken())) {
      PlayerInfo::SetRankingScore(*week);
      // Adds v to the total as it was before this play. It has to come before SetRankingSumScore
      // below, since the server's new total already contains v and the points would be counted
      // twice.
      SetText(m_RankingScoreText, score + std::to_string(PlayerInfo::RankingSumScore() + v));
    } else {
      LogError("GetScore: the weekly score is no number");
      SetText(m_RankingScoreText, score + std::to_string(PlayerInfo::RankingScore()));
    }
    net.Call_PrivateValGet(id.get(), "ranking_sumScore");
    co_await net.Receive_Task(id.get(), result);
    if (!Answered(*result)) co_return RankFailure(FailureLine("네트워크 에러 GetSumScore : ", *result));
    if (const auto sum = ParseInt(result->m_msg_receive->NextToken()))
      PlayerInfo::SetRankingSumScore(*sum);
    else
      LogError("GetSumScore: the total score is no number");
    // The play count and the rank after.
    net.Call_PrivateValAdd(this, "ranking_playCount", 1);
    net.Call_RankMy(id.get(), "score_week", 0, 1, "");
    co_await net.Receive_Task(id.get(), result);
    if (!Answered(*result)) co_return RankFailure(FailureLine("네트워크 에러 GetRank : ", *result));
    const auto after = RankOfReply(*result->m_msg_receive);
    if (!after) co_return RankFailure("GetRank: the rank after the play is no number");
    const int32_t rank = after->first;
    LogInfo("GetRank : {}", rank);
    SetText(m_MyRankText, (ja ? "私位 : " : "My Rank : ") + std::to_string(rank));
    // A smaller number is the better rank: from 8 to 5 the arrow points up. An unchanged rank
    // shows no arrow.
    if (m_ArrowObj && before != -1 && rank != before) {
      m_ArrowObj->SetSpriteName(rank < before ? m_ArrowUpName : m_ArrowDownName);
      m_ArrowObj->color = rank < before ? Color::Hex(0x19B88A) : Color::Hex(0xFF5D73);
      m_ArrowObj->gameObject()->SetActive(true);
    }
  }
  // Reached by offline plays too, but not after a failed request, which has returned by then.
  Engine::Guard("SetAchievRankGame", [this] { SetAchievRankGame(); });
  // The cover goes and the panel appears only now, so the labels are not seen while they are being
  // filled.
  HideLoading();
  Show(m_RankingClearObj, true);
  Show(m_myRankTable, true);
  co_await WaitSeconds{0.5};
  m_status_ok = true;
}

void GameClearPopup::SetAchievRankGame() {
  ScriptPopupAchievement::AddValue_NoSendServer(ScriptPopupAchievement::AchievementType::PlayRankGame, 1);
  StartTask(
      Net_ST::I().OFF_Save(Values({{"achiev_info", ScriptPopupAchievement::ToJsonString()}}), nullptr, true));
  // The leaderboard gets the total score, which the online path has refreshed by now. Offline or
  // signed-out plays are not reported.
  if (Net_ST::I().IsConnect() && GameServiceHooks::IsSignedIn() && GameServiceHooks::reportScore)
    GameServiceHooks::reportScore("LeaderboardId", PlayerInfo::RankingSumScore());
}

// Logs the failure and offers a popup whose answer leads to the main menu. The next, retry and
// list buttons stay refused, because the failed task does not raise m_status_ok.
void GameClearPopup::RankFailure(const std::string& line) {
  LogError("{}", line);
  STM& hub = STM::I();
  // The popup hangs under the popup manager, else under the board's popup parent, else under this
  // object, so there is a parent even when no board exists.
  GameObject* parent = m_PopupManager;
  if (GameManager* board = GameManager::GetInstance(); !parent && board) parent = board->m_PopupParent;
  if (!parent) parent = gameObject();
  hub.PopupOk(this, parent, hub.Trans("서버 연결 실패"), hub.Trans("연결 실패"),
              [parent = Weak<GameObject>(parent), self = Weak<GameClearPopup>(this)] {
                if (!parent) return;
                STM::I().PopupEyecatch(parent.Get(), true, [self] {
                  if (self) self->HideLoading();
                  if (SceneController* c = SceneController::GetInstance())
                    c->SwitchScene(SceneController::SceneList::MainMenu);
                });
              });
}

// --- leaving

bool GameClearPopup::CheckAdShow() {
  if (!Net_ST::I().IsConnect()) return false;
  // -1 means the number of free rounds has not been fetched yet. With 3 rounds, the first three
  // checks answer false and bring the count to 0, where it stays.
  if (blockAdCount == -1) blockAdCount = GlobalDefine::Public_Ad_Round();
  if (blockAdCount >= 1) {
    --blockAdCount;
    return false;
  }
  // Skips one check after an ad was granted, whatever time has passed.
  if (isChecked) {
    isChecked = false;
    return false;
  }
  SettingsStore& store = SettingsStore::Current();
  // A missing or unreadable time does not hold the ad back.
  if (const auto stored = store.Get(kLastAdShowTime))
    if (auto ticks = ParseInt64(*stored)) {
      // A time ahead of the clock (the date was set back since) counts from now: the pause between two ads
      // never lasts longer than its length.
      const DateTime now = DateTime::Now();
      if (*ticks > now.ticks) {
        ticks = now.ticks;
        store.Set(kLastAdShowTime, std::to_string(*ticks));
      }
      // The end of the pause still counts as inside it: with a pause of 60 seconds, the 60th
      // second is refused and anything later passes.
      if (DateTime{*ticks}.AddSeconds(GlobalDefine::Public_Ad_Second()).ticks >= now.ticks) return false;
    }
  isChecked = true;
  return true;
}

Task GameClearPopup::ShowAd(bool logPerfs) {
  // Stored before the ad, so that an ad that fails to load counts as a try.
  if (logPerfs) SettingsStore::Current().Set(kLastAdShowTime, std::to_string(DateTime::Now().ticks));
  // Starts as true when no ad hook is set, so the wait below ends at once. The flag is shared
  // because the callback may outlive this task.
  auto ended = std::make_shared<bool>(!SelectionHooks::showInterstitial);
  if (!*ended) SelectionHooks::showInterstitial("게임 클리어 이후 광고 (일반)", [ended] { *ended = true; });
  // There is no time limit, so the hook must run its callback on failure as well, or the leaving
  // would hang under the loading cover.
  co_await WaitUntil{[ended] { return *ended; }};
  LogInfo("광고Showed");
}

// The result's own cover when it has one; the board's lies under the result's card.
void GameClearPopup::ShowLoading() {
  if (m_LoadingObj) return m_LoadingObj->SetActive(true);
  if (GameManager* board = GameManager::GetInstance())
    if (board->LoadingObjectTemp) board->LoadingObjectTemp->SetActive(true);
}

void GameClearPopup::HideLoading() {
  if (m_LoadingObj) return m_LoadingObj->SetActive(false);
  if (GameManager* board = GameManager::GetInstance())
    if (board->LoadingObjectTemp) board->LoadingObjectTemp->SetActive(false);
}

// A set answerStage takes the place of the board. The actions sent from here are 0 for the next
// stage, 1 for a retry, 2 for the next ranking stage and 3 for the way back to the list.
void GameClearPopup::Answer(int action) {
  if (answerStage) return answerStage(action);
  if (GameManager* board = GameManager::GetInstance()) board->GameEndPopupCallback(action);
}

// Carries out a leaving once its button has been accepted. The cover goes up first, so that it
// hides the result while an ad loads and the next stage is prepared.
Task GameClearPopup::Leave(int kind) {
  ShowLoading();
  if (CheckAdShow()) co_await ShowAd(true);
  using Type = GameInfo::GamePlayType;
  if (kind == 0 && GameInfo::CurrentPlayGameType == Type::Ranking) {
    if (RankingManager::LoadStage()) Answer(2);
  } else if (kind == 0) {
    if (GameInfo::CurrentPlayGameType != Type::NormalGame || !GameInfo::CurrentChapter) co_return;
    const int32_t s = GameInfo::CurrentStageNum;
    // The map data is looked up with the number of the stage just played, and the stage number
    // then rises by one: leaving stage 5 reads GetMapData(5) and sets 6. Both are in place before
    // Answer, whose receiver starts from them.
    GameInfo::CurrentBaseData = GameInfo::CurrentChapter->GetMapData(s);
    GameInfo::CurrentStageNum = s + 1;
    Answer(0);
  } else {
    Answer(kind);
  }
}

// Each leaving waits for the result to settle (or the stars and the first clear would be lost) and happens
// once for each result (or a double tap would skip a stage).
void GameClearPopup::OnNextButton() {
  const bool normal = GameInfo::CurrentPlayGameType == GameInfo::GamePlayType::NormalGame;
  // The last stage of a chapter has no successor, so the tap is refused here as well as the button
  // being hidden.
  if (!m_status_ok || m_leaving || (normal && GameInfo::IsFinalStage())) return;
  m_leaving = true;
  StartTask(Leave(0));
}

void GameClearPopup::OnRetryButton() {
  if (!m_status_ok || m_leaving) return;
  m_leaving = true;
  StartTask(Leave(1));
}

void GameClearPopup::OnGoToListButton() {
  if (!m_status_ok || m_leaving) return;
  m_leaving = true;
  StartTask(Leave(3));
}

// Leaves straight for the list without going through Leave: no ad is shown and the ad counters
// stay as they are.
void GameClearPopup::DailyRewardOkButtonClicked() {
  if (m_leaving) return;
  m_leaving = true;
  ShowLoading();
  Answer(3);
}

void GameClearPopup::Updategold() {
  const std::string gold = std::to_string(Net_ST::I().INVEN_GOLD);
  // Comparing the text first avoids setting a label again when the amount has not changed.
  for (Label* label : {m_goldtext_normal, m_goldtext_allclear})
    if (label && label->gameObject()->ActiveInHierarchy() && label->text() != gold) label->SetText(gold);
}

}  // namespace sixfold
