// The player's progress on the device: a clear count for every chapter (-1: locked; n: open, its first n
// stages cleared), the total clears, the ranking scores and the roulette gauge, all in the guarded stored
// settings, and the "chapter_info" text that carries the chapter counts to the server.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace sixfold {

class PlayerInfo {
 public:
  static int32_t GetClearCount(int32_t chapterId);
  static void SetClearCount(int32_t chapterId, int32_t count);
  static int32_t AllClearCount();
  static void SetAllClearCount(int32_t value);
  static int32_t RankingScore();
  static void SetRankingScore(int32_t value);
  static int32_t RankingSumScore();
  static void SetRankingSumScore(int32_t value);
  static int32_t RankPlayCount();
  static void SetRankPlayCount(int32_t value);
  static int32_t OfflineRankScore();
  static void SetOfflineRankScore(int32_t value);
  static int32_t RouletteValue();
  // Clamped to 0 .. GlobalDefine::RouletteMaxValue.
  static void SetRouletteValue(int32_t value);

  static std::string ToJsonString();
  // Replaces the counts and the total by those of a "chapter_info" text (the current form or the older one).
  static void Parse(std::string_view chapterInfo);
  // Forgets the cached counts (an account switch, so that nothing passes into the next account).
  static void ClearCache() { ChapterClearCount().clear(); }

 private:
  static std::map<int32_t, int32_t>& ChapterClearCount();
};

}  // namespace sixfold
