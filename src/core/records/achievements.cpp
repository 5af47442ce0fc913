/*
 * Keeps the achievement catalogue, read from a table, apart from the player's progress, which
 * lives as text behind Net_ST under two keys per id. The catalogue is loaded on first use, while
 * level and value are fetched from the store at each call and never cached in an entry. Progress
 * changes through the AddValue and SetValue methods, or by Parse from saved text.
 * ReloadCheckAchievements recomputes the clear counters from PlayerInfo and can then start a save
 * of the text that ToJsonString builds.
 */
#include "core/records/achievements.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "base/fresh_state.h"
#include "base/log.h"
#include "base/text.h"
#include "core/model/chapter_list.h"
#include "core/model/global_define.h"
#include "core/records/player_info.h"
#include "engine/game_object.h"
#include "net/client/net_st.h"
#include "platform/files/table_reader.h"

namespace sixfold {
namespace {

using json = nlohmann::ordered_json;
using Type = ScriptPopupAchievement::AchievementType;

std::string LevelKey(int32_t id) { return "Achi_NowLevel_" + std::to_string(id); }
std::string ValueKey(int32_t id) { return "Achi_NowValue_" + std::to_string(id); }

// Text that is no number counts as 0, so damaged progress starts from the beginning.
int32_t ReadStored(const std::string& key) { return ParseInt(Net_ST::LOADTEXT(key, "0")).value_or(0); }

// Fills one entry and stops at the first unreadable field. MaxLevel is cut to the shorter array: 5
// levels with 4 counts and 3 rewards become 3, which lets Need, Reward and Claimable index both
// arrays with any level below MaxLevel.
void ReadEntry(const TableRow& row, ScriptPopupAchievement::AchiItemValue& item, TableProblem& problem,
               const std::vector<ScriptPopupAchievement::AchiItemValue>& earlier) {
  item.Id = row.Int("Id", problem);
  item.MaxLevel = row.Int("MaxLevel", problem);
  item.AchiName_kr = row.Text("AchEx_kr", problem);
  item.AchiCounts = row.IntList("AchCount", problem);
  item.AchiRewards = row.IntList("AchReward", problem);
  if (!problem.reason.empty()) return;
  // The id forms the store keys and Find returns the first match, so two entries with one id would
  // share their progress.
  for (const auto& other : earlier)
    if (other.Id == item.Id)
      problem = {row.RowNumber(), "the Id " + std::to_string(item.Id) + " is there twice"};
  // The arrays must cover every level; a short row cannot be finished past its end.
  item.MaxLevel =
      std::clamp(item.MaxLevel, 0, int32_t(std::min(item.AchiCounts.size(), item.AchiRewards.size())));
}

// The pointer leads into the list itself and is lost when the catalogue is replaced.
ScriptPopupAchievement::AchiItemValue* MutableFind(std::vector<ScriptPopupAchievement::AchiItemValue>& list,
                                                   int32_t id) {
  for (auto& item : list)
    if (item.Id == id) return &item;
  return nullptr;
}

// The number of fully cleared chapters of one class; a locked chapter never counts.
int32_t ClearedChapters(ChapterClassType type) {
  int32_t count = 0;
  for (const ChapterList::Chapter* chapter : ChapterList::GetChapterByClassType(type)) {
    const int32_t cleared = PlayerInfo::GetClearCount(chapter->m_Id);
    // The first test shuts out a negative clear count whatever the number of stages.
    if (cleared >= 0 && cleared >= chapter->AllStageCount()) ++count;
  }
  return count;
}

}  // namespace

int32_t ScriptPopupAchievement::AchiItemValue::NowLevel() const { return ReadStored(LevelKey(Id)); }
// Const, because the level is written to the store and the entry itself stays unchanged.
void ScriptPopupAchievement::AchiItemValue::SetNowLevel(int32_t level) const {
  Net_ST::SAVETEXT(LevelKey(Id), std::to_string(level));
}
int32_t ScriptPopupAchievement::AchiItemValue::NowValue() const { return ReadStored(ValueKey(Id)); }
void ScriptPopupAchievement::AchiItemValue::SetNowValue(int32_t value) const {
  Net_ST::SAVETEXT(ValueKey(Id), std::to_string(value));
}
// The level is the index of the step being worked on: with counts 10 and 50, level 1 needs 50. At
// MaxLevel, or with a stored level outside the range, the result is 0.
int32_t ScriptPopupAchievement::AchiItemValue::Need() const {
  const int32_t level = NowLevel();
  return level >= 0 && level < MaxLevel ? AchiCounts[size_t(level)] : 0;
}
int32_t ScriptPopupAchievement::AchiItemValue::Reward() const {
  const int32_t level = NowLevel();
  return level >= 0 && level < MaxLevel ? AchiRewards[size_t(level)] : 0;
}
// Tests the level itself instead of using Need, whose 0 for a finished entry would let any value
// of 0 or more pass.
bool ScriptPopupAchievement::AchiItemValue::Claimable() const {
  const int32_t level = NowLevel();
  return level >= 0 && level < MaxLevel && NowValue() >= AchiCounts[size_t(level)];
}

std::vector<ScriptPopupAchievement::AchiItemValue>& ScriptPopupAchievement::Catalogue() {
  static std::vector<AchiItemValue> list;
  return list;
}
// Set after a failed load as well, so a bad table is not read again at every access.
bool& ScriptPopupAchievement::Loaded() {
  static bool loaded = false;
  return loaded;
}

std::optional<std::vector<ScriptPopupAchievement::AchiItemValue>> ScriptPopupAchievement::ParseTable(
    std::string_view text, TableProblem& problem) {
  return ReadEachGoodRow<AchiItemValue>(
      text, problem,
      [&](const TableRow& row, AchiItemValue& item, const std::vector<AchiItemValue>& earlier) {
        ReadEntry(row, item, problem, earlier);
      });
}

// Replaces the catalogue even when one is loaded. A refused table leaves it empty, and setting the
// flag keeps LoadJson from reading the game's own table over it.
void ScriptPopupAchievement::LoadFromText(std::string_view text) {
  TableProblem problem;
  auto table = ParseTable(text, problem);
  for (const TableProblem& row : problem.leftOut)
    LogError("Achievement: {}; the row is left out", row.Describe());
  if (!table) LogError("Achievement: {}", problem.Describe());
  Catalogue() = table ? std::move(*table) : std::vector<AchiItemValue>{};
  Loaded() = true;
}

void ScriptPopupAchievement::LoadJson() {
  if (Loaded()) return;
  Catalogue() = LoadGameTable<std::vector<AchiItemValue>>("Achievement", &ScriptPopupAchievement::ParseTable);
  Loaded() = true;
}

const std::vector<ScriptPopupAchievement::AchiItemValue>& ScriptPopupAchievement::Items() {
  LoadJson();
  return Catalogue();
}

const ScriptPopupAchievement::AchiItemValue* ScriptPopupAchievement::Find(int32_t id) {
  LoadJson();
  return MutableFind(Catalogue(), id);
}

// Adds to the stored value without a cap at the present need, so progress beyond one level remains
// for the next.
void ScriptPopupAchievement::AddValue_NoSendServer(AchievementType type, int32_t amount) {
  const AchiItemValue* item = Find(int32_t(type));
  if (!item) {
    LogError("Achievement: no achievement {}", int32_t(type));
    return;
  }
  item->SetNowValue(item->NowValue() + amount);
}

void ScriptPopupAchievement::SetValue_NoSendServer(AchievementType type, int32_t value) {
  const AchiItemValue* item = Find(int32_t(type));
  if (!item) {
    LogError("Achievement: no achievement {}", int32_t(type));
    return;
  }
  item->SetNowValue(value);
}

// An entry with id 3, level 1 and value 40 is written as "3#1#40". With an empty catalogue the
// list is left out, and Parse then restores nothing from the text.
std::string ScriptPopupAchievement::ToJsonString() {
  std::string text = "{\"version\":\"" + std::string(GlobalDefine::AchiDataVer) + "\"";
  const auto& items = Items();
  if (!items.empty()) {
    text += ", \"AchiInfo\":[ ";
    for (size_t i = 0; i < items.size(); ++i) {
      if (i) text += ", ";
      text += "{\"Data\":\"" + std::to_string(items[i].Id) + "#" + std::to_string(items[i].NowLevel()) + "#" +
              std::to_string(items[i].NowValue()) + "\"}";
    }
    text += " ]";
  }
  return text + "}";
}

// Restores each element by itself, so a bad one does not stop the rest. Ids missing from the
// catalogue are skipped, which is why the table is loaded first.
void ScriptPopupAchievement::Parse(std::string_view achievInfo) {
  LoadJson();
  const json doc = json::parse(achievInfo, nullptr, false);
  if (!doc.is_object() || !doc.contains("AchiInfo") || !doc["AchiInfo"].is_array()) {
    LogWarning("Achievement: achiev_info holds no list");
    return;
  }
  for (const json& element : doc["AchiInfo"]) {
    if (!element.is_object() || !element.contains("Data") || !element["Data"].is_string()) continue;
    const auto parts = Split(element["Data"].get<std::string>(), '#');
    const auto id = parts.empty() ? std::nullopt : ParseInt(parts[0]);
    const AchiItemValue* item = id ? Find(*id) : nullptr;
    if (!item) continue;
    const auto level = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
    if (!level) continue;
    // With MaxLevel 3, "3#9#40" stores level 3 and value 40. An element without a readable level
    // changes nothing, while one lacking only the value keeps the stored value.
    item->SetNowLevel(std::clamp(*level, 0, item->MaxLevel));
    const auto value = parts.size() > 2 ? ParseInt(parts[2]) : std::nullopt;
    if (value) item->SetNowValue(*value);
  }
}

// The counters are overwritten with totals from PlayerInfo, so repeated calls do not add up. The
// JSON text is built after these writes and therefore carries the new values. Without a host there
// is nothing to run the save task, and only the stored values change.
void ScriptPopupAchievement::ReloadCheckAchievements(Component* host) {
  SetValue_NoSendServer(Type::StageClear, PlayerInfo::AllClearCount());
  SetValue_NoSendServer(Type::PackageClear_Basic, ClearedChapters(ChapterClassType::Basic));
  SetValue_NoSendServer(Type::PackageClear_Difficult, ClearedChapters(ChapterClassType::Difficult));
  SetValue_NoSendServer(Type::PackageClear_Expert, ClearedChapters(ChapterClassType::Expert));
  SetValue_NoSendServer(Type::PackageClear_Challenge, ClearedChapters(ChapterClassType::Challenge));
  if (!host) return;
  auto values = std::make_shared<ValueMap>(ValueMap{{"achiev_info", ToJsonString()}});
  host->StartTask(Net_ST::I().OFF_Save(values, nullptr, false));
}

// Counts the entries whose present level can be claimed now. One that has reached MaxLevel adds
// nothing, and one with enough progress for several levels adds 1.
int32_t ScriptPopupAchievement::GetClearCount() {
  int32_t count = 0;
  for (const auto& item : Items())
    if (item.Claimable()) ++count;
  return count;
}

// The catalogue is read again after a fresh start.
const bool ScriptPopupAchievement::s_fresh = [] {
  // List and flag belong together: an emptied list with the flag still set would keep LoadJson
  // from reading the table again.
  KeepInitialValues(Catalogue(), Loaded());
  return true;
}();

}  // namespace sixfold
