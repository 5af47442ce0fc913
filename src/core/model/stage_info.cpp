/*
 * Keeps one text per chapter in a cache for the whole process, in front of GuardedStore. Reads go
 * through Cached, which loads a chapter on first use; writes go to the store first and then to the
 * cache, so both hold the same text. ToJsonString gathers the texts of the catalogue's chapters,
 * and Parse writes them back through the same setters.
 */
#include "core/model/stage_info.h"

#include <map>
#include <nlohmann/json.hpp>

#include "base/fresh_state.h"
#include "base/log.h"
#include "base/text.h"
#include "core/model/chapter_list.h"
#include "core/model/global_define.h"
#include "net/store/guarded_store.h"

namespace sixfold {
namespace {
using Json = nlohmann::ordered_json;

std::map<std::string, std::string>& m_StarCountDic() {
  static std::map<std::string, std::string> cache;
  return cache;
}

std::string Key(int32_t chapterId) { return "ClearStarCount_" + std::to_string(chapterId); }

// An empty text is cached too, so a chapter without stars is asked of the store just once. The
// reference points into a std::map: adding other chapters leaves it valid, ClearCache does not.
std::string& Cached(int32_t chapterId) {
  const std::string key = Key(chapterId);
  auto it = m_StarCountDic().find(key);
  if (it == m_StarCountDic().end())
    it = m_StarCountDic().emplace(key, GuardedStore::Current().LoadText(key, "")).first;
  return it->second;
}

// Takes numbers and numeric strings alike, since ToJsonString writes ChapterId as a string.
std::optional<int32_t> JsonInt(const Json& item, const char* key) {
  if (!item.is_object() || !item.contains(key)) return std::nullopt;
  const Json& value = item[key];
  if (value.is_number_integer()) return value.get<int32_t>();
  if (value.is_string()) return ParseInt(value.get<std::string>());
  return std::nullopt;
}

void RestoreOlderForm(const Json& chapterItem) {
  const auto chapterId = JsonInt(chapterItem, "ChapterId");
  const ChapterList::Chapter* chapter = chapterId ? ChapterList::GetChapter(*chapterId) : nullptr;
  if (!chapter || !chapterItem.contains("CountList") || !chapterItem["CountList"].is_array()) return;
  for (const Json& entry : chapterItem["CountList"]) {
    const auto num = JsonInt(entry, "Num");
    const auto val = JsonInt(entry, "Val");
    // Val must stay a single digit, because SetStarCount puts its whole decimal text in the place
    // of one character.
    if (!num || !val || *num < 1 || *num > chapter->AllStageCount() || *val < 0 || *val > 3) {
      LogWarning("stage_info: an entry of chapter {} is out of range and skipped", *chapterId);
      continue;
    }
    StageInfo::SetStarCount(*chapterId, *num, *val);
  }
}
}  // namespace

int32_t StageInfo::GetStarCount(int32_t chapterId, int32_t stageNum) {
  const std::string& text = Cached(chapterId);
  if (stageNum <= 0 || size_t(stageNum) > text.size()) return 0;
  const char c = text[size_t(stageNum - 1)];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

std::string StageInfo::GetStarCountFullData(int32_t chapterId) { return Cached(chapterId); }

// Stage 4 with 2 stars on the text "3" first pads to "3000" and then gives "3002". Stages in
// between read as 0 stars.
void StageInfo::SetStarCount(int32_t chapterId, int32_t stageNum, int32_t val) {
  if (stageNum < 1) return;
  std::string text = Cached(chapterId);
  if (text.size() < size_t(stageNum)) text.resize(size_t(stageNum), '0');
  const std::string digit = std::to_string(val);
  text.replace(size_t(stageNum - 1), 1, digit);
  GuardedStore::Current().SaveText(Key(chapterId), text);
  Cached(chapterId) = text;
}

void StageInfo::SetStarCountFullData(int32_t chapterId, const std::string& data) {
  GuardedStore::Current().SaveText(Key(chapterId), data);
  // A chapter not cached yet needs no entry here: its next read loads the text just saved.
  const auto it = m_StarCountDic().find(Key(chapterId));
  if (it != m_StarCountDic().end()) it->second = data;
}

std::string StageInfo::ToJsonString() {
  Json json = {{"version", std::string(GlobalDefine::StageInfoDataVer)}};
  Json stars = Json::array();
  for (const int32_t id : ChapterList::GetChapterIdList()) {
    const std::string& text = Cached(id);
    if (!text.empty()) stars.push_back({{"ChapterId", std::to_string(id)}, {"Data", text}});
  }
  if (!stars.empty()) json["StarCount"] = stars;
  return json.dump();
}

void StageInfo::Parse(std::string_view text) {
  // With exceptions switched off, malformed text gives a discarded value, which the object test
  // below turns away.
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) {
    LogWarning("stage_info is not a JSON object; nothing restored");
    return;
  }
  if (!json.contains("StarCount") || !json["StarCount"].is_array()) return;
  // The mere presence of "version" selects the current form; its value is not compared.
  const bool current = json.contains("version");
  for (const Json& item : json["StarCount"]) {
    if (!current) {
      RestoreOlderForm(item);
      continue;
    }
    const auto chapterId = JsonInt(item, "ChapterId");
    if (chapterId && item.contains("Data") && item["Data"].is_string())
      SetStarCountFullData(*chapterId, item["Data"].get<std::string>());
  }
}

void StageInfo::ClearCache() { m_StarCountDic().clear(); }

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshKept = [] {
  OnFreshState(FreshOrder::Values, &StageInfo::ClearCache);
  return true;
}();
}  // namespace

}  // namespace sixfold
