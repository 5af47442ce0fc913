/*
 * Reads and saves whole files and finds the game's data folders. A save runs through a temporary
 * file step by step, and each step first asks Fails whether a test wants it to break; a failed
 * step ends in Report, whose false the caller passes on. FindAsset keeps the two data folders
 * after the first lookup, under a lock of their own. A fresh start clears both the kept folders
 * and the fault hook.
 */
#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <tuple>

#include "base/fresh_state.h"
#include "base/log.h"

namespace sixfold {
namespace {
std::mutex g_fault_mutex;
IoFaultHook g_fault;

// The hook runs with the mutex held, so it must not call SetIoFaultHook or anything here that asks
// for a step.
bool Fails(IoStep step) {
  const std::lock_guard lock(g_fault_mutex);
  if (g_fault && g_fault(step)) {
    // Gives the log a reason, and replaces an old EINTR that would make the write loop retry
    // instead of failing.
    errno = EIO;
    return true;
  }
  return false;
}

bool Report(const fs::path& path, const char* what) {
  LogError("could not save {}: {} failed ({})", path.string(), what, std::strerror(errno));
  return false;
}
}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  // An empty file gives an empty string, not nullopt: only out is marked as failed when nothing is
  // copied.
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(out).str();
}

namespace {
// Syncs the folder of a file, so that a rename within it reaches the disk: a failure weakens only the
// durability against a power cut, not the content, and is logged alone.
void SyncFolderOf(const fs::path& path) {
  // A bare file name has no parent path, so its folder is the current one.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const int dir = Fails(IoStep::SyncFolder) ? -1 : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) {
    LogWarning("could not sync the folder of {}", path.string());
    return;
  }
  ::fsync(dir);
  ::close(dir);
}
}  // namespace

bool WriteFileAtomic(const fs::path& path, std::string_view content, Durability durability) {
  // The temporary file is in the target's folder, so the rename stays within one file system. Its
  // name is fixed for each target, so two writes to the same path must not overlap.
  const fs::path temp = path.string() + ".new";
  const int fd =
      Fails(IoStep::Open) ? -1 : ::open(temp.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return Report(path, "open");
  size_t done = 0;
  // One write may take only part of the content: if 4096 of 10000 bytes go out, the next call
  // offers the other 5904. Empty content skips the loop and leaves an empty file.
  while (done < content.size()) {
    const ssize_t n = Fails(IoStep::Write) ? -1 : ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes counts as a failure too, since retrying it could loop for ever.
    if (n <= 0) {
      ::close(fd);
      ::unlink(temp.c_str());
      return Report(path, "write");
    }
    done += size_t(n);
  }
  // The sync must come before the rename, or after a power cut the target's name could stand for
  // content that never reached the disk.
  if (durability == Durability::Synced && (Fails(IoStep::Sync) || ::fsync(fd) != 0)) {
    ::close(fd);
    ::unlink(temp.c_str());
    return Report(path, "sync");
  }
  // close can report a write error that was held back, so the old file is replaced only after it
  // succeeds.
  if (Fails(IoStep::Close) || ::close(fd) != 0) {
    ::unlink(temp.c_str());
    return Report(path, "close");
  }
  if (Fails(IoStep::Rename) || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return Report(path, "rename");
  }
  if (durability == Durability::Synced) SyncFolderOf(path);
  return true;
}

bool SyncFile(const fs::path& path) {
  // A read-only descriptor is enough for fsync, and the content is left untouched.
  const int fd = Fails(IoStep::Sync) ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) {
    if (fd >= 0) ::close(fd);
    return Report(path, "sync");
  }
  ::close(fd);
  SyncFolderOf(path);
  return true;
}

void SetIoFaultHook(IoFaultHook hook) {
  const std::lock_guard lock(g_fault_mutex);
  g_fault = std::move(hook);
}

fs::path ProgramFolder() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  // If the link cannot be read, the current folder stands in.
  return ec ? fs::current_path() : self.parent_path();
}

fs::path AssetFolder() {
  if (const char* env = std::getenv("SIXFOLD_ASSETS"); env && *env) return fs::path(env);
  // A program in /opt/sixfold/bin looks in /opt/sixfold/assets.
  return ProgramFolder().parent_path() / "assets";
}

fs::path GeneratedFolder() {
  if (const char* env = std::getenv("SIXFOLD_GENERATED"); env && *env) return fs::path(env);
  return ProgramFolder().parent_path() / "generated";
}

namespace {
// The two folders as first asked for; a fresh start asks again (the environment may name others by then).
struct AssetFolders {
  std::mutex lock;
  std::optional<std::pair<fs::path, fs::path>> found;
};
AssetFolders& Folders() {
  // Never deleted, so the pointer held by the reset handler stays valid until the program ends.
  static AssetFolders* folders = [] {
    auto* made = new AssetFolders();
    OnFreshState(FreshOrder::Values, [made] {
      const std::lock_guard hold(made->lock);
      made->found.reset();
    });
    return made;
  }();
  return *folders;
}
[[maybe_unused]] const bool kFreshFolders = [] {
  Folders();
  OnFreshState(FreshOrder::Values, [] { SetIoFaultHook({}); });
  return true;
}();
}  // namespace

fs::path FindAsset(const fs::path& relative) {
  fs::path generated, assets;
  {
    AssetFolders& folders = Folders();
    const std::lock_guard hold(folders.lock);
    // The environment is read on the first lookup only, and again after a reset.
    if (!folders.found) folders.found.emplace(GeneratedFolder(), AssetFolder());
    std::tie(generated, assets) = *folders.found;
  }
  std::error_code ec;
  // Checked on each call and outside the lock. An error counts as absent, and the path below is
  // returned without a check that it exists.
  if (fs::path g = generated / relative; fs::exists(g, ec)) return g;
  return assets / relative;
}

}  // namespace sixfold
