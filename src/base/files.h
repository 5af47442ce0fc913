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

// How far an atomic write has gone when it returns.
enum class Durability {
  // Synced to the disk before it takes the target's name: a power cut too leaves the old content or the new.
  Synced,
  // Renamed over the target once written, without waiting for the disk: a kill of the program leaves the old
  // content or the new, and the caller syncs it later (SyncFile) against a power cut.
  Written,
};

// Writes a temporary file beside the target and renames it over the target, so that a kill or a failure at
// any moment leaves the old content or the new one. The file is readable by its owner alone. Returns false,
// with a logged reason, when any step fails.
bool WriteFileAtomic(const fs::path& path, std::string_view content,
                     Durability durability = Durability::Synced);
// Syncs a file and then its folder to the disk. Returns false, with a logged reason, when the file's sync
// fails; a failed folder sync is only logged, as in an atomic write.
bool SyncFile(const fs::path& path);

// For tests: answers true for a step that should fail. It may be asked from any thread.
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
