// The social network's SDK (login, token refresh, the profile query and app invites), behind the interface
// that the game's platform layer speaks to. The stand-in asks for the login in a sheet, remembers it across
// restarts, answers the profile of a sample user and sends invites to sample friends; nothing leaves the
// machine.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "device/phone_sheet.h"

namespace sixfold {

class FacebookSdk {
 public:
  struct AccessToken {
    std::string token, userId;
  };
  struct LoginResult {
    bool cancelled = false;
    std::string error, raw;
    std::optional<AccessToken> token;
  };
  struct RefreshResult {
    bool cancelled = false;
    std::string error;
    std::optional<AccessToken> token;
  };
  struct GraphResult {
    bool cancelled = false;
    std::string error, raw;
  };
  struct AppRequestResult {
    std::string requestId, raw;
    std::optional<std::vector<std::string>> to;
  };
  // A purchase reported to the network's analytics.
  struct PurchaseEvent {
    double amount = 0;
    std::string currency;
    std::map<std::string, std::string> parameters;
  };

  virtual ~FacebookSdk() = default;
  virtual bool IsInitialized() = 0;
  virtual void Init(std::function<void()> initComplete, std::function<void(bool shown)> onHideGame) = 0;
  virtual void ActivateApp() = 0;
  virtual bool IsLoggedIn() = 0;
  virtual void LogIn(const std::vector<std::string>& permissions, std::function<void(LoginResult)> done) = 0;
  virtual void RefreshToken(std::function<void(RefreshResult)> done) = 0;
  virtual std::optional<AccessToken> CurrentToken() = 0;
  virtual void LogOut() = 0;
  virtual void GraphGet(const std::string& path, std::function<void(GraphResult)> done) = 0;
  virtual void AppRequest(const std::string& message, const std::vector<std::string>& filters,
                          const std::vector<std::string>& excludeIds, const std::string& title,
                          std::function<void(AppRequestResult)> done) = 0;
  // Fire and forget: nothing answers.
  virtual void LogPurchase(const PurchaseEvent& purchase) = 0;

  static FacebookSdk& Current();
  static void SetCurrent(FacebookSdk* sdk);
};

class FacebookStandIn : public FacebookSdk {
 public:
  // What the login sheet does: Succeed waits for the player's choice; the others answer without a sheet.
  static inline StandInAnswer login = StandInAnswer::Succeed;
  static inline StandInAnswer refresh = StandInAnswer::Succeed;
  static inline StandInAnswer graph = StandInAnswer::Succeed;
  // The SDK's start fails (no network at the first start, say).
  static inline bool initFails = false;
  // A profile answer that is not what the network sends.
  static inline std::string malformedProfile;
  // The profile picture's address, on the game's picture host.
  static inline std::string pictureUrl = "http://pictures.sixfold.invalid/pictures/profile.png";

  bool IsInitialized() override { return m_initialized; }
  void Init(std::function<void()> initComplete, std::function<void(bool)> onHideGame) override;
  void ActivateApp() override {}
  bool IsLoggedIn() override;
  void LogIn(const std::vector<std::string>& permissions, std::function<void(LoginResult)> done) override;
  void RefreshToken(std::function<void(RefreshResult)> done) override;
  std::optional<AccessToken> CurrentToken() override;
  void LogOut() override;
  void GraphGet(const std::string& path, std::function<void(GraphResult)> done) override;
  void AppRequest(const std::string& message, const std::vector<std::string>& filters,
                  const std::vector<std::string>& excludeIds, const std::string& title,
                  std::function<void(AppRequestResult)> done) override;
  // Kept, and logged, instead of sent anywhere.
  void LogPurchase(const PurchaseEvent& purchase) override;
  static inline std::vector<PurchaseEvent> purchases;

 private:
  bool m_initialized = false;
  std::function<void(bool)> m_onHideGame;
};

}  // namespace sixfold
