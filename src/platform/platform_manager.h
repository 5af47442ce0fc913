// The single entry to the platform's social services: the social network's login and the game service with
// its achievements and leaderboards. It registers each service under its type, forwards the sign-in
// operations by type, runs sign-ins strictly one at a time, and hands out the game service as `Game`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/task.h"
#include "platform/web_picture.h"

namespace sixfold {

enum class ServiceType : int32_t { None = 0, Facebook = 1, Google = 2, GameCenter = 3 };
std::string ServiceTypeName(ServiceType type);

// The answer of one sign-in: made by the caller, filled by the sign-in task.
struct AuthResult {
  bool IsSuccess = false;
  bool IsGameCenterFail = false;  // the game service on iPhone answered from a remembered failure
};

// The signed-in user's profile.
struct SocialInfo {
  std::string Id, Name;
  std::string ProfileUrl;                      // the social network only
  std::shared_ptr<WebPicture> ProfileTexture;  // no service fills it
};

class IPlatformService {
 public:
  virtual ~IPlatformService() = default;
  virtual void Init() = 0;
  virtual bool IsAvailable() = 0;
  virtual void OnAppPause(bool paused) = 0;
  virtual ServiceType GetServiceType() = 0;
};

class IAuthBase {
 public:
  virtual ~IAuthBase() = default;
  virtual bool IsAuth() = 0;
  virtual std::string GetId() = 0;
  virtual Task ProcessGetSocialInfo(std::shared_ptr<SocialInfo> info) = 0;
  virtual Task ProcessAuth(std::shared_ptr<AuthResult> result) = 0;
  virtual void LogoutAuth() = 0;
  // The proof of the sign-in that the game's server checks at a social login; empty while signed out.
  virtual std::string GetServerToken() = 0;
};

class GameService;
class GameSupportBase;
class FacebookService;

class PlatformManager : public Component {
 public:
  SIXFOLD_CONTROLLER(PlatformManager)
  PlatformManager();
  ~PlatformManager() override;

  sixfold::GameService* GameService = nullptr;
  FacebookService* Facebook = nullptr;
  GameSupportBase* Game = nullptr;
  ServiceType GameType = ServiceType::Google;
  std::string StoreType = "google";

  // A type without a service answers false, the empty text, or a failed sign-in.
  bool IsAuth(ServiceType type);
  std::string GetId(ServiceType type);
  std::string GetServerToken(ServiceType type);
  void LogoutAuth(ServiceType type);
  // One sign-in at a time, across all types and callers; the sign-in itself runs on this manager, so a
  // caller that goes away leaves nothing blocked.
  Task ProcessAuth(ServiceType type, std::shared_ptr<AuthResult> result);
  Task ProcessGetSocialInfo(ServiceType type, std::shared_ptr<SocialInfo> info);
  // Calls back at once with whether the type is signed in; never signs in.
  void CheckSubmit(ServiceType type, const std::function<void(bool)>& callback);
  // Makes sure the type is signed in (signing in when needed), then calls back with the outcome.
  void CheckLogin(ServiceType type, std::function<void(bool)> callback);
  Task ProcessCheckLogin(ServiceType type, std::function<void(bool)> callback);
  bool IsLoginProcessing() const { return _isLoginProcessing; }

  void OnPause() override;
  void OnResume() override;

 private:
  template <typename T>
  T* AddPlatformService();
  IAuthBase* Auth(ServiceType type);
  Task RunSignIn(ServiceType type, std::shared_ptr<AuthResult> result, std::shared_ptr<bool> done);
  std::map<ServiceType, std::unique_ptr<IPlatformService>> _serviceMap;
  std::map<ServiceType, IAuthBase*> _authMap;
  bool _isLoginProcessing = false;
};

}  // namespace sixfold
