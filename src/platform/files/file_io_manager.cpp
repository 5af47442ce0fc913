/*
 * Reads and writes game data texts by building a relative path from name and extension and looking
 * it up in the data folders or the asset folder. Writes go to the data folders alone, and as reads
 * try those first, a written file stands in for the built-in one from then on.
 */
#include "platform/files/file_io_manager.h"

#include "base/log.h"
#include "platform/files/path_helper.h"

namespace sixfold {
namespace {
constexpr std::string_view kContentsPath = "GameData/";  // GlobalDefine::ContentsPath, one floor up

// The extension brings its own dot: "Chapter" and ".json" give "GameData/Chapter.json".
std::string RelativePath(std::string_view path, std::string_view ext) {
  return std::string(kContentsPath) + std::string(path) + std::string(ext);
}

std::string DropByteOrderMark(std::string text) {
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  return text;
}
}  // namespace

std::optional<std::string> FileIOManager::ReadPersistentTextFile(std::string_view path, std::string_view ext,
                                                                 fs::path* found) {
  const auto file = PathHelper::GetPersistentFile(RelativePath(path, ext));
  if (!file) return std::nullopt;
  // Filled before the read, so a caller can name the file even when it cannot be read.
  if (found) *found = *file;
  auto text = ReadFile(*file);
  if (!text) {
    LogError("ReadTextFile Failed: {} cannot be read", file->string());
    return std::nullopt;
  }
  return DropByteOrderMark(std::move(*text));
}

std::optional<std::string> FileIOManager::ReadBuiltInTextFile(std::string_view path, std::string_view ext,
                                                              fs::path* found) {
  const fs::path file = AssetFolder() / RelativePath(path, ext);
  if (found) *found = file;
  auto text = ReadFile(file);
  if (!text) return std::nullopt;
  return DropByteOrderMark(std::move(*text));
}

std::optional<std::string> FileIOManager::ReadTextFile(std::string_view path, std::string_view ext) {
  // A copy that is there but cannot be read also ends up at the built-in file, after its error was
  // logged.
  if (auto text = ReadPersistentTextFile(path, ext)) return text;
  return ReadBuiltInTextFile(path, ext);
}

bool FileIOManager::WriteTextFile(std::string_view path, std::string_view ext, std::string_view text) {
  return PathHelper::SaveData(RelativePath(path, ext), text);
}

}  // namespace sixfold
