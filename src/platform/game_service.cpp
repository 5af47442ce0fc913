/*
 * Routes achievement and score submissions to the game services plugin, or into a stored queue
 * while the player is signed out. The host's CheckSubmit decides between the two for each
 * submission, and ProcessAuth signs in, loads the achievement list and then replays the queue
 * through the same submit methods. Each queue is one text value in the guarded store, with '^'
 * between entries and ',' between fields, so a key must contain neither. Saving rewrites the whole
 * value from memory, so Load must run before the first submission or sign-in, or entries stored
 * earlier are overwritten.
 */
#include "platform/game_service.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "base/fresh_state.h"
#include "base/log.h"
#include "base/text.h"
#include "device/game_services.h"
#include "engine/device.h"
#include "net/store/guarded_store.h"
#include "platform/banner_hooks.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  // The constant exists only to run this call during static initialisation.
  KeepInitialValues(GameService::hideBanner, BannerHooks::setViewStateRef, BannerHooks::hideFor,
                    BannerHooks::start);
  return true;
}();
}  // namespace

namespace {

GameServicesPlugin& Plugin() { return GameServicesPlugin::Current(); }

const char* TypeName(AchievementChangeType type) {
  switch (type) {
    case AchievementChangeType::Set: return "Set";
    case AchievementChangeType::Add: return "Add";
    case AchievementChangeType::Complete: return "Complete";
    case AchievementChangeType::Reveal: return "Reveal";
    case AchievementChangeType::Unlock: return "Unlock";
  }
  return "";
}

// The names are tried first, then a plain number, so both "Complete" and "2" give Complete. A
// number outside 0 to 4 is accepted too and fails only when SetAchievementValue dispatches it. The
// loop bound must follow the last value of the enum.
std::optional<AchievementChangeType> ParseType(std::string_view text) {
  for (int i = 0; i <= 4; ++i)
    if (text == TypeName(AchievementChangeType(i))) return AchievementChangeType(i);
  if (const auto n = ParseInt(text)) return AchievementChangeType(*n);
  return std::nullopt;
}

// The pieces of a stored queue; none when the value is empty or any piece is empty.
std::optional<std::vector<std::string>> Pieces(const char* key) {
  const std::string value = GuardedStore::Current().LoadText(key, "");
  if (value.empty()) return std::nullopt;
  // For example "k1,Set,3^k2,Complete,0" becomes two pieces, each still to be split at its commas.
  auto pieces = Split(value, '^');
  if (std::any_of(pieces.begin(), pieces.end(), [](const std::string& p) { return p.empty(); }))
    return std::nullopt;
  return pieces;
}

bool IsTestBuild() { return DeviceFacts::IsTestBuild(); }

void HideBanner() {
  // The hook may be unset when no ads layer is present; the call is then skipped.
  if (GameService::hideBanner) GameService::hideBanner(GameService::BannerAdHideTime);
}

}  // namespace

// Fields after the third are ignored, while too few fields, an unknown type or a value that is not
// a number reject the entry. "k1,Set,3" gives the key k1, the type Set and the value 3.
std::optional<AchievementValue> AchievementValue::Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto fields = Split(text, ',');
  if (fields.size() < 3) return std::nullopt;
  const auto type = ParseType(fields[1]);
  const auto value = ParseInt(fields[2]);
  if (!type || !value) return std::nullopt;
  return AchievementValue{fields[0], *type, *value};
}

// A type without a name is written as its number, which ParseType reads back: "k1,7,2" survives a
// load and a save unchanged.
std::string AchievementValue::Serialize() const {
  const char* name = TypeName(Type);
  return fmt::format("{},{},{}", Key, *name ? std::string(name) : std::to_string(int32_t(Type)), Value);
}

void GameSupportBase::Load() {
  LoadAchievements();
  LoadAchievementClearMap();
  LoadLeaderboards();
}

void GameSupportBase::LoadAchievements() {
  _achievementSaveList.clear();
  const auto pieces = Pieces(AchievementSaveListKey);
  if (!pieces) return;
  for (const std::string& piece : *pieces)
    if (auto value = AchievementValue::Parse(piece)) _achievementSaveList.push_back(*value);
}

// CheckAchievementCleard consults this set. It is separate from _clearedAchievements, which
// GameService keeps under a key of its own.
void GameSupportBase::LoadAchievementClearMap() {
  _achievementClearMap.clear();
  if (const auto pieces = Pieces(AchievementClearMapKey))
    _achievementClearMap.insert(pieces->begin(), pieces->end());
}

void GameSupportBase::LoadLeaderboards() {
  _leaderboardSaveMap.clear();
  const auto pieces = Pieces(LeaderboardSaveMapKey);
  if (!pieces) return;
  for (const std::string& piece : *pieces) {
    const auto fields = Split(piece, ',');
    if (fields.size() < 2 || fields[0].empty() || fields[1].empty()) continue;
    const auto score = ParseInt64(fields[1]);
    // The first entry of a key wins here: "a,5^a,9" loads as a with 5. Malformed entries are
    // skipped one by one and do not reject the rest.
    const bool known = std::any_of(_leaderboardSaveMap.begin(), _leaderboardSaveMap.end(),
                                   [&](const auto& e) { return e.first == fields[0]; });
    if (score && !known) _leaderboardSaveMap.emplace_back(fields[0], *score);
  }
}

// An empty list is written as well, which is how a replayed queue disappears from the store.
void GameSupportBase::SaveAchievements() {
  std::string text;
  for (const auto& v : _achievementSaveList) text += (text.empty() ? "" : "^") + v.Serialize();
  GuardedStore::Current().SaveText(AchievementSaveListKey, text);
  LogInfo("Test: 업적을 저장: {}", text.empty() ? "비워짐" : text);
}

void GameSupportBase::SaveLeaderboards() {
  std::string text;
  for (const auto& [key, score] : _leaderboardSaveMap)
    text += fmt::format("{}{},{}", text.empty() ? "" : "^", key, score);
  GuardedStore::Current().SaveText(LeaderboardSaveMapKey, text);
  LogInfo("Test: 리더보드를 저장: {}", text.empty() ? "비워짐" : text);
}

void GameSupportBase::SaveAchievementValue(const AchievementValue& value) {
  _achievementSaveList.push_back(value);
  SaveAchievements();
}

// Keeps one entry per key with the highest score: 50 followed by 40 leaves 50, and 60 then
// replaces it. The entry keeps its place in the order.
void GameSupportBase::SaveLeaderboardValue(const std::string& key, int64_t score) {
  auto it = std::find_if(_leaderboardSaveMap.begin(), _leaderboardSaveMap.end(),
                         [&](const auto& e) { return e.first == key; });
  if (it == _leaderboardSaveMap.end())
    _leaderboardSaveMap.emplace_back(key, score);
  else
    it->second = std::max(it->second, score);
  SaveLeaderboards();
}

// Turns a queued entry back into a call of the virtual methods, so a replay takes the same path as
// a fresh submission. GameService queues Set and Complete alone; the other three named types are
// dropped without an error.
void GameSupportBase::SetAchievementValue(const AchievementValue& value) {
  switch (value.Type) {
    case AchievementChangeType::Set: return SetAchievementValue(value.Key, value.Value);
    case AchievementChangeType::Complete: return SetAchievementComplete(value.Key);
    case AchievementChangeType::Add:
    case AchievementChangeType::Reveal:
    case AchievementChangeType::Unlock: return;
  }
  throw std::out_of_range(fmt::format("no achievement change of type {}", int32_t(value.Type)));
}

void GameSupportBase::FlushSavedValuesMap() {
  try {
    // Walking down from the end keeps the lower indices valid while entries are erased, or
    // appended by a submission that queues itself again. With [A, B], B is taken out first; if it
    // is queued again the list is [A, B] once more, and the next step takes A without visiting B
    // twice.
    for (size_t i = _achievementSaveList.size(); i-- > 0;) {
      // A copy is needed, since the erase below destroys the element.
      const AchievementValue value = _achievementSaveList[i];
      _achievementSaveList.erase(_achievementSaveList.begin() + std::ptrdiff_t(i));
      LogInfo("Test: 업적로드: {}, {}", value.Key, value.Value);
      SetAchievementValue(value);
    }
  } catch (const std::exception& e) {
    // The entry in hand is already off the list, so it cannot stop the next replay as well.
    // Entries at lower indices were not reached and are saved below.
    LogWarning("Test: 업적로드 실패: {}", e.what());
  }
  SaveAchievements();
  // Emptying the map first separates the scores being replayed from those that
  // ReportLeaderboardScore queues again meanwhile.
  auto queued = std::exchange(_leaderboardSaveMap, {});
  size_t next = 0;
  try {
    for (; next < queued.size(); ++next) {
      LogInfo("Test: 리더보드로드: {}, {}", queued[next].first, queued[next].second);
      ReportLeaderboardScore(queued[next].first, queued[next].second);
    }
  } catch (const std::exception& e) {
    LogWarning("Test: 리더보드로드 실패: {}", e.what());
    // The scores not yet replayed wait for the next sign-in.
    for (; next < queued.size(); ++next) {
      // The score that threw is included, because next was not advanced past it. With a, b and c
      // queued and a failure at b, both b and c go back. If b was queued again in the meantime,
      // the higher score is kept.
      auto it = std::find_if(_leaderboardSaveMap.begin(), _leaderboardSaveMap.end(),
                             [&](const auto& e) { return e.first == queued[next].first; });
      if (it == _leaderboardSaveMap.end())
        _leaderboardSaveMap.push_back(queued[next]);
      else
        it->second = std::max(it->second, queued[next].second);
    }
  }
  SaveLeaderboards();
}

Task GameSupportBase::ProcessShowAchievementsUi(std::function<void(bool)> callback) {
  // The answer is shared with the callback, so it stays valid even if the callback outlives this
  // task. An override of ShowAchievementsUi must call its callback, or this task waits forever.
  auto answer = std::make_shared<std::optional<bool>>();
  ShowAchievementsUi([answer](bool ok) { *answer = ok; });
  while (!answer->has_value()) co_await WaitFrame{};
  if (callback) callback(**answer);
}

// --- the game service

bool GameService::IsAvailable() { return Plugin().IsAvailable(); }
bool GameService::IsAuth() { return Plugin().IsAuthenticated(); }
std::string GameService::GetId() { return Plugin().LocalUserId(); }
std::string GameService::GetServerToken() { return IsAuth() ? Plugin().ServerToken() : ""; }

void GameService::LoadClearedAchievements() {
  _clearedAchievements.clear();
  for (const std::string& key : Split(GuardedStore::Current().LoadText("ClearedAchievements", ""), ','))
    if (!key.empty()) _clearedAchievements.push_back(key);
}

// Adds a key at most once and writes the list only when it grew. The list is stored joined by
// commas, so a key must not contain one.
void GameService::AddClearedAchievement(const std::string& key) {
  if (std::find(_clearedAchievements.begin(), _clearedAchievements.end(), key) != _clearedAchievements.end())
    return;
  _clearedAchievements.push_back(key);
  GuardedStore::Current().SaveText("ClearedAchievements", Join(_clearedAchievements, ","));
}

void GameService::SetAchievementValue(const std::string& key, int32_t value) {
  // The answer may come later, so key and value are captured by copy; this is captured as a
  // pointer, and the service must outlive the request.
  m_host->CheckSubmit(ServiceType::Google, [this, key, value](bool signedIn) {
    if (!signedIn)
      return SaveAchievementValue(AchievementValue::Make(key, AchievementChangeType::Set, value));
    ReportProgress(key, value);
  });
}

void GameService::SetAchievementComplete(const std::string& key) {
  m_host->CheckSubmit(ServiceType::Google, [this, key](bool signedIn) {
    if (!signedIn)
      return SaveAchievementValue(AchievementValue::Make(key, AchievementChangeType::Complete, 0));
    ReportComplete(key);
  });
}

void GameService::ReportProgress(const std::string& key, int32_t value) {
  if (CheckAchievementCleard(key)) return;
  if (IsTestBuild()) {
    LogInfo("Plinthar: key: {}", key);
    LogInfo("Plinthar: value: {}", value);
  }
  // A key that the plugin does not know is dropped here, before its step count is used.
  if (!Plugin().GetAchievement(key)) return;
  // The plugin takes a percentage: 3 of 10 steps is reported as 30. The casts to double keep the
  // fraction that integer division would lose.
  const double percent = double(value) / double(Plugin().StepsToUnlock(key)) * 100.0;
  Plugin().ReportProgress(key, percent, [this, key](bool ok, std::string error) {
    if (ok)
      LogInfo("Plinthar: ReportProgressWithGlobalID Success");
    else
      LogInfo("Plinthar: ReportProgressWithGlobalID Error: {}", error);
    // The state is read again after the report, since this progress may have completed the
    // achievement. The known check makes the banner hide only on the first completion seen.
    const auto now = Plugin().GetAchievement(key);
    const bool known = std::find(_clearedAchievements.begin(), _clearedAchievements.end(), key) !=
                       _clearedAchievements.end();
    if (now && now->completed && !known) {
      AddClearedAchievement(key);
      HideBanner();
    }
  });
}

void GameService::ReportComplete(const std::string& key) {
  if (CheckAchievementCleard(key)) return;
  // Listing the key before the report means that a later ReportProgress finds it known and does
  // not hide the banner again.
  AddClearedAchievement(key);
  if (IsTestBuild()) LogInfo("Plinthar: key: {}", key);
  const auto before = Plugin().GetAchievement(key);
  if (!before) return;
  const int32_t steps = Plugin().StepsToUnlock(key);
  if (IsTestBuild()) {
    LogInfo("Plinthar: noOfStepsRequiredToUnlock: {}", steps);
    LogInfo("Plinthar: before achievement.Completed: {}", before->completed);
    LogInfo("Plinthar: before achievement.PercentageCompleted: {}", before->percentCompleted);
  }
  // Completion is sent as 100 percent whatever the step count; the steps read before and after
  // serve the test log alone.
  Plugin().ReportProgress(key, 100, [key](bool ok, std::string error) {
    if (ok)
      LogInfo("Plinthar: ReportProgressWithGlobalID Success");
    else
      LogInfo("Plinthar: ReportProgressWithGlobalID Error: {}", error);
    HideBanner();
    const int32_t after = Plugin().StepsToUnlock(key);
    if (IsTestBuild()) {
      const auto now = Plugin().GetAchievement(key);
      LogInfo("Plinthar: after noOfStepsRequiredToUnlock: {}", after);
      LogInfo("Plinthar: after achievement.Completed: {}", now && now->completed);
      LogInfo("Plinthar: after achievement.PercentageCompleted: {}", now ? now->percentCompleted : 0.0);
    }
  });
}

void GameService::ShowAchievementsUi(std::function<void(bool)> callback) {
  m_host->CheckLogin(ServiceType::Google, [callback](bool signedIn) {
    if (signedIn) Plugin().ShowAchievementsView();
    // The callback learns whether the player is signed in, not what happened in the view.
    if (callback) callback(signedIn);
  });
}

void GameService::ReportLeaderboardScore(const std::string& key, int64_t score) {
  m_host->CheckSubmit(ServiceType::Google, [this, key, score](bool signedIn) {
    // Only a signed-out answer queues the score; an error from the report itself is just logged.
    if (!signedIn) return SaveLeaderboardValue(key, score);
    Plugin().ReportScore(key, score, [](bool ok, std::string error) {
      if (ok)
        LogInfo("Plinthar: ReportScoreWithGlobalID Success");
      else
        LogInfo("Plinthar: ReportScoreWithGlobalID Error: {}", error);
    });
  });
}

void GameService::ShowLeaderboardUi(const std::string& key) {
  m_host->CheckLogin(ServiceType::Google, [key](bool signedIn) {
    if (signedIn) Plugin().ShowLeaderboardView(key);
  });
}

Task GameService::ProcessGetSocialInfo(std::shared_ptr<SocialInfo> info) {
  if (info) {
    info->Id = Plugin().LocalUserId();
    info->Name = Plugin().LocalUserName();
  }
  // Nothing is awaited here; co_return is what makes the function a coroutine that yields a Task.
  co_return;
}

void GameService::LogoutAuth() {
  Plugin().SignOut([](bool ok, std::string error) {
    if (ok)
      LogInfo("Plinthar: SignOut Success");
    else
      LogInfo("Plinthar: SignOut Error: {}", error);
  });
}

Task GameService::ProcessAuth(std::shared_ptr<AuthResult> result) {
  // A caller may pass null when it does not need the outcome.
  if (!result) result = std::make_shared<AuthResult>();
  if (DeviceFacts::platform == Platform::Other) {
    result->IsSuccess = false;
    co_return;
  }
  // On iPhone the plugin is asked once, and later calls repeat the remembered answer without
  // loading or replaying anything. A remembered failure also sets IsGameCenterFail, which the
  // first failure does not.
  if (DeviceFacts::platform == Platform::IPhone && _lastAuthResult) {
    result->IsSuccess = *_lastAuthResult;
    result->IsGameCenterFail = !*_lastAuthResult;
    co_return;
  }
  auto answer = std::make_shared<std::optional<bool>>();
  Plugin().Authenticate([answer](bool ok, std::string error) {
    if (!ok) LogInfo("Plinthar: Authenticate Error: {}", error);
    *answer = ok;
  });
  while (!answer->has_value()) co_await WaitFrame{};
  _lastAuthResult = **answer;
  if (!**answer) {
    result->IsSuccess = false;
    co_return;
  }
  auto loaded = std::make_shared<bool>(false);
  // The host runs the load as a task of its own, and the flag reports its end. The flag is set
  // after a failed load too, so a missing list does not fail the sign-in.
  m_host->StartTask(ProcessLoadAchievements(loaded));
  while (!*loaded) co_await WaitFrame{};
  result->IsSuccess = true;
  // The replay comes last, when the plugin has answered both the sign-in and the list request.
  FlushSavedValuesMap();
}

Task GameService::ProcessLoadAchievements(std::shared_ptr<bool> done) {
  using List = std::optional<std::vector<GameServicesPlugin::Achievement>>;
  // The outer optional tells whether an answer has come; the inner one is empty when the load
  // failed.
  auto answer = std::make_shared<std::optional<std::pair<List, std::string>>>();
  Plugin().LoadAchievements(
      [answer](List list, std::string error) { *answer = std::make_pair(list, error); });
  while (!answer->has_value()) co_await WaitFrame{};
  const auto& [list, error] = **answer;
  if (!list) {
    LogInfo("Plinthar: Couldn't load achievement list with error = {}", error);
  } else {
    for (const auto& a : *list)
      if (a.completed) AddClearedAchievement(a.id);
  }
  *done = true;
}

}  // namespace sixfold
