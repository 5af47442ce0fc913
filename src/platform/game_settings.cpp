/*
 * Indexes the catalogue lists by key and finds products through that index. Init must run once the
 * lists are filled and again after a change to them, because growing a vector can move its entries
 * and leave the table pointers dangling.
 */
#include "platform/game_settings.h"

#include <stdexcept>

namespace sixfold {
namespace {

template <typename T>
void BuildTable(const std::vector<T>& list, std::map<std::string, const T*>& table, const char* what) {
  // Clearing first lets Init run again.
  table.clear();
  for (const T& entry : list)
    if (!table.emplace(entry.Key, &entry).second)
      throw std::runtime_error(std::string("GameSettings: the key \"") + entry.Key +
                               "\" occurs twice among the " + what);
}

}  // namespace

void GameSettings::Init() {
  BuildTable(Achievements, AchievementTable, "achievements");
  BuildTable(InAppProducts, InAppProductTable, "products");
  BuildTable(Leaderboards, LeaderboardTable, "leaderboards");
}

// Until Init has filled the table, each key throws.
const InAppProductTemplate& GameSettings::Product(const std::string& key) const {
  const auto it = InAppProductTable.find(key);
  if (it == InAppProductTable.end()) throw std::out_of_range("GameSettings: no product \"" + key + "\"");
  return *it->second;
}

}  // namespace sixfold
