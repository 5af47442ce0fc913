#include "net/client/value_merge.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "base/text.h"

namespace sixfold {
namespace {

using Json = nlohmann::ordered_json;

std::optional<int64_t> Number(const Json& value) {
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_string()) return ParseInt64(value.get<std::string>());
  return std::nullopt;
}

std::string Member(const Json& item, const char* key) {
  if (!item.is_object() || !item.contains(key)) return {};
  const Json& value = item[key];
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
  return {};
}

// A record is an object with a list of entries under one member, each named by a key of its own.
struct Form {
  const char* list;
  // The entry's name, "" for one that cannot be told.
  std::function<std::string(const Json&)> key;
  // The entry kept from the server's, the device's and the base's (null when the base has none).
  std::function<Json(const Json& server, const Json& local, const Json* base)> merge;
  // Records of an older form carry no version; they are not merged.
  bool versioned;
};

std::optional<Json> Read(std::string_view text, const Form& form) {
  if (text.empty()) return std::nullopt;
  Json doc = Json::parse(text, nullptr, false);
  if (!doc.is_object() || (form.versioned && !doc.contains("version"))) return std::nullopt;
  if (doc.contains(form.list) && !doc[form.list].is_array()) return std::nullopt;
  return doc;
}

std::map<std::string, Json> Entries(const Json& doc, const Form& form) {
  std::map<std::string, Json> entries;
  if (!doc.contains(form.list)) return entries;
  for (const Json& item : doc[form.list])
    if (std::string key = form.key(item); !key.empty()) entries.emplace(std::move(key), item);
  return entries;
}

// The device's entries in their order, then those that only the server has.
std::string MergeForm(const Form& form, std::string_view baseText, std::string_view serverText,
                      std::string_view localText) {
  const std::optional<Json> server = Read(serverText, form), local = Read(localText, form);
  if (!local) return std::string(server ? serverText : localText);
  if (!server) return std::string(localText);
  const std::optional<Json> base = Read(baseText, form);
  const auto baseEntries = base ? Entries(*base, form) : std::map<std::string, Json>{};
  auto serverEntries = Entries(*server, form);
  Json list = Json::array();
  if (local->contains(form.list))
    for (const Json& item : (*local)[form.list]) {
      const std::string key = form.key(item);
      const auto there = serverEntries.find(key);
      if (key.empty() || there == serverEntries.end()) {
        list.push_back(item);
        continue;
      }
      const auto before = baseEntries.find(key);
      list.push_back(
          form.merge(there->second, item, before == baseEntries.end() ? nullptr : &before->second));
      serverEntries.erase(there);
    }
  if (server->contains(form.list))
    for (const Json& item : (*server)[form.list])
      if (serverEntries.contains(form.key(item))) list.push_back(item);
  Json merged = *local;
  if (!list.empty()) merged[form.list] = std::move(list);
  return merged == *local ? std::string(localText) : merged.dump();
}

Json MaxCount(const Json& server, const Json& local, const char* member) {
  const auto a = Number(server.value(member, Json())), b = Number(local.value(member, Json()));
  Json kept = local;
  if (a && (!b || *a > *b)) kept[member] = server[member];
  return kept;
}

// Stars of each stage, one digit a stage: the higher of the two.
Json MaxStars(const Json& server, const Json& local, const Json*) {
  const std::string a = Member(server, "Data"), b = Member(local, "Data");
  std::string stars = a.size() > b.size() ? a : b;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) stars[i] = std::max(a[i], b[i]);
  Json kept = local;
  kept["Data"] = stars;
  return kept;
}

// A quest's clears count for its day: the later day wins; on one day, the more clears.
Json LaterQuest(const Json& server, const Json& local, const Json*) {
  const std::string a = Member(server, "LastTime"), b = Member(local, "LastTime");
  if (a.substr(0, 10) != b.substr(0, 10)) return a > b ? server : local;
  Json kept = MaxCount(server, local, "ClearCount");
  kept["LastTime"] = std::max(a, b);
  return kept;
}

// An achievement "id#level#value": the level reached is the higher; the value counts what was done, so
// the device's progress since the base is added to the server's.
Json AddAchievement(const Json& server, const Json& local, const Json* base) {
  const auto parts = [](const Json& item) {
    std::vector<int64_t> fields;
    for (const std::string& part : Split(Member(item, "Data"), '#'))
      fields.push_back(ParseInt64(part).value_or(0));
    fields.resize(3, 0);
    return fields;
  };
  const auto a = parts(server), b = parts(local);
  const int64_t level = std::max(a[1], b[1]);
  const int64_t value = base ? a[2] + std::max<int64_t>(0, b[2] - parts(*base)[2]) : std::max(a[2], b[2]);
  Json kept = local;
  kept["Data"] = std::to_string(a[0]) + "#" + std::to_string(level) + "#" + std::to_string(value);
  return kept;
}

const Form* FormOf(std::string_view name) {
  static const std::map<std::string, Form, std::less<>> forms = {
      {"stage_info", {"StarCount", [](const Json& e) { return Member(e, "ChapterId"); }, MaxStars, true}},
      {"chapter_info",
       {"ChapterInfo", [](const Json& e) { return Member(e, "Id"); },
        [](const Json& s, const Json& l, const Json*) { return MaxCount(s, l, "Count"); }, true}},
      {"dailyQuest_info", {"QuestInfos", [](const Json& e) { return Member(e, "Key"); }, LaterQuest, false}},
      {"achiev_info",
       {"AchiInfo",
        [](const Json& e) {
          const std::string data = Member(e, "Data");
          return data.substr(0, data.find('#'));
        },
        AddAchievement, true}},
  };
  const auto it = forms.find(name);
  return it == forms.end() ? nullptr : &it->second;
}

}  // namespace

bool IsCountedValue(std::string_view name) {
  return name == "gem" || name == "gold" || name == "hint" || name == "roulette_value";
}

bool IsMergedRecord(std::string_view name) { return FormOf(name) != nullptr; }

std::string MergeRecord(std::string_view name, std::string_view base, std::string_view server,
                        std::string_view local) {
  const Form* form = FormOf(name);
  return form ? MergeForm(*form, base, server, local) : std::string(local);
}

}  // namespace sixfold
