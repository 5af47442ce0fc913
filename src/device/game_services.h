// The phone's game service (sign-in, achievements, leaderboards and their own views), behind the interface
// that the game's platform layer speaks to. The stand-in signs in without a prompt as one identity for each
// data folder, remembers the sign-in across restarts, keeps what it was sent, and shows its views as sheets.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "device/phone_sheet.h"

namespace sixfold {

class GameServicesPlugin {
 public:
  struct Achievement {
    std::string id;
    bool completed = false;
    double percentCompleted = 0;
  };
  using Done = std::function<void(bool success, std::string error)>;

  virtual ~GameServicesPlugin() = default;
  virtual bool IsAvailable() = 0;
  virtual bool IsAuthenticated() = 0;
  virtual std::string LocalUserId() = 0;
  virtual std::string LocalUserName() = 0;
  // A proof of the sign-in for the game's server; empty while signed out.
  virtual std::string ServerToken() = 0;
  virtual void Authenticate(Done done) = 0;
  virtual void SignOut(Done done) = 0;
  virtual void LoadAchievements(
      std::function<void(std::optional<std::vector<Achievement>>, std::string)> done) = 0;
  virtual std::optional<Achievement> GetAchievement(const std::string& id) = 0;
  virtual int32_t StepsToUnlock(const std::string& id) = 0;
  virtual void ReportProgress(const std::string& id, double percent, Done done) = 0;
  virtual void ReportScore(const std::string& id, int64_t score, Done done) = 0;
  virtual void ShowAchievementsView() = 0;
  virtual void ShowLeaderboardView(const std::string& id) = 0;

  static GameServicesPlugin& Current();
  static void SetCurrent(GameServicesPlugin* plugin);
};

class GameServicesStandIn : public GameServicesPlugin {
 public:
  // How the next sign-ins answer; a test may change it. Succeed signs in silently when the data folder's
  // identity is remembered, and after a sign-out asks with a sheet.
  static inline StandInAnswer signIn = StandInAnswer::Succeed;
  // How reports of progress and scores answer.
  static inline StandInAnswer reports = StandInAnswer::Succeed;
  // Steps of the achievements that have more than one; every other id completes in one step.
  static inline std::map<std::string, int32_t> steps;

  bool IsAvailable() override { return true; }
  bool IsAuthenticated() override { return m_signedIn; }
  std::string LocalUserId() override;
  std::string LocalUserName() override;
  std::string ServerToken() override;
  void Authenticate(Done done) override;
  void SignOut(Done done) override;
  void LoadAchievements(
      std::function<void(std::optional<std::vector<Achievement>>, std::string)> done) override;
  std::optional<Achievement> GetAchievement(const std::string& id) override;
  int32_t StepsToUnlock(const std::string& id) override;
  void ReportProgress(const std::string& id, double percent, Done done) override;
  void ReportScore(const std::string& id, int64_t score, Done done) override;
  void ShowAchievementsView() override;
  void ShowLeaderboardView(const std::string& id) override;

  // What the service holds for this data folder (kept in the stored settings).
  std::map<std::string, double> Progress() const;
  std::map<std::string, int64_t> Scores() const;

 private:
  std::string Token();  // made once per data folder
  void Finish(bool success, const std::string& error, const Done& done);
  bool m_signedIn = false;
};

}  // namespace sixfold
