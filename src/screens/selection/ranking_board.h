// What the ranking page needs of its board of scores, which lives on a floor above it (the community's
// ranking boards): the board is built into a panel object by a hook that the upper floor sets.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/game_object.h"

namespace sixfold {

class RankingBoard {
 public:
  virtual ~RankingBoard() = default;
  // Asks the server for the board's reward tiers and its first page.
  virtual void Init(const std::string& board) = 0;
  // The player's own line alone, with the points earned offline.
  virtual void InitOffline() = 0;
  virtual void SetMode(bool isWeekly) = 0;
};

// The platform's game service as the ranking screens use it. Until a platform service is there the player is
// signed in to none: nothing is reported and there is no leaderboard to show.
struct GameServiceHooks {
  static inline std::function<bool()> isSignedIn;
  static inline std::function<void(const std::string& key)> showLeaderboard;
  static inline std::function<void(const std::string& key, int64_t score)> reportScore;
  static bool IsSignedIn() { return isSignedIn && isSignedIn(); }
};

struct RankingHooks {
  // Builds the board into the panel object and answers it; none leaves the page without a board.
  static inline std::function<RankingBoard*(GameObject* panel)> buildBoard;
};

}  // namespace sixfold
