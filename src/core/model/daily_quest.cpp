/*
 * Keeps the daily quest table in memory and each quest's progress as text in the guarded store.
 * Checking the table asks for chapters by class, so loading it can load the chapter catalogue too.
 * The quest objects hold no progress themselves, which is why their setters are const.
 * ToJsonString and Parse go through the same getters and setters to export and restore it.
 */
#include "core/model/daily_quest.h"

#include <nlohmann/json.hpp>

#include "base/fresh_state.h"
#include "base/log.h"
#include "base/text.h"
#include "core/model/chapter_list.h"
#include "net/store/guarded_store.h"
#include "platform/files/table_reader.h"

namespace sixfold {
namespace {
using Json = nlohmann::ordered_json;

std::optional<DailyQuestInfoList::Table>& Loaded() {
  static std::optional<DailyQuestInfoList::Table> table;
  return table;
}

// Built from the class, so quests of one class share a count: "Class_Basic" gives
// "DailyQuest_Class_Basic_ClearCount". Changing the form of either key would cut players off from
// progress already stored.
std::string ClearCountKey(const DailyQuestInfoList::DailyQuestInfo& q) {
  return "DailyQuest_" + q.m_QuestClass + "_ClearCount";
}
// Built from the Id, so each quest has its own time: quest 3 gives "DailyQuest_3_LastTime".
std::string LastTimeKey(const DailyQuestInfoList::DailyQuestInfo& q) {
  return "DailyQuest_" + std::to_string(q.m_Id) + "_LastTime";
}

// Takes 5 and "5" alike, since the export writes numbers as strings; 5.5, true and null give none.
std::optional<int32_t> JsonInt(const Json& value) {
  if (value.is_number_integer()) return value.get<int32_t>();
  if (value.is_string()) return ParseInt(value.get<std::string>());
  return std::nullopt;
}

void RestoreQuest(const DailyQuestInfoList::DailyQuestInfo& quest, const Json& item) {
  // The key is tested first because operator[] on a const JSON object must not be given a missing
  // one. The item has to be an object, which Parse makes sure of. Count and time are restored
  // separately, so one bad value does not hold back the other.
  const auto count = item.contains("ClearCount") ? JsonInt(item["ClearCount"]) : std::nullopt;
  if (count)
    quest.SetClearCount(*count);
  else
    LogWarning("dailyQuest_info: the clear count of quest {} cannot be read; the old one stays", quest.m_Id);
  const auto time = item.contains("LastTime") && item["LastTime"].is_string()
                        ? ParseLocalTime(item["LastTime"].get<std::string>())
                        : std::nullopt;
  if (time)
    quest.SetLastPlayTime(*time);
  else
    LogWarning("dailyQuest_info: the last play time of quest {} cannot be read; the old one stays",
               quest.m_Id);
}
}  // namespace

int32_t DailyQuestInfoList::DailyQuestInfo::ClearCount() const {
  const std::string text = GuardedStore::Current().LoadText(ClearCountKey(*this), "0");
  if (const auto value = ParseInt(text)) return *value;
  LogWarning("stored clear count of {} is not a number ({}); 0 serves", m_QuestClass, text);
  return 0;
}

void DailyQuestInfoList::DailyQuestInfo::SetClearCount(int32_t count) const {
  GuardedStore::Current().SaveText(ClearCountKey(*this), std::to_string(count));
}

LocalTime DailyQuestInfoList::DailyQuestInfo::LastPlayTime() const {
  const std::string text = GuardedStore::Current().LoadText(LastTimeKey(*this), "");
  // Nothing stored is the normal state of a quest not yet played, so it gives no warning, unlike a
  // text that cannot be read.
  if (text.empty()) return EarliestLocalTime();
  if (const auto time = ParseLocalTime(text)) return *time;
  LogWarning("stored last play time of quest {} cannot be read ({}); never played serves", m_Id, text);
  return EarliestLocalTime();
}

void DailyQuestInfoList::DailyQuestInfo::SetLastPlayTime(LocalTime time) const {
  GuardedStore::Current().SaveText(LastTimeKey(*this), FormatLocalTime(time));
}

std::optional<DailyQuestInfoList::Table> DailyQuestInfoList::ParseTable(std::string_view text,
                                                                        TableProblem& problem) {
  return ReadEachGoodRow<DailyQuestInfo>(
      text, problem, [&](const TableRow& row, DailyQuestInfo& q, const Table& earlier) {
        q.m_Id = row.Int("Id", problem);
        q.m_QuestName = row.Text("QuestName", problem);
        q.m_QuestClass = row.Text("QuestClass", problem);
        q.m_OpenPrice = row.Int("OpenPrice", problem);
        q.m_MinBlock = row.Int("MinBlock", problem);
        q.m_MaxBlock = row.Int("MaxBlock", problem);
        q.m_CountTime = row.Int("CountTime", problem);
        // The checks below need a fully read row, and an earlier reason must not be overwritten.
        if (!problem.reason.empty()) return;
        const auto type = ChapterList::StringToChapterClass(q.m_QuestClass);
        // Compares with the rows before this one, so of two equal Ids the later row is reported.
        for (const DailyQuestInfo& other : earlier)
          if (other.m_Id == q.m_Id)
            problem = {row.RowNumber(), "the Id " + std::to_string(q.m_Id) + " is there twice"};
        // None is tested on its own because chapters with an unknown class text carry it too, and
        // the lookup could find those.
        if (problem.reason.empty() &&
            (type == ChapterClassType::None || ChapterList::GetChapterByClassType(type).empty()))
          problem = {row.RowNumber(), "the class \"" + q.m_QuestClass + "\" has no chapters"};
      });
}

const DailyQuestInfoList::Table& DailyQuestInfoList::Get() {
  if (!Loaded()) Loaded() = LoadGameTable<Table>("QuestGame", &DailyQuestInfoList::ParseTable);
  return *Loaded();
}

void DailyQuestInfoList::Unload() { Loaded().reset(); }

const DailyQuestInfoList::DailyQuestInfo* DailyQuestInfoList::GetInfo(int32_t id) {
  for (const DailyQuestInfo& q : Get())
    if (q.m_Id == id) return &q;
  return nullptr;
}

std::string DailyQuestInfoList::ToJsonString() {
  // Parse accepts this text without a warning and restores nothing.
  if (Get().empty()) return "{}";
  Json infos = Json::array();
  for (const DailyQuestInfo& q : Get())
    infos.push_back({{"Key", std::to_string(q.m_Id)},
                     {"ClearCount", std::to_string(q.ClearCount())},
                     {"LastTime", FormatLocalTime(q.LastPlayTime())}});
  return Json{{"QuestInfos", infos}}.dump();
}

void DailyQuestInfoList::Parse(std::string_view text) {
  // With exceptions turned off, broken text yields a discarded value, which fails the object test
  // below.
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object() || !json.contains("QuestInfos") || !json["QuestInfos"].is_array()) {
    if (!json.is_object()) LogWarning("dailyQuest_info is not a JSON object; nothing restored");
    return;
  }
  for (const Json& item : json["QuestInfos"]) {
    const auto key = item.is_object() && item.contains("Key") ? JsonInt(item["Key"]) : std::nullopt;
    const DailyQuestInfo* quest = key ? GetInfo(*key) : nullptr;
    if (!quest) {
      LogError("Has No Key!! Ingored.");
      continue;
    }
    // Items are applied in order, so for quests sharing a class the last readable clear count
    // wins.
    RestoreQuest(*quest, item);
  }
}

namespace {
// The tables are read again after a fresh start, from the folders named then.
[[maybe_unused]] const bool kFreshTables = [] {
  // Drops only the table in memory; this step leaves the stored progress alone.
  OnFreshState(FreshOrder::Values, [] { Loaded().reset(); });
  return true;
}();
}  // namespace

}  // namespace sixfold
