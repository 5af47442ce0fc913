#include "base/settings_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "base/fresh_state.h"
#include "base/log.h"
#include "base/text.h"

namespace sixfold {
namespace {
SettingsStore* g_current = nullptr;
constexpr const char* kFileName = "settings.json";
// The copy before the last save: what a damaged file falls back to.
constexpr const char* kPreviousName = "settings.previous.json";

// The values of a settings file, or none when it is missing or damaged.
std::optional<std::map<std::string, std::string, std::less<>>> ReadValues(const fs::path& file) {
  const auto text = ReadFile(file);
  if (!text) return std::nullopt;
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  std::map<std::string, std::string, std::less<>> values;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_string()) return std::nullopt;
    values[key] = value.get<std::string>();
  }
  return values;
}
}  // namespace

// Syncs the saved file to the disk on a thread of its own, once for however many saves were asked for while
// it synced the last one.
class SettingsStore::Syncer {
 public:
  explicit Syncer(fs::path file) : m_file(std::move(file)), m_thread([this] { Run(); }) {}
  ~Syncer() {
    {
      const std::lock_guard lock(m_mutex);
      m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();  // the asked sync is done first
  }
  void Ask() {
    {
      const std::lock_guard lock(m_mutex);
      m_asked = true;
    }
    m_wake.notify_all();
  }
  // Whether a sync failed since the last call.
  bool TakeFailure() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_failed, false);
  }
  bool Wait() {
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return !m_asked && !m_syncing; });
    return !m_failed;
  }

 private:
  void Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
      m_wake.wait(lock, [this] { return m_asked || m_stopping; });
      if (!m_asked) return;
      m_asked = false, m_syncing = true;
      lock.unlock();
      const bool synced = SyncFile(m_file);
      lock.lock();
      m_syncing = false;
      if (!synced) m_failed = true;
      m_done.notify_all();
    }
  }
  const fs::path m_file;
  std::mutex m_mutex;
  std::condition_variable m_wake, m_done;
  bool m_asked = false, m_syncing = false, m_failed = false, m_stopping = false;
  std::thread m_thread;
};

SettingsStore::SettingsStore() = default;

std::unique_ptr<SettingsStore> SettingsStore::Open(const fs::path& folder, std::string* error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder)) {
    *error = "The data folder " + folder.string() + " cannot be created.";
    return nullptr;
  }
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
  const int fd = ::open((folder / ".lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) {
    *error = "The data folder " + folder.string() + " is not writable.";
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    *error = "Another game is already using the data folder " + folder.string() + ".";
    return nullptr;
  }
  std::unique_ptr<SettingsStore> store(new SettingsStore());
  store->m_folder = folder;
  store->m_file = folder / kFileName;
  store->m_lock_fd = fd;
  store->m_syncer = std::make_unique<Syncer>(store->m_file);
  if (auto values = ReadValues(store->m_file)) {
    store->m_values = std::move(*values);
  } else if (fs::exists(store->m_file)) {
    // A file damaged from outside is kept aside; the copy before the last save stands in for it.
    const auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
    const fs::path aside = folder / fmt::format("settings.damaged-{}.json", stamp);
    fs::rename(store->m_file, aside, ec);
    if (auto previous = ReadValues(folder / kPreviousName)) {
      store->m_values = std::move(*previous);
      store->m_dirty = true;
      LogError(
          "the stored settings could not be read; kept as {} and restored from the copy before the last save",
          aside.filename().string());
    } else {
      LogError("the stored settings could not be read; kept as {} and started afresh",
               aside.filename().string());
    }
  }
  return store;
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
  return std::unique_ptr<SettingsStore>(new SettingsStore());
}

namespace {
// The store in use while none is set: in memory, and emptied by a fresh start.
std::unique_ptr<SettingsStore>& Fallback() {
  static std::unique_ptr<SettingsStore> fallback = [] {
    OnFreshState(FreshOrder::Services, [] {
      g_current = nullptr;
      Fallback() = SettingsStore::InMemory();
    });
    return SettingsStore::InMemory();
  }();
  return fallback;
}
[[maybe_unused]] const bool kFresh = (Fallback(), true);
}  // namespace

SettingsStore& SettingsStore::Current() { return g_current ? *g_current : *Fallback(); }
void SettingsStore::SetCurrent(SettingsStore* store) { g_current = store; }

SettingsStore::~SettingsStore() {
  if (g_current == this) g_current = nullptr;
  m_syncer.reset();
  if (m_lock_fd >= 0) ::close(m_lock_fd);
}

bool SettingsStore::Has(std::string_view key) const { return m_values.find(key) != m_values.end(); }

std::optional<std::string> SettingsStore::Get(std::string_view key) const {
  const auto it = m_values.find(key);
  if (it == m_values.end()) return std::nullopt;
  return it->second;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto it = m_values.find(key);
  return it == m_values.end() ? std::string(fallback) : it->second;
}

int32_t SettingsStore::GetInt(std::string_view key, int32_t fallback) const {
  const auto it = m_values.find(key);
  if (it == m_values.end()) return fallback;
  return ParseInt(it->second).value_or(fallback);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  const auto it = m_values.find(key);
  if (it == m_values.end()) return fallback;
  return ParseFloat(it->second).value_or(fallback);
}

void SettingsStore::Set(std::string_view key, std::string_view value) {
  auto it = m_values.find(key);
  if (it != m_values.end() && it->second == value) return;
  if (it == m_values.end()) it = m_values.emplace(std::string(key), std::string()).first;
  it->second = value;
  m_dirty = true;
}
void SettingsStore::SetInt(std::string_view key, int32_t value) { Set(key, std::to_string(value)); }
void SettingsStore::SetFloat(std::string_view key, float value) { Set(key, fmt::format("{}", value)); }

void SettingsStore::Delete(std::string_view key) {
  const auto it = m_values.find(key);
  if (it == m_values.end()) return;
  m_values.erase(it);
  m_dirty = true;
}

void SettingsStore::DeleteAll() {
  if (m_values.empty()) return;
  m_values.clear();
  m_dirty = true;
}

std::vector<std::string> SettingsStore::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : m_values) keys.push_back(key);
  return keys;
}

std::string SettingsStore::Serialize() const {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : m_values) json[key] = value;
  return json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool SettingsStore::Flush(bool includeLazy) {
  // A save the disk refused to sync may not outlast a power cut: it is written again.
  const bool unsynced = m_syncer && m_syncer->TakeFailure();
  if (unsynced) m_dirty = true;
  if (!m_dirty && !(includeLazy && m_lazy_dirty)) return true;
  if (m_file.empty()) {
    m_dirty = m_lazy_dirty = false;
    return true;
  }
  // The file before this save stays as the previous copy: a second name for it, put in place atomically, so
  // that at every moment both names hold a whole file.
  std::error_code ec;
  const fs::path previous = m_folder / kPreviousName, linking = m_folder / ".previous.link";
  fs::remove(linking, ec);
  if (fs::exists(m_file, ec)) {
    fs::create_hard_link(m_file, linking, ec);
    if (!ec) fs::rename(linking, previous, ec);
  }
  if (!WriteFileAtomic(m_file, Serialize(), Durability::Written)) return false;
  m_syncer->Ask();
  m_lazy_dirty = false;
  m_dirty = unsynced;
  return !unsynced;
}

bool SettingsStore::WaitForDisk() { return !m_syncer || m_syncer->Wait(); }

}  // namespace sixfold
