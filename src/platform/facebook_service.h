// The social network's service: sign-in with its access token, the player's profile (id, name, picture
// address) and invites to friends who do not play yet, through the network's SDK.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/facebook_sdk.h"
#include "platform/platform_manager.h"

namespace sixfold {

class FacebookService : public IPlatformService, public IAuthBase {
 public:
  struct InviteResult {
    std::vector<std::string> Ids;
  };
  static constexpr const char* kMyInformationQuery = "/me?fields=id,name,picture";
  static std::string GetMyInformationQuery() { return kMyInformationQuery; }

  explicit FacebookService(PlatformManager* host) : m_host(host) {}

  void Init() override;
  bool IsAvailable() override;
  void OnAppPause(bool paused) override {}
  ServiceType GetServiceType() override { return ServiceType::Facebook; }

  bool IsAuth() override;
  std::string GetId() override;
  Task ProcessGetSocialInfo(std::shared_ptr<SocialInfo> info) override;
  Task ProcessAuth(std::shared_ptr<AuthResult> result) override;
  void LogoutAuth() override;
  std::string GetServerToken() override { return IsAuth() && _accessToken ? _accessToken->token : ""; }

  void FbLogin(std::function<void(const FacebookSdk::LoginResult&)> callback);
  Task ProcessInvite(std::shared_ptr<InviteResult> result, std::string message, std::string title,
                     std::vector<std::string> excludeIds);
  Task ProcessCallFacebookApi(std::string path,
                              std::function<void(const FacebookSdk::GraphResult&)> callback);
  // Fills the record from a profile answer; a malformed answer leaves it as it was.
  static void ReadProfile(const std::string& raw, SocialInfo& info);
  // The SDK's screens cover the game (false) or uncover it (true): the game's time stops meanwhile.
  static void OnHideGame(bool shown);

 private:
  void OnLoginAnswer(const FacebookSdk::LoginResult& answer);
  PlatformManager* m_host;
  std::vector<std::function<void(const FacebookSdk::LoginResult&)>> _fbLoginCallbackList;
  std::optional<FacebookSdk::AccessToken> _accessToken;
  bool m_initFailed = false;  // the SDK's start ended without it
};

}  // namespace sixfold
