// The star record: the stars (0 to 3) of every stage, one digit per stage in a text per chapter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sixfold {

class StageInfo {
 public:
  // 0 for a stage number of 0 or less, one past the text, or a character that is no digit.
  static int32_t GetStarCount(int32_t chapterId, int32_t stageNum);
  static std::string GetStarCountFullData(int32_t chapterId);
  // Pads the text with "0" up to the stage and writes the digit.
  static void SetStarCount(int32_t chapterId, int32_t stageNum, int32_t val);
  static void SetStarCountFullData(int32_t chapterId, const std::string& data);
  // The "stage_info" text: version "1" and the star text of every chapter that has one, in catalogue order.
  static std::string ToJsonString();
  // Restores "stage_info" in the current form or the older one (CountList of Num and Val). Older entries
  // with a Num outside the chapter or a Val outside 0 to 3 are skipped.
  static void Parse(std::string_view text);
  // Forgets the cache, as a new process would (tests).
  static void ClearCache();
};

}  // namespace sixfold
