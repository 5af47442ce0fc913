/*
 * Reads and writes progress numbers as text in the guarded store, with a map in front of the store
 * for the chapter counts alone. A chapter count is looked up in the map, then in the store, and if
 * neither has a usable one it is derived from the chapter's open rule and written to both.
 * Building the server text asks for the counts the same way, so it can write to the store too.
 * Parsing goes the other way and ends by setting the total, which the open rule compares with a
 * chapter's price.
 */
#include "core/records/player_info.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/fresh_state.h"
#include "base/log.h"
#include "base/text.h"
#include "core/model/chapter_list.h"
#include "core/model/global_define.h"
#include "net/store/guarded_store.h"

namespace sixfold {
namespace {

std::string CountKey(int32_t id) { return "Player_ClearCount_" + std::to_string(id); }

// The fallback serves twice: as the store's default for the key, and again when the stored text is
// not a number.
int32_t ReadInt(std::string_view key, std::string_view fallback) {
  const std::string text = GuardedStore::Current().LoadText(key, fallback);
  return ParseInt(text).value_or(ParseInt(fallback).value_or(0));
}

void WriteInt(std::string_view key, int32_t value) {
  GuardedStore::Current().SaveText(key, std::to_string(value));
}

// A member read as an integer whether it is written as a JSON number or as a string; otherwise 0.
int32_t MemberInt(const nlohmann::json& object, const char* name) {
  // The object is const, and indexing a const JSON object by a name it lacks is undefined, so the
  // test has to come first.
  if (!object.is_object() || !object.contains(name)) return 0;
  const auto& v = object[name];
  if (v.is_number_integer()) return v.get<int32_t>();
  if (v.is_string()) return ParseInt(v.get<std::string>()).value_or(0);
  return 0;
}

}  // namespace

// The map is allocated once and not freed, so code that runs while other statics are destroyed can
// still use it.
std::map<int32_t, int32_t>& PlayerInfo::ChapterClearCount() {
  static auto* counts = new std::map<int32_t, int32_t>();
  return *counts;
}

int32_t PlayerInfo::GetClearCount(int32_t chapterId) {
  auto& cache = ChapterClearCount();
  if (const auto it = cache.find(chapterId); it != cache.end()) return it->second;
  const std::string stored = GuardedStore::Current().LoadText(CountKey(chapterId), "-1");
  int32_t value = ParseInt(stored).value_or(-1);
  // A stored -1 is not final: once the cache has been emptied, the open rule is asked again. With
  // m_OpenType 1 and m_OpenPrice 30, a total of 29 gives -1 and a total of 30 gives 0. An unknown
  // chapter or another open type stays at -1.
  if (value < 0) {
    // The chapter's open rule decides a locked or unknown count.
    value = -1;
    if (const ChapterList::Chapter* chapter = ChapterList::GetChapter(chapterId)) {
      if (chapter->m_OpenType == 0)
        value = 0;
      else if (chapter->m_OpenType == 1)
        value = AllClearCount() >= chapter->m_OpenPrice ? 0 : -1;
    }
  }
  SetClearCount(chapterId, value);
  return value;
}

// Cache and store change together; a write to the store alone would stay hidden behind the cached
// count.
void PlayerInfo::SetClearCount(int32_t chapterId, int32_t count) {
  ChapterClearCount()[chapterId] = count;
  WriteInt(CountKey(chapterId), count);
}

int32_t PlayerInfo::AllClearCount() { return ReadInt("Player_AllClearCount", "0"); }
void PlayerInfo::SetAllClearCount(int32_t value) { WriteInt("Player_AllClearCount", value); }
int32_t PlayerInfo::RankingScore() { return ReadInt("Player_RankingScore", "0"); }
void PlayerInfo::SetRankingScore(int32_t value) { WriteInt("Player_RankingScore", value); }
int32_t PlayerInfo::RankingSumScore() { return ReadInt("Player_RankingSumScore", "0"); }
void PlayerInfo::SetRankingSumScore(int32_t value) { WriteInt("Player_RankingSumScore", value); }
int32_t PlayerInfo::RankPlayCount() { return ReadInt("Player_RankPlayCount", "0"); }
void PlayerInfo::SetRankPlayCount(int32_t value) { WriteInt("Player_RankPlayCount", value); }
int32_t PlayerInfo::OfflineRankScore() { return ReadInt("OfflineRankScore", "0"); }
void PlayerInfo::SetOfflineRankScore(int32_t value) { WriteInt("OfflineRankScore", value); }
int32_t PlayerInfo::RouletteValue() { return ReadInt("RouletteValue", "0"); }
void PlayerInfo::SetRouletteValue(int32_t value) {
  WriteInt("RouletteValue", std::clamp(value, 0, GlobalDefine::RouletteMaxValue));
}

std::string PlayerInfo::ToJsonString() {
  nlohmann::ordered_json text;
  text["version"] = std::string(GlobalDefine::PlayerInfoDataVer);
  nlohmann::ordered_json chapters = nlohmann::ordered_json::array();
  for (int32_t id : ChapterList::GetChapterIdList()) {
    const int32_t count = GetClearCount(id);
    // Locked chapters are left out of the text rather than sent as -1.
    if (count < 0) continue;
    nlohmann::ordered_json entry;
    entry["Id"] = std::to_string(id);
    entry["Count"] = std::to_string(count);
    chapters.push_back(entry);
  }
  if (!chapters.empty()) text["ChapterInfo"] = chapters;
  return text.dump();
}

void PlayerInfo::Parse(std::string_view chapterInfo) {
  ChapterClearCount().clear();
  // With exceptions off, malformed text gives a discarded value, which fails the object test
  // below.
  const auto json = nlohmann::json::parse(chapterInfo, nullptr, false);
  if (!json.is_object()) {
    LogError("chapter_info cannot be read");
    return;
  }
  // A named array lets both branches of the choice below be const lvalues, so the list is bound by
  // reference and not copied.
  const nlohmann::json empty = nlohmann::json::array();
  const auto& list =
      json.contains("ChapterInfo") && json["ChapterInfo"].is_array() ? json["ChapterInfo"] : empty;
  int32_t total = 0;
  // The presence of "version" picks the form, its value is not compared. With it, each element
  // names its chapter by "Id"; without it, position decides and element 0 is chapter 1. Counts of
  // 5, -1 and 3 give a total of 8, as a locked chapter adds nothing.
  if (json.contains("version")) {
    for (const auto& entry : list) {
      const int32_t count = MemberInt(entry, "Count");
      SetClearCount(MemberInt(entry, "Id"), count);
      if (count >= 0) total += count;
    }
  } else {
    const int32_t chapters = ChapterList::GetChapterCount();
    if (int32_t(list.size()) < chapters) LogError("Client have more chapter!! It'll use defalt value.");
    if (int32_t(list.size()) > chapters) LogError("Server have more chapter!!!! Something is wrong!?");
    LogError("chapterCount : {}", chapters);
    for (int32_t i = 0; i < chapters; ++i) {
      // Chapters past the end of a short list get 0, and elements beyond the client's chapters are
      // not read.
      const int32_t count = i < int32_t(list.size()) ? MemberInt(list[size_t(i)], "ClearCount") : 0;
      SetClearCount(i + 1, count);
      if (count >= 0) total += count;
    }
  }
  SetAllClearCount(total);
}

namespace {
// The counts read from the stored settings go with them.
[[maybe_unused]] const bool kFreshKept = [] {
  OnFreshState(FreshOrder::Values, &PlayerInfo::ClearCache);
  return true;
}();
}  // namespace

}  // namespace sixfold
