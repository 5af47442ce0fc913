/*
 * Turns the callback style of the SDK into tasks: a task starts an SDK call, the callback puts the
 * answer into a shared value, and the task waits frame by frame until it is there. Init has to be
 * called before ProcessAuth, which waits until the SDK is up or its start has failed. The token
 * that ProcessAuth stores is what IsAuth, GetId and GetServerToken answer from.
 */
#include "platform/facebook_service.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "engine/time.h"

namespace sixfold {
namespace {

FacebookSdk& Sdk() { return FacebookSdk::Current(); }

}  // namespace

void FacebookService::OnHideGame(bool shown) { Time::timeScale = shown ? 1.f : 0.f; }

void FacebookService::Init() {
  if (Sdk().IsInitialized()) return Sdk().ActivateApp();
  Sdk().Init(
      [this] {
        // The SDK's own state decides here whether the start worked. On failure the flag set below
        // is what ends the wait in ProcessAuth.
        if (Sdk().IsInitialized()) return Sdk().ActivateApp();
        m_initFailed = true;
        LogError("Failed to Initialize the Facebook SDK");
      },
      OnHideGame);
}

bool FacebookService::IsAvailable() { return Sdk().IsInitialized(); }
// Both conditions count: the SDK can report a login while ProcessAuth has not yet taken over a
// token for it.
bool FacebookService::IsAuth() { return Sdk().IsLoggedIn() && _accessToken.has_value(); }
std::string FacebookService::GetId() { return _accessToken ? _accessToken->userId : ""; }
void FacebookService::LogoutAuth() { Sdk().LogOut(); }

void FacebookService::FbLogin(std::function<void(const FacebookSdk::LoginResult&)> callback) {
  if (Sdk().IsLoggedIn()) LogError("FB :: Already Login!");
  // The callback is queued before the size is checked. The first caller finds a size of 1 and
  // starts the SDK's login; a second one during that login finds 2 and simply shares the coming
  // answer.
  _fbLoginCallbackList.push_back(std::move(callback));
  if (_fbLoginCallbackList.size() >= 2) return;
  Sdk().LogIn({"public_profile", "email"},
              [this](FacebookSdk::LoginResult answer) { OnLoginAnswer(answer); });
}

void FacebookService::OnLoginAnswer(const FacebookSdk::LoginResult& answer) {
  if (!Sdk().IsLoggedIn()) {
    if (answer.cancelled) {
      LogInfo("Cancelled Login");
    } else {
      LogInfo("{}", answer.raw);
      LogInfo("Login Failed");
    }
  }
  // The list is emptied before the callbacks run, so a callback that calls FbLogin again starts a
  // new login instead of joining the finished one, and does not change the list being walked.
  auto callbacks = std::exchange(_fbLoginCallbackList, {});
  for (const auto& callback : callbacks)
    if (callback) callback(answer);
}

// Signs in by two stages: an open session first gets its token refreshed, and a full login follows
// when there is no session or the refresh brings no token. Callers read the outcome from the
// result once the task has ended.
Task FacebookService::ProcessAuth(std::shared_ptr<AuthResult> result) {
  if (!result) result = std::make_shared<AuthResult>();
  LogInfo("Facebook Login Process Entered");
  // Failure is the starting value, so the early exits and failed answers need not set it.
  result->IsSuccess = false;
  while (!Sdk().IsInitialized() && !m_initFailed) co_await WaitFrame{};
  if (!Sdk().IsInitialized()) {
    LogWarning("Facebook Login Fail: the SDK did not start");
    co_return;
  }
  LogInfo("Facebook init ok");
  if (Sdk().IsLoggedIn()) {
    LogInfo("Facebook is already logined. get token...");
    LogInfo("Facebook RefreshToken called");
    // The callback and the task own this value together, so a late answer still has a place to go
    // when the task is already gone.
    auto refreshed = std::make_shared<std::optional<FacebookSdk::RefreshResult>>();
    Sdk().RefreshToken([refreshed](FacebookSdk::RefreshResult r) { *refreshed = r; });
    while (!refreshed->has_value()) co_await WaitFrame{};
    LogInfo("Facebook RefreshToken CallbackFunc called");
    const auto& r = **refreshed;
    bool good = false;
    if (r.error.empty() && !r.cancelled) {
      // A refresh can succeed without bringing a token; the SDK's current one then serves. With
      // neither, the full login below takes over.
      if (r.token) {
        _accessToken = r.token, good = true;
      } else if (const auto current = Sdk().CurrentToken()) {
        _accessToken = current, good = true;
      }
    }
    if (good) {
      LogInfo("Facebook Login Success.");
      result->IsSuccess = true;
      co_return;
    }
    LogInfo("Facebook Login Refresh Failed. Goto Re-Login...");
  }
  LogInfo("Start Facebook Login Process");
  // The callback sets this before it looks at the answer, so the wait at the end also finishes on
  // a cancel or an error.
  auto ran = std::make_shared<bool>(false);
  FbLogin([this, result, ran](const FacebookSdk::LoginResult& answer) {
    *ran = true;
    if (answer.cancelled || !answer.error.empty()) {
      LogInfo("Facebook Login Fail.");
      if (answer.cancelled)
        LogWarning("Facebook Login is Cancelled.");
      else
        LogError("Facebook Login ERROR : {}", answer.error);
    } else if (Sdk().IsLoggedIn()) {
      _accessToken = answer.token;
      LogInfo("Facebook Login Success!!");
      result->IsSuccess = true;
    } else {
      LogInfo("Facebook Login is Success but No Logined. Something is wrong...");
    }
  });
  while (!*ran) co_await WaitFrame{};
}

void FacebookService::ReadProfile(const std::string& raw, SocialInfo& info) {
  // The last argument turns parse exceptions off: broken text becomes a discarded value, which is
  // not an object and ends the method on the next line.
  const auto json = nlohmann::json::parse(raw, nullptr, false);
  if (!json.is_object()) return;
  // Takes a member only when it is a JSON string, so an id written as the number 42 counts as
  // missing.
  auto text = [](const nlohmann::json& j, const char* key) -> std::optional<std::string> {
    if (!j.is_object() || !j.contains(key) || !j[key].is_string()) return std::nullopt;
    return j[key].get<std::string>();
  };
  const auto id = text(json, "id"), name = text(json, "name");
  std::optional<std::string> url;
  if (json.contains("picture") && json["picture"].is_object() && json["picture"].contains("data"))
    url = text(json["picture"]["data"], "url");
  // A profile without its id or name is not taken at all.
  if (!id || !name) return;
  // The record is first touched here, after the checks, so it is not left half filled. A missing
  // picture is allowed and gives an empty address.
  info.Id = *id;
  info.Name = *name;
  info.ProfileUrl = url.value_or("");
}

Task FacebookService::ProcessGetSocialInfo(std::shared_ptr<SocialInfo> info) {
  if (!info) info = std::make_shared<SocialInfo>();
  auto done = std::make_shared<bool>(false);
  // The request runs as a task of its own on the host, while this one waits for the flag that its
  // callback sets. After a cancel or an error the record stays as it was passed in.
  m_host->StartTask(
      ProcessCallFacebookApi(kMyInformationQuery, [info, done](const FacebookSdk::GraphResult& r) {
        *done = true;
        if (r.cancelled) return LogWarning("CallFacebookAPI Cancelled");
        if (!r.error.empty()) return LogError("CallFacebookAPI Error : {}", r.error);
        ReadProfile(r.raw, *info);
      }));
  while (!*done) co_await WaitFrame{};
}

// The parameters are taken by value because a suspended task keeps its own copies, while
// references could outlive the caller's objects during the wait.
Task FacebookService::ProcessCallFacebookApi(std::string path,
                                             std::function<void(const FacebookSdk::GraphResult&)> callback) {
  auto answer = std::make_shared<std::optional<FacebookSdk::GraphResult>>();
  Sdk().GraphGet(path, [answer](FacebookSdk::GraphResult r) { *answer = r; });
  while (!answer->has_value()) co_await WaitFrame{};
  if (callback) callback(**answer);
}

Task FacebookService::ProcessInvite(std::shared_ptr<InviteResult> result, std::string message,
                                    std::string title, std::vector<std::string> excludeIds) {
  if (!result) result = std::make_shared<InviteResult>();
  auto answer = std::make_shared<std::optional<FacebookSdk::AppRequestResult>>();
  Sdk().AppRequest(message, {"app_non_users"}, excludeIds, title,
                   [answer](FacebookSdk::AppRequestResult r) { *answer = r; });
  while (!answer->has_value()) co_await WaitFrame{};
  LogInfo("RequestId: {}", (*answer)->requestId);
  LogInfo("Invite Raw Result: {}", (*answer)->raw);
  // The SDK's answer may carry no list of recipients; the ids then stay as they were.
  if ((*answer)->to) result->Ids = *(*answer)->to;
}

}  // namespace sixfold
