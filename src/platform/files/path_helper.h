// The persistent data folders of the game, in order of preference, and finding and writing files in them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"

namespace sixfold {

// On the desktop the data folder (--data-dir) serves alone; the host sets it before the first use.
class PathHelper {
 public:
  static void SetDataFolder(const fs::path& folder);
  static const std::vector<fs::path>& persistentDataPaths();
  // The first candidate, none when there is none.
  static std::optional<fs::path> persistentDataPath();
  // The first candidate that holds the file; none for an empty relative path.
  static std::optional<fs::path> GetPersistentFile(std::string_view relativePath);
  static bool FileExists(const fs::path& directory, std::string_view relativePath);
  // Over an existing copy first, else into the first candidate that takes it; false when none did.
  static bool SaveData(std::string_view relativePath, std::string_view bytes);
};

}  // namespace sixfold
