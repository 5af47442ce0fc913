// The platform's game service: sign-in, achievement progress and completion, leaderboard scores and the
// service's own views. Its offline queue keeps every achievement change and score submitted while the player
// is signed out in the guarded stored settings, and replays them right after the next successful sign-in.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/task.h"
#include "platform/platform_manager.h"

namespace sixfold {

enum class AchievementChangeType : int32_t { Set = 0, Add = 1, Complete = 2, Reveal = 3, Unlock = 4 };

// One queued achievement change; its text form is "key,Type,value".
struct AchievementValue {
  std::string Key;
  AchievementChangeType Type = AchievementChangeType::Set;
  int32_t Value = 0;
  static AchievementValue Make(std::string key, AchievementChangeType type, int32_t value) {
    return {std::move(key), type, value};
  }
  static std::optional<AchievementValue> Parse(std::string_view text);
  std::string Serialize() const;
};

class GameSupportBase {
 public:
  static constexpr const char* AchievementSaveListKey = "AchievementSaveListKey";
  static constexpr const char* LeaderboardSaveMapKey = "LeaderboardSaveMapKey";
  static constexpr const char* AchievementClearMapKey = "AchievementClearMapKey";
  virtual ~GameSupportBase() = default;

  virtual void SetAchievementValue(const std::string& key, int32_t value) {}
  virtual void SetAchievementComplete(const std::string& key) {}
  virtual void ShowAchievementsUi(std::function<void(bool)> callback) {}
  virtual void ReportLeaderboardScore(const std::string& key, int64_t score) {}
  virtual void ShowLeaderboardUi(const std::string& key) {}

  void Load();
  bool CheckAchievementCleard(const std::string& key) const { return _achievementClearMap.count(key) > 0; }
  void SaveAchievementValue(const AchievementValue& value);
  void SaveLeaderboardValue(const std::string& key, int64_t score);
  // Dispatches one queued change; a type outside 0 to 4 throws.
  void SetAchievementValue(const AchievementValue& value);
  void FlushSavedValuesMap();
  Task ProcessShowAchievementsUi(std::function<void(bool)> callback);

  const std::vector<AchievementValue>& QueuedAchievements() const { return _achievementSaveList; }
  const std::vector<std::pair<std::string, int64_t>>& QueuedScores() const { return _leaderboardSaveMap; }

 protected:
  void SaveAchievements();
  void SaveLeaderboards();
  std::vector<AchievementValue> _achievementSaveList;                // oldest first
  std::vector<std::pair<std::string, int64_t>> _leaderboardSaveMap;  // in insertion order
  std::set<std::string> _achievementClearMap;

 private:
  void LoadAchievements();
  void LoadAchievementClearMap();
  void LoadLeaderboards();
};

class GameService : public GameSupportBase, public IPlatformService, public IAuthBase {
 public:
  static constexpr float BannerAdHideTime = 10;
  // Hides the banner ad for some seconds; the ads layer sets it.
  static inline std::function<void(float seconds)> hideBanner;

  explicit GameService(PlatformManager* host) : m_host(host) {}

  void SetAchievementValue(const std::string& key, int32_t value) override;
  void SetAchievementComplete(const std::string& key) override;
  void ShowAchievementsUi(std::function<void(bool)> callback) override;
  void ReportLeaderboardScore(const std::string& key, int64_t score) override;
  void ShowLeaderboardUi(const std::string& key) override;
  using GameSupportBase::SetAchievementValue;

  void Init() override { LoadClearedAchievements(); }
  bool IsAvailable() override;
  void OnAppPause(bool paused) override {}
  ServiceType GetServiceType() override { return ServiceType::Google; }

  bool IsAuth() override;
  std::string GetId() override;
  Task ProcessGetSocialInfo(std::shared_ptr<SocialInfo> info) override;
  Task ProcessAuth(std::shared_ptr<AuthResult> result) override;
  void LogoutAuth() override;
  std::string GetServerToken() override;

  void AddClearedAchievement(const std::string& key);
  const std::vector<std::string>& ClearedAchievements() const { return _clearedAchievements; }

 private:
  void LoadClearedAchievements();
  void ReportProgress(const std::string& key, int32_t value);
  void ReportComplete(const std::string& key);
  Task ProcessLoadAchievements(std::shared_ptr<bool> done);
  PlatformManager* m_host;
  std::vector<std::string> _clearedAchievements;
  std::optional<bool> _lastAuthResult;
};

}  // namespace sixfold
