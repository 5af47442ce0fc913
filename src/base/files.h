// Files: whole reads, atomic whole writes, and a hook through which tests fail each I/O step in turn.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sixfold {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path);

// The steps of an atomic write, in order.
enum class IoStep { Open, Write, Sync, Close, Rename, SyncFolder };
inline constexpr int kIoStepCount = 6;

// Writes a temporary file beside the target, syncs it and renames it over the target, so that a kill or a
// failure at any moment leaves the old content or the new one. The file is readable by its owner alone.
// Returns false, with a logged reason, when any step fails.
bool WriteFileAtomic(const fs::path& path, std::string_view content);

// For tests: answers true for a step that should fail.
using IoFaultHook = std::function<bool(IoStep)>;
void SetIoFaultHook(IoFaultHook hook);

// The folder of the running program.
fs::path ProgramFolder();

// The game's read-only data files: $SIXFOLD_ASSETS when set, else the assets folder beside the program's
// folder.
fs::path AssetFolder();
// What the build made from the assets' sources: $SIXFOLD_GENERATED when set, else generated/ beside the
// program's folder.
fs::path GeneratedFolder();
// A data file by its path below the assets: the generated one when it exists, else the source.
fs::path FindAsset(const fs::path& relative);

}  // namespace sixfold
