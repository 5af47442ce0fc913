// The plain stored settings: a key-to-text store kept in memory and written to one file atomically.
// One program at a time owns a data folder: the store locks it while open. A save is in place under the
// file's name when Flush returns, so that a kill loses nothing saved; it reaches the disk itself on a thread
// of the store's own, so that a slow disk never holds up the frame that saved.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"

namespace sixfold {

class SettingsStore {
 public:
  // Opens (or creates) the store of a data folder and locks the folder. On failure answers none and sets
  // error to one clear line. An unreadable file is set aside under another name, with a logged error, and
  // the copy kept before the last save stands in for it.
  static std::unique_ptr<SettingsStore> Open(const fs::path& folder, std::string* error);
  // A store that never touches the disk (tests, tools).
  static std::unique_ptr<SettingsStore> InMemory();

  // The store that the game's components use; set by the host at start-up.
  static SettingsStore& Current();
  static void SetCurrent(SettingsStore* store);

  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  bool Has(std::string_view key) const;
  std::optional<std::string> Get(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.f) const;
  void Set(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void Delete(std::string_view key);
  void DeleteAll();
  std::vector<std::string> Keys() const;

  // A value that changes every frame asks for a lazy save: it reaches the disk at the next Flush(true).
  void MarkLazy() { m_lazy_dirty = true; }
  bool Dirty() const { return m_dirty; }
  // Writes the file when something changed (lazy changes too when includeLazy), and when the disk refused
  // to sync the last save. Answers false when a write failed, or the last save's sync did; the content stays
  // in memory and is written again at the next flush.
  bool Flush(bool includeLazy = false);
  // Waits until the last save has reached the disk; false when syncing it failed.
  bool WaitForDisk();
  const fs::path& Folder() const { return m_folder; }

 private:
  class Syncer;
  SettingsStore();
  std::string Serialize() const;

  std::map<std::string, std::string, std::less<>> m_values;
  fs::path m_folder;
  fs::path m_file;
  int m_lock_fd = -1;
  bool m_dirty = false;
  bool m_lazy_dirty = false;
  std::unique_ptr<Syncer> m_syncer;
};

}  // namespace sixfold
