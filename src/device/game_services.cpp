/*
 * Plays the phone's game service, with sign-in, achievements and leaderboards kept in the settings
 * store. Whether the player is signed in is held in memory, so Authenticate must succeed in each
 * run before reports are accepted. The token and a signed-out marker are stored: the token keeps
 * the player's identity across runs, and the marker makes the next sign-in ask through a sheet.
 * Reports read a whole map, change one entry and write the map back. The switches for sign-in and
 * reports are checked before anything else and can replace the real answer.
 */
#include "device/game_services.h"

#include <openssl/rand.h>

#include <algorithm>

#include <fmt/format.h>

#include "base/fresh_state.h"
#include "base/log.h"
#include "base/settings_store.h"
#include "base/text.h"
#include "net/wire/platform_token.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(GameServicesStandIn::signIn, GameServicesStandIn::reports, GameServicesStandIn::steps);
  return true;
}();
}  // namespace

namespace {

constexpr const char* kTokenKey = "Phone.GameService.Token";
// Its presence is what counts, not its value. SignOut sets it and a successful sign-in deletes it.
constexpr const char* kSignedOutKey = "Phone.GameService.SignedOut";
constexpr const char* kProgressKey = "Phone.GameService.Progress";
constexpr const char* kScoresKey = "Phone.GameService.Scores";

GameServicesStandIn& DefaultPlugin() {
  static Renewed<GameServicesStandIn> one;
  return one.Get([] { return std::make_unique<GameServicesStandIn>(); });
}
GameServicesPlugin* s_current = nullptr;
[[maybe_unused]] const bool kFreshs_current = (KeepInitialValues(s_current), true);

// "id=value" pairs joined by ";"; ids of the game hold neither sign.
template <typename T, typename Parse>
std::map<std::string, T> ReadPairs(const char* key, Parse parse) {
  // Bad pieces are skipped without losing the rest: with ParsePercent, "a=50;=3;b=x" gives just a
  // with 50. A repeated id keeps its last value.
  std::map<std::string, T> out;
  for (const std::string& piece : Split(SettingsStore::Current().GetString(key), ';')) {
    const size_t eq = piece.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    if (const auto v = parse(piece.substr(eq + 1))) out[piece.substr(0, eq)] = *v;
  }
  return out;
}

// Formatting a double with "{}" gives the shortest text that reads back as the same value, so
// percentages do not drift when the map is rewritten.
template <typename T>
void WritePairs(const char* key, const std::map<std::string, T>& pairs) {
  std::string text;
  for (const auto& [id, value] : pairs)
    text += (text.empty() ? "" : ";") + id + "=" + fmt::format("{}", value);
  SettingsStore::Current().Set(key, text);
}

// The whole text must be a number: for "50%" two of three characters are used, so it is refused.
// Text without a number, or out of range, makes stod throw and also gives nothing.
std::optional<double> ParsePercent(const std::string& text) {
  try {
    size_t used = 0;
    const double v = std::stod(text, &used);
    return used == text.size() ? std::optional(v) : std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<int64_t> ParseScore(const std::string& text) {
  const auto v = ParseInt64(text);
  return v ? std::optional<int64_t>(*v) : std::nullopt;
}

// True means that the switch has settled the call and the caller must stop, including Silent,
// where done is never called. The callback must not be empty, so callers first replace an empty
// one.
bool Answered(StandInAnswer answer, const GameServicesPlugin::Done& done) {
  switch (answer) {
    case StandInAnswer::Silent: return true;
    case StandInAnswer::Cancel: AnswerLater([done] { done(false, "cancelled"); }); return true;
    case StandInAnswer::Fail:
      AnswerLater([done] { done(false, "the game service is not reachable (simulated)"); });
      return true;
    case StandInAnswer::Succeed: return false;
  }
  return false;
}

}  // namespace

GameServicesPlugin& GameServicesPlugin::Current() { return s_current ? *s_current : DefaultPlugin(); }
void GameServicesPlugin::SetCurrent(GameServicesPlugin* plugin) { s_current = plugin; }

std::string GameServicesStandIn::Token() {
  auto& store = SettingsStore::Current();
  std::string token = store.GetString(kTokenKey);
  // 16 bytes make 32 hex digits. A missing token or one of another length is replaced, and a good
  // one is kept. If the generator fails, the result is empty and nothing is stored.
  if (token.size() != 32) {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), int(bytes.size())) != 1) return "";
    token.clear();
    for (unsigned char b : bytes) token += fmt::format("{:02x}", b);
    store.Set(kTokenKey, token);
  }
  return token;
}

std::string GameServicesStandIn::LocalUserId() { return m_signedIn ? PlatformIdOfToken(Token()) : ""; }

std::string GameServicesStandIn::LocalUserName() {
  if (!m_signedIn) return "";
  // Takes four characters after the first, so an id starting "x12ab9" gives the tag "12AB".
  std::string tag = LocalUserId().substr(1, 4);
  // The unsigned char parameter matters, as toupper is undefined for negative values other than
  // EOF.
  std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return "Sample Player " + tag;
}

std::string GameServicesStandIn::ServerToken() { return m_signedIn ? Token() : ""; }

// The state changes before done runs, so the callback can already read the user's id and name. A
// failure leaves the signed-out marker in place.
void GameServicesStandIn::Finish(bool success, const std::string& error, const Done& done) {
  m_signedIn = success;
  if (success) SettingsStore::Current().Delete(kSignedOutKey);
  done(success, error);
}

void GameServicesStandIn::Authenticate(Done done) {
  // A do-nothing callback lets the paths below call done without testing it.
  if (!done) done = [](bool, std::string) {};
  if (Answered(signIn, done)) return;
  // Without the marker the sign-in is quiet and depends on having or making a token. With it the
  // player must confirm; cancelling keeps the marker, so the next call asks again.
  if (!SettingsStore::Current().Has(kSignedOutKey)) {
    AnswerLater([this, done] { Finish(!Token().empty(), "", done); });
    return;
  }
  // Signed out by the player: the service asks before it signs in again.
  PhoneSheet::Show(
      {"GameServiceSignIn",
       "controller",
       "게임 서비스",
       {"Sixfold에 게임 서비스 계정으로 로그인할까요?"},
       {{"SignInCancel", "취소", "", theme::ButtonStyle::Secondary, [done] { done(false, "cancelled"); }},
        {"SignInConfirm", "계정으로 로그인", "person-check-fill", theme::ButtonStyle::Primary,
         [this, done] { Finish(true, "", done); }}},
       [done] { done(false, "cancelled"); }});
}

// The player is signed out at once and just the callback comes later. The token is kept, so
// signing in again brings back the same identity.
void GameServicesStandIn::SignOut(Done done) {
  m_signedIn = false;
  SettingsStore::Current().Set(kSignedOutKey, "1");
  if (done) AnswerLater([done] { done(true, ""); });
}

void GameServicesStandIn::LoadAchievements(
    std::function<void(std::optional<std::vector<Achievement>>, std::string)> done) {
  // Not being signed in gives no list, while a signed-in player without progress gets an empty
  // one.
  if (!m_signedIn) {
    AnswerLater([done] { done(std::nullopt, "not signed in"); });
    return;
  }
  std::vector<Achievement> list;
  // The list holds just achievements with stored progress, as it was at the call.
  for (const auto& [id, percent] : Progress()) list.push_back({id, percent >= 100, percent});
  AnswerLater([done, list] { done(list, ""); });
}

std::optional<GameServicesPlugin::Achievement> GameServicesStandIn::GetAchievement(const std::string& id) {
  if (id.empty()) return std::nullopt;
  const auto progress = Progress();
  const auto it = progress.find(id);
  // An id without progress is reported at 0 percent; just an empty id gives nothing. No sign-in is
  // needed.
  const double percent = it == progress.end() ? 0 : it->second;
  return Achievement{id, percent >= 100, percent};
}

// An achievement without a listed step count unlocks in one step.
int32_t GameServicesStandIn::StepsToUnlock(const std::string& id) {
  const auto it = steps.find(id);
  return it == steps.end() ? 1 : it->second;
}

void GameServicesStandIn::ReportProgress(const std::string& id, double percent, Done done) {
  if (!done) done = [](bool, std::string) {};
  if (Answered(reports, done)) return;
  if (!m_signedIn) return AnswerLater([done] { done(false, "not signed in"); });
  auto progress = Progress();
  // Progress is limited to 0 to 100 and never falls: with 40 stored, a report of 25 leaves 40 and
  // one of 130 stores 100. A new id starts at 0.
  progress[id] = std::max(progress[id], std::clamp(percent, 0.0, 100.0));
  WritePairs(kProgressKey, progress);
  AnswerLater([done] { done(true, ""); });
}

void GameServicesStandIn::ReportScore(const std::string& id, int64_t score, Done done) {
  if (!done) done = [](bool, std::string) {};
  if (Answered(reports, done)) return;
  if (!m_signedIn) return AnswerLater([done] { done(false, "not signed in"); });
  auto scores = Scores();
  const auto it = scores.find(id);
  // Keeps the highest score. Looking the id up first lets a negative first score be stored;
  // comparing with a default of 0 would drop -5.
  if (it == scores.end() || it->second < score) scores[id] = score;
  WritePairs(kScoresKey, scores);
  AnswerLater([done] { done(true, ""); });
}

std::map<std::string, double> GameServicesStandIn::Progress() const {
  return ReadPairs<double>(kProgressKey, ParsePercent);
}

std::map<std::string, int64_t> GameServicesStandIn::Scores() const {
  return ReadPairs<int64_t>(kScoresKey, ParseScore);
}

void GameServicesStandIn::ShowAchievementsView() {
  std::vector<std::string> lines;
  for (const auto& [id, percent] : Progress()) {
    std::string name = id;
    // Ids double as display names, so "first_win" is shown as "first win".
    std::replace(name.begin(), name.end(), '_', ' ');
    lines.push_back(fmt::format("{}  {:.0f}%", name, percent));
  }
  if (lines.empty()) lines.push_back("아직 기록된 업적이 없습니다.");
  // The sheet shows at most six lines, the first six in id order because the map is sorted.
  if (lines.size() > 6) lines.resize(6);
  PhoneSheet::Show({"GameServiceAchievements",
                    "trophy-fill",
                    "게임 서비스 업적",
                    lines,
                    {{"GameServiceViewClose", "닫기", "", theme::ButtonStyle::Primary, {}}},
                    {}});
}

void GameServicesStandIn::ShowLeaderboardView(const std::string& id) {
  const auto scores = Scores();
  const auto it = scores.find(id);
  std::vector<std::string> lines;
  // A board without a score shows "-". The name is empty while the player is signed out.
  lines.push_back(LocalUserName() + "  " +
                  (it == scores.end() ? std::string("-") : std::to_string(it->second)));
  PhoneSheet::Show({"GameServiceLeaderboard",
                    "bar-chart-fill",
                    "게임 서비스 리더보드",
                    lines,
                    {{"GameServiceViewClose", "닫기", "", theme::ButtonStyle::Primary, {}}},
                    {}});
}

}  // namespace sixfold
