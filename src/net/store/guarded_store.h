// The guarded stored settings: each key and value scrambled and bound to the device by a hash tag, so that a
// value edited by hand or copied from another device reads as the caller's default.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/hash.h"
#include "base/settings_store.h"

namespace sixfold {

// The game-server client (Net_ST) forwards SAVETEXT, LOADTEXT and ACCOUNT_Init here. The scramble only hides
// the text from a casual look; what keeps it private is that the settings file is its owner's alone.
class GuardedStore {
 public:
  GuardedStore(SettingsStore& store, std::string deviceId);
  ~GuardedStore();  // no longer current
  GuardedStore(const GuardedStore&) = delete;
  GuardedStore& operator=(const GuardedStore&) = delete;

  // The store the game uses; until the host sets one, a store over SettingsStore::Current() with an empty
  // device id.
  static GuardedStore& Current();
  static void SetCurrent(GuardedStore* store);

  void SaveText(std::string_view key, std::string_view value);
  std::string LoadText(std::string_view key, std::string_view fallback) const;
  // Whether an entry is stored under the key, readable or not.
  bool Has(std::string_view key) const { return m_store.Get(ScrambleText(key)).has_value(); }
  // Adds a stored (scrambled) key to the key list "__PLINTHAR_SAVE_KEY".
  void SaveTextKeys(const std::string& storedKey);
  // Deletes every listed setting but the consent flag and the two banner settings, which are written back.
  void AccountInit();

  // An involution on UTF-16 code units: the same call scrambles and unscrambles. It keeps the length,
  // surrogates stay surrogates and "," stays ",", so keys never gain a separator.
  static std::string ScrambleText(std::string_view text);
  static int32_t GetHash(std::string_view text) { return StringHash(text); }

  static constexpr std::string_view kKeyListKey = "__PLINTHAR_SAVE_KEY";
  // Hears the key of an entry that is stored but cannot be decoded (it reads as the default); may stay unset.
  static inline std::function<void(std::string_view key)> onUnreadable;

 private:
  std::optional<std::string> LoadValid(std::string_view key) const;
  std::string Tag(std::string_view value) const;

  SettingsStore& m_store;
  std::string m_deviceId;
  // The key list as last read or written, so that saving a listed key costs no decoding.
  std::optional<std::set<std::string>> m_listed;
};

}  // namespace sixfold
