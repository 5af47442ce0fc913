/*
 * Keeps one list of data folders for the whole program and walks it from the front to find or
 * write a file. SetDataFolder replaces the list; while it is empty, lookups find nothing and saves
 * fail.
 */
#include "platform/files/path_helper.h"

#include <system_error>

#include "base/fresh_state.h"
#include "base/log.h"

namespace sixfold {
namespace {
std::vector<fs::path>& Candidates() {
  // Built on first use, so the start-up registration at the end can already reach it.
  static std::vector<fs::path> paths;
  return paths;
}

bool WriteInto(const fs::path& file, std::string_view bytes) {
  std::error_code ec;
  if (!fs::is_directory(file.parent_path())) {
    LogInfo("creating directory: {}", file.parent_path().string());
    fs::create_directories(file.parent_path(), ec);
  }
  if (WriteFileAtomic(file, bytes)) return true;
  LogWarning("couldn't save data to: {}", file.string());
  // An older copy left here would be found before one saved into a later folder, so it is removed.
  fs::remove(file, ec);
  return false;
}
}  // namespace

void PathHelper::SetDataFolder(const fs::path& folder) {
  Candidates().clear();
  if (!folder.empty()) Candidates().push_back(folder);
}

const std::vector<fs::path>& PathHelper::persistentDataPaths() { return Candidates(); }

std::optional<fs::path> PathHelper::persistentDataPath() {
  if (Candidates().empty()) return std::nullopt;
  return Candidates().front();
}

std::optional<fs::path> PathHelper::GetPersistentFile(std::string_view relativePath) {
  if (relativePath.empty()) return std::nullopt;
  for (const fs::path& dir : Candidates())
    if (FileExists(dir, relativePath)) return dir / relativePath;
  return std::nullopt;
}

bool PathHelper::FileExists(const fs::path& directory, std::string_view relativePath) {
  std::error_code ec;
  // With the error code, a folder that is missing or cannot be reached answers false instead of
  // throwing.
  return fs::is_directory(directory, ec) && fs::is_regular_file(directory / relativePath, ec);
}

bool PathHelper::SaveData(std::string_view relativePath, std::string_view bytes) {
  // With folders A and B and the file only in B, B is tried first, then A, then B once more.
  if (const auto existing = GetPersistentFile(relativePath))
    if (WriteInto(*existing, bytes)) return true;
  for (const fs::path& dir : Candidates())
    if (WriteInto(dir / relativePath, bytes)) return true;
  LogWarning("couldn't save data to any persistent data path");
  return false;
}

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshKept = [] {
  KeepInitialValues(Candidates());
  return true;
}();
}  // namespace

}  // namespace sixfold
