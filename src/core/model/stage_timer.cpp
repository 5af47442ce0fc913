/*
 * Loads two tables on first use and keeps them in function-local optionals: the timers by chapter
 * class and the ranking ladder. Get and InfoList fill an empty optional through LoadGameTable,
 * which is given the matching Parse for reading and checking rows. Both checks consult
 * ChapterList. Unload or a fresh start empties the optionals, so references and the pointers from
 * GetTimerData must not be kept beyond that.
 */
#include "core/model/stage_timer.h"

#include <set>

#include "base/fresh_state.h"
#include "core/model/chapter_list.h"
#include "platform/files/table_reader.h"

namespace sixfold {
namespace {
std::optional<StageTimerDataList::Table>& LoadedTimers() {
  static std::optional<StageTimerDataList::Table> table;
  return table;
}
std::optional<RankGameStageSelectInfoList::Table>& LoadedLadder() {
  static std::optional<RankGameStageSelectInfoList::Table> table;
  return table;
}

// The text must name a known class and the catalogue must hold a chapter of it; otherwise a rung
// would have no stage to choose from.
bool ClassHasChapters(std::string_view classText) {
  const ChapterClassType type = ChapterList::StringToChapterClass(classText);
  return type != ChapterClassType::None && !ChapterList::GetChapterByClassType(type).empty();
}
}  // namespace

// With thresholds 30 and 60, a remaining 30 gives 1 star, 45 gives 2 and 61 gives 3. Without
// thresholds the result is 3, and with one threshold it is 1 or 3. The lower threshold has to come
// first, as it is tested first.
int32_t StageTimerDataList::StageTimerData::StarsFor(float remainingSeconds) const {
  if (!m_TimeCount.empty() && remainingSeconds <= float(m_TimeCount[0])) return 1;
  if (m_TimeCount.size() > 1 && remainingSeconds <= float(m_TimeCount[1])) return 2;
  return 3;
}

std::optional<StageTimerDataList::Table> StageTimerDataList::Parse(std::string_view text,
                                                                   TableProblem& problem) {
  auto table = ReadEachGoodRow<StageTimerData>(text, problem,
                                               [&](const TableRow& row, StageTimerData& data, const Table&) {
                                                 data.m_QuestClass = row.Text("QuestClass", problem);
                                                 data.m_MaxTime = row.Int("MaxTime", problem);
                                                 data.m_TimeCount = row.IntList("TimeCount", problem);
                                                 // Tested only when the reads above went well, so the
                                                 // first problem found in the row is the one
                                                 // reported.
                                                 if (problem.reason.empty() && data.m_MaxTime <= 0)
                                                   problem = {row.RowNumber(), "MaxTime is not above 0"};
                                               });
  if (!table) return std::nullopt;
  // Every class the catalogue plays needs its timer; a chapter without a class is the catalogue's own
  // problem, reported there, and cannot refuse a table that serves the four.
  std::set<std::string> classes;
  for (const StageTimerData& data : *table) classes.insert(data.m_QuestClass);
  for (const auto& chapter : ChapterList::Get()) {
    if (chapter->m_ChapterClass == ChapterClassType::None) continue;
    const std::string classText(ChapterList::ChapterClassToString(chapter->m_ChapterClass));
    if (!classes.count(classText)) {
      // The gap concerns the table as a whole and no single row, hence row 0.
      problem.row = 0;
      problem.reason =
          "the class \"" + classText + "\" of chapter " + std::to_string(chapter->m_Id) + " has no timer";
      return std::nullopt;
    }
  }
  return table;
}

const StageTimerDataList::Table& StageTimerDataList::Get() {
  if (!LoadedTimers()) LoadedTimers() = LoadGameTable<Table>("StageTimer", &StageTimerDataList::Parse);
  return *LoadedTimers();
}

void StageTimerDataList::Unload() { LoadedTimers().reset(); }

const StageTimerDataList::StageTimerData* StageTimerDataList::GetTimerData(std::string_view chapterClass) {
  for (const StageTimerData& data : Get())
    if (data.m_QuestClass == chapterClass) return &data;
  return nullptr;
}

std::optional<RankGameStageSelectInfoList::Table> RankGameStageSelectInfoList::Parse(std::string_view text,
                                                                                     TableProblem& problem) {
  auto table = ReadEachGoodRow<RankGameStageSelectInfo>(
      text, problem, [&](const TableRow& row, RankGameStageSelectInfo& info, const Table&) {
        info.m_ScorePoint = row.Int("ScorePoint", problem);
        info.m_QuestClass = row.Text("QuestClass", problem);
        info.m_MaxTime = row.Int("MaxTime", problem);
        info.m_TimeCount = row.IntList("TimeCount", problem);
        info.m_TimeReward = row.IntList("TimeReward", problem);
        // The checks below assume readable fields, and a later message would replace the one from
        // the failed read.
        if (!problem.reason.empty()) return;
        const int r = row.RowNumber();
        // SelectRung relies on this: positive points make the ladder's total usable as a divisor,
        // and each step of its loop lowers the rest.
        if (info.m_ScorePoint <= 0)
          problem = {r, "ScorePoint is not above 0"};
        else if (info.m_MaxTime <= 0)
          problem = {r, "MaxTime is not above 0"};
        else if (info.m_TimeReward.size() < info.m_TimeCount.size())
          problem = {r, "TimeReward is shorter than TimeCount"};
        else if (!ClassHasChapters(info.m_QuestClass))
          problem = {r, "the class \"" + info.m_QuestClass + "\" has no chapters"};
      });
  return table;
}

const RankGameStageSelectInfoList::Table& RankGameStageSelectInfoList::InfoList() {
  if (!LoadedLadder()) LoadedLadder() = LoadGameTable<Table>("RankGame", &RankGameStageSelectInfoList::Parse);
  return *LoadedLadder();
}

void RankGameStageSelectInfoList::Unload() { LoadedLadder().reset(); }

// For 700 on rungs of 100, 200 and 300 the total is 600 and the rest 100. Rung 0 takes off 100,
// and the remaining 0 is below 200, so the result is 1. A negative score stays on rung 0. An empty
// ladder also gives 0, so a caller must check for rungs before using the result as an index.
int32_t RankGameStageSelectInfoList::SelectRung(int64_t score) {
  const Table& ladder = InfoList();
  if (ladder.empty()) return 0;
  // Summed in 64 bits, so large ScorePoint values do not overflow the total.
  int64_t total = 0;
  for (const auto& rung : ladder) total += rung.m_ScorePoint;
  // Whole rounds of the ladder end where they started; only the rest decides the rung.
  int64_t rest = score >= total ? score % total : score;
  size_t rung = 0;
  // The rest is below the total here, so the loop stops at the last rung at the latest.
  while (rest >= ladder[rung].m_ScorePoint) {
    rest -= ladder[rung].m_ScorePoint;
    rung = (rung + 1) % ladder.size();
  }
  return int32_t(rung);
}

namespace {
// The tables are read again after a fresh start, from the folders named then.
[[maybe_unused]] const bool kFreshTables = [] {
  OnFreshState(FreshOrder::Values, [] {
    LoadedTimers().reset();
    LoadedLadder().reset();
  });
  return true;
}();
}  // namespace

}  // namespace sixfold
