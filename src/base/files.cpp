#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "base/log.h"

namespace sixfold {
namespace {
IoFaultHook g_fault;

bool Fails(IoStep step) {
  if (g_fault && g_fault(step)) {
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
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(out).str();
}

bool WriteFileAtomic(const fs::path& path, std::string_view content) {
  const fs::path temp = path.string() + ".new";
  const int fd =
      Fails(IoStep::Open) ? -1 : ::open(temp.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return Report(path, "open");
  size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = Fails(IoStep::Write) ? -1 : ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      ::unlink(temp.c_str());
      return Report(path, "write");
    }
    done += size_t(n);
  }
  if (Fails(IoStep::Sync) || ::fsync(fd) != 0) {
    ::close(fd);
    ::unlink(temp.c_str());
    return Report(path, "sync");
  }
  if (Fails(IoStep::Close) || ::close(fd) != 0) {
    ::unlink(temp.c_str());
    return Report(path, "close");
  }
  if (Fails(IoStep::Rename) || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return Report(path, "rename");
  }
  // The rename is done: a failed folder sync only weakens durability against a power cut, not the content.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const int dir = Fails(IoStep::SyncFolder) ? -1 : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) {
    LogWarning("could not sync the folder of {}", path.string());
    return true;
  }
  ::fsync(dir);
  ::close(dir);
  return true;
}

void SetIoFaultHook(IoFaultHook hook) { g_fault = std::move(hook); }

fs::path ProgramFolder() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : self.parent_path();
}

fs::path AssetFolder() {
  if (const char* env = std::getenv("SIXFOLD_ASSETS"); env && *env) return fs::path(env);
  return ProgramFolder().parent_path() / "assets";
}

fs::path GeneratedFolder() {
  if (const char* env = std::getenv("SIXFOLD_GENERATED"); env && *env) return fs::path(env);
  return ProgramFolder().parent_path() / "generated";
}

fs::path FindAsset(const fs::path& relative) {
  static const fs::path generated = GeneratedFolder(), assets = AssetFolder();
  std::error_code ec;
  if (fs::path g = generated / relative; fs::exists(g, ec)) return g;
  return assets / relative;
}

}  // namespace sixfold
