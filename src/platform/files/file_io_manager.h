// The game data files: a copy under "GameData/" in the data folder first, the built-in asset otherwise.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"

namespace sixfold {

class FileIOManager {
 public:
  // The text of "GameData/" + path + ext: the persistent copy when there is one, else the built-in one.
  static std::optional<std::string> ReadTextFile(std::string_view path, std::string_view ext);
  // Each source alone, for readers that check a persistent copy before they trust it.
  static std::optional<std::string> ReadPersistentTextFile(std::string_view path, std::string_view ext,
                                                           fs::path* found = nullptr);
  static std::optional<std::string> ReadBuiltInTextFile(std::string_view path, std::string_view ext,
                                                        fs::path* found = nullptr);
  // Writes "GameData/" + path + ext under the first persistent folder.
  static bool WriteTextFile(std::string_view path, std::string_view ext, std::string_view text);
};

}  // namespace sixfold
