/*
 * Plays the social network for the game: login and invites go through a phone sheet, and the other
 * queries are answered later from settings and switches. The stored token is the whole login.
 * Logging in writes it, logging out deletes it, and the user id is derived from it whenever it is
 * needed. Init has to be answered before IsLoggedIn can be true, even with a token from an earlier
 * run. A Silent switch means that the callback is never called.
 */
#include "device/facebook_sdk.h"

#include <openssl/rand.h>

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/fresh_state.h"
#include "base/log.h"
#include "base/settings_store.h"
#include "net/wire/platform_token.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(FacebookStandIn::login, FacebookStandIn::refresh, FacebookStandIn::graph,
                    FacebookStandIn::initFails, FacebookStandIn::malformedProfile,
                    FacebookStandIn::pictureUrl, FacebookStandIn::purchases);
  return true;
}();
}  // namespace

namespace {

constexpr const char* kTokenKey = "Phone.Social.Token";
constexpr const char* kSampleFriends[] = {"sample-friend-1", "sample-friend-2", "sample-friend-3"};

FacebookStandIn& DefaultSdk() {
  static Renewed<FacebookStandIn> one;
  return one.Get([] { return std::make_unique<FacebookStandIn>(); });
}
FacebookSdk* s_current = nullptr;
[[maybe_unused]] const bool kFreshs_current = (KeepInitialValues(s_current), true);

// Writes 16 random bytes as 32 lowercase hex digits, so bytes 10 and 255 become "0aff". The result
// is empty when the generator fails.
std::string NewToken() {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), int(bytes.size())) != 1) return "";
  std::string token;
  for (unsigned char b : bytes) token += fmt::format("{:02x}", b);
  return token;
}

// Puts the text in quotes and a backslash before each quote or backslash, so that an address or id
// cannot end the JSON string early.
std::string JsonText(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

FacebookSdk& FacebookSdk::Current() { return s_current ? *s_current : DefaultSdk(); }
void FacebookSdk::SetCurrent(FacebookSdk* sdk) { s_current = sdk; }

// The completion callback runs even when the start fails, so the caller must ask IsInitialized for
// the result.
void FacebookStandIn::Init(std::function<void()> initComplete, std::function<void(bool)> onHideGame) {
  m_onHideGame = std::move(onHideGame);
  AnswerLater([this, initComplete] {
    m_initialized = !initFails;
    if (initComplete) initComplete();
  });
}

bool FacebookStandIn::IsLoggedIn() { return m_initialized && SettingsStore::Current().Has(kTokenKey); }

// Does not depend on Init, unlike IsLoggedIn; a missing or empty token gives nothing.
std::optional<FacebookSdk::AccessToken> FacebookStandIn::CurrentToken() {
  const std::string token = SettingsStore::Current().GetString(kTokenKey);
  if (token.empty()) return std::nullopt;
  return AccessToken{token, PlatformIdOfToken(token)};
}

void FacebookStandIn::LogIn(const std::vector<std::string>& permissions,
                            std::function<void(LoginResult)> done) {
  switch (login) {
    case StandInAnswer::Silent: return;
    case StandInAnswer::Cancel: return AnswerLater([done] { done({true, "", "{\"cancelled\":true}", {}}); });
    case StandInAnswer::Fail:
      return AnswerLater([done] { done({false, "the network is not reachable (simulated)", "{}", {}}); });
    case StandInAnswer::Succeed: break;
  }
  // Shared by both buttons and the sheet's own last callback. The game is told that it is shown
  // again before it receives the result.
  auto finish = [this, done](bool accepted) {
    if (m_onHideGame) m_onHideGame(true);
    if (!accepted) return done({true, "", "{\"cancelled\":true}", {}});
    // Each accepted login makes a new token and overwrites the stored one.
    const std::string token = NewToken();
    SettingsStore::Current().Set(kTokenKey, token);
    done({false, "", "{\"granted\":true}", AccessToken{token, PlatformIdOfToken(token)}});
  };
  // False tells the game that it is covered; finish sends the matching true.
  if (m_onHideGame) m_onHideGame(false);
  PhoneSheet::Show(
      {"SocialLogin",
       "facebook",
       "소셜 로그인",
       {"Sixfold가 공개 프로필과 이메일 주소를 요청합니다.", "Sample User 계정으로 계속할까요?"},
       {{"SocialLoginCancel", "취소", "", theme::ButtonStyle::Secondary, [finish] { finish(false); }},
        {"SocialLoginConfirm", "이 계정으로 계속", "person-check-fill", theme::ButtonStyle::Primary,
         [finish] { finish(true); }}},
       [finish] { finish(false); }});
}

void FacebookStandIn::RefreshToken(std::function<void(RefreshResult)> done) {
  if (refresh == StandInAnswer::Silent) return;
  // The switch and the login are read again when the answer runs, so a logout in between makes the
  // refresh fail. On success the stored token comes back unchanged.
  AnswerLater([this, done] {
    if (refresh == StandInAnswer::Cancel) return done({true, "", {}});
    if (refresh == StandInAnswer::Fail || !IsLoggedIn())
      return done({false, "the token expired (simulated)", {}});
    done({false, "", CurrentToken()});
  });
}

// Leaves the SDK initialized, so a new login needs no second Init.
void FacebookStandIn::LogOut() { SettingsStore::Current().Delete(kTokenKey); }

void FacebookStandIn::GraphGet(const std::string& path, std::function<void(GraphResult)> done) {
  if (graph == StandInAnswer::Silent) return;
  AnswerLater([this, path, done] {
    if (graph == StandInAnswer::Cancel) return done({true, "", ""});
    if (graph == StandInAnswer::Fail) return done({false, "the network is not reachable (simulated)", ""});
    const auto token = CurrentToken();
    if (!token) return done({false, "no user is logged in", ""});
    // Searching backwards from position 0 tests for a prefix: "/me?fields=name" passes, "/v1/me"
    // does not.
    if (path.rfind("/me", 0) != 0) return done({false, "unknown path (simulated)", ""});
    // The error stays empty here, so the caller sees a successful answer whose body it must reject
    // itself.
    if (!malformedProfile.empty()) return done({false, "", malformedProfile});
    done({false, "",
          "{\"id\":" + JsonText(token->userId) +
              ",\"name\":\"Sample User\",\"picture\":{\"data\":{\"url\":" + JsonText(pictureUrl) + "}}}"});
  });
}

void FacebookStandIn::AppRequest(const std::string& message, const std::vector<std::string>& filters,
                                 const std::vector<std::string>& excludeIds, const std::string& title,
                                 std::function<void(AppRequestResult)> done) {
  // Worked out before the sheet opens, so the number shown matches the list returned. Excluding
  // sample-friend-2 leaves two names and the raw answer {"to":2}.
  std::vector<std::string> to;
  for (const char* friendId : kSampleFriends)
    if (std::find(excludeIds.begin(), excludeIds.end(), friendId) == excludeIds.end()) to.push_back(friendId);
  auto finish = [done, to](bool send) {
    // Cancelling gives an empty request id and no list at all, which differs from an empty list.
    if (!send) return done({"", "{\"cancelled\":true}", std::nullopt});
    done({"sample-request", "{\"to\":" + std::to_string(to.size()) + "}", to});
  };
  PhoneSheet::Show(
      {"SocialInvite",
       "people-fill",
       title.empty() ? std::string("친구 초대") : title,
       {message, PhoneSheet::Tr("받는 사람: 샘플 친구") + " " + std::to_string(to.size())},
       {{"InviteCancel", "취소", "", theme::ButtonStyle::Secondary, [finish] { finish(false); }},
        {"InviteSend", "초대 보내기", "share-fill", theme::ButtonStyle::Primary, [finish] { finish(true); }}},
       [finish] { finish(false); }});
}

}  // namespace sixfold

namespace sixfold {

void FacebookStandIn::LogPurchase(const PurchaseEvent& purchase) {
  std::string parameters;
  // The map is sorted, so parameters are logged in name order, as in "a=1, b=2".
  for (const auto& [name, value] : purchase.parameters)
    parameters += (parameters.empty() ? "" : ", ") + name + "=" + value;
  LogInfo("social network purchase event (simulated, not sent): {} {} [{}]", purchase.amount,
          purchase.currency, parameters);
  purchases.push_back(purchase);
}

}  // namespace sixfold
