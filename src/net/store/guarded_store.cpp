/*
 * Keeps text settings under scrambled keys, each value stored as Base64 of the scrambled
 * "tag,value" pair, where the tag hashes the device id together with the value. Saving also enters
 * the scrambled key in a list that is itself a guarded entry, and a reset walks that list to find
 * what to delete. Loading undoes the steps in reverse order and yields the caller's default as
 * soon as one of them fails. Callers reach the store through a current pointer, with a fallback
 * built on demand.
 */
#include "net/store/guarded_store.h"

#include <algorithm>

#include "base/fresh_state.h"
#include "base/log.h"
#include "base/text.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(GuardedStore::onUnreadable);
  return true;
}();
}  // namespace

namespace {
// Not owned: whoever sets a store keeps it alive, and its destructor clears this pointer if it is
// still the current one.
GuardedStore* g_current = nullptr;

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// A last group of one or two bytes is padded with "=": the single byte "M" (0x4D) becomes "TQ==".
std::string EncodeBase64(std::string_view bytes) {
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
    if (i + 1 < bytes.size()) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
    if (i + 2 < bytes.size()) n |= uint32_t(uint8_t(bytes[i + 2]));
    out += kBase64[(n >> 18) & 63];
    out += kBase64[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kBase64[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kBase64[n & 63] : '=';
  }
  return out;
}

// Bits collect in n and leave eight at a time; at most 12 are waiting at once, so older ones may
// shift out of the top. Bits left over at the end are dropped: "TQ==" carries 12, which give one
// byte and four spare.
std::optional<std::string> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  uint32_t n = 0;
  int bits = 0;
  size_t fill = 0;
  for (char c : text) {
    if (c == '=') {
      ++fill;
      continue;
    }
    if (fill > 0) return std::nullopt;  // "=" only at the end
    // The count of 64 leaves out the array's closing NUL, so a NUL in the text is refused like any
    // other foreign character.
    const char* at = std::char_traits<char>::find(kBase64, 64, c);
    if (!at) return std::nullopt;
    n = (n << 6) | uint32_t(at - kBase64);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += char((n >> bits) & 0xFF);
    }
  }
  if (fill > 2) return std::nullopt;
  return out;
}

// Printable ASCII is mirrored around the middle of its range, so "A" (0x41) and "]" (0x5D) swap.
// The partner of "," is "r", so both stay as they are; otherwise "r" would turn into a separator.
// Control characters stay too.
char16_t ScrambleUnit(char16_t u) {
  if (u >= 0x20 && u <= 0x7E) {
    const char16_t partner = char16_t(0x9E - u);
    return (u == u',' || partner == u',') ? u : partner;
  }
  if (u < 0x80) return u;
  return char16_t(u ^ 0x3F);  // only the low six bits change: a surrogate stays one of the same kind
}

// A point above 0xFFFF is split into two ten-bit halves: U+1F600 becomes D83D DE00.
std::u16string ToUtf16(std::u32string_view points) {
  std::u16string units;
  for (char32_t c : points) {
    if (c >= 0x10000) {
      c -= 0x10000;
      units += char16_t(0xD800 + (c >> 10));
      units += char16_t(0xDC00 + (c & 0x3FF));
    } else {
      units += char16_t(c);
    }
  }
  return units;
}

// Joins surrogate pairs again; a surrogate without its partner passes through as a point of its
// own.
std::u32string FromUtf16(std::u16string_view units) {
  std::u32string points;
  for (size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] < 0xE000) {
      points += char32_t(0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else {
      points += char32_t(u);
    }
  }
  return points;
}
}  // namespace

GuardedStore::GuardedStore(SettingsStore& store, std::string deviceId)
    : m_store(store), m_deviceId(std::move(deviceId)) {}

GuardedStore::~GuardedStore() {
  if (g_current == this) g_current = nullptr;
}

namespace {
std::unique_ptr<GuardedStore> g_fallback;
[[maybe_unused]] const bool kFresh = [] {
  OnFreshState(FreshOrder::Services, [] {
    g_current = nullptr;
    g_fallback.reset();
  });
  return true;
}();
}  // namespace

// A reference to the fallback holds only until a later call finds other settings current, since
// that call replaces the fallback and destroys the old one.
GuardedStore& GuardedStore::Current() {
  if (g_current) return *g_current;
  // Over whichever settings are current now: a fallback made over a store since gone would read freed memory.
  SettingsStore& settings = SettingsStore::Current();
  if (!g_fallback || &g_fallback->m_store != &settings)
    g_fallback = std::make_unique<GuardedStore>(settings, "");
  return *g_fallback;
}

void GuardedStore::SetCurrent(GuardedStore* store) { g_current = store; }

std::string GuardedStore::ScrambleText(std::string_view text) {
  std::u16string units = ToUtf16(DecodeUtf8(text));
  for (char16_t& u : units) u = ScrambleUnit(u);
  return EncodeUtf8(FromUtf16(units));
}

// The hash is written in decimal and so never contains a comma, which lets the first comma of a
// stored text mark the end of the tag.
std::string GuardedStore::Tag(std::string_view value) const {
  return std::to_string(GetHash(m_deviceId + std::string(value)));
}

void GuardedStore::SaveText(std::string_view key, std::string_view value) {
  const std::string storedKey = ScrambleText(key);
  // With a tag of 123, the value "5" becomes "123,5", scrambled "mlk,i", and is stored as
  // "bWxrLGk=".
  m_store.Set(storedKey, EncodeBase64(ScrambleText(Tag(value) + "," + std::string(value))));
  SaveTextKeys(storedKey);
}

// A missing entry and a wrong tag both give nothing silently; only an entry that cannot be decoded
// is reported to onUnreadable.
std::optional<std::string> GuardedStore::LoadValid(std::string_view key) const {
  const auto stored = m_store.Get(ScrambleText(key));
  if (!stored) return std::nullopt;
  const auto bytes = DecodeBase64(*stored);
  const std::string plain = bytes && IsValidUtf8(*bytes) ? ScrambleText(*bytes) : std::string();
  const size_t comma = plain.find(',');
  // Bad Base64 and invalid UTF-8 leave plain empty, so they end here together with a text that has
  // no tag.
  if (comma == std::string::npos) {
    if (onUnreadable) onUnreadable(key);
    return std::nullopt;
  }
  // Only the first comma separates, so the value may contain commas of its own.
  std::string value = plain.substr(comma + 1);
  if (plain.compare(0, comma, Tag(value)) != 0) return std::nullopt;
  return value;
}

std::string GuardedStore::LoadText(std::string_view key, std::string_view fallback) const {
  if (auto value = LoadValid(key)) return std::move(*value);
  return std::string(fallback);
}

void GuardedStore::SaveTextKeys(const std::string& storedKey) {
  if (storedKey.empty() || (m_listed && m_listed->count(storedKey))) return;
  std::vector<std::string> list = Split(LoadText(kKeyListKey, ""), ',');
  m_listed = std::set<std::string>(list.begin(), list.end());
  if (m_listed->count(storedKey)) return;
  list.push_back(storedKey);
  if (const auto empty = std::find(list.begin(), list.end(), ""); empty != list.end()) list.erase(empty);
  // Must come before the save below: SaveText calls back here with the list's own key, and
  // m_listed has to match the list being written. That nested call adds the list's key in turn,
  // and the next one finds it listed and stops.
  m_listed->insert(storedKey);
  SaveText(kKeyListKey, Join(list, ","));
}

// The kept settings are read before the deletion, because their keys are in the list as well.
void GuardedStore::AccountInit() {
  const auto policy = LoadValid("MAINMENU_POLICY");
  const std::string offList = LoadText("BIG_BANNER_OFFLIST", "");
  const std::string offTime = LoadText("BIG_BANNER_OFFTIME", "0");
  for (const std::string& storedKey : Split(LoadText(kKeyListKey, ""), ','))
    if (!storedKey.empty()) m_store.Delete(storedKey);
  m_store.Delete(ScrambleText(kKeyListKey));
  // Without this the saves below would take their keys for listed and write no new list, and the
  // next reset would miss them.
  m_listed.reset();
  LogInfo("the saved data of the account has been reset");
  // A consent flag that was never stored stays absent, whereas the banner settings are written
  // even when only their defaults were read.
  if (policy) SaveText("MAINMENU_POLICY", *policy);
  SaveText("BIG_BANNER_OFFLIST", offList);
  SaveText("BIG_BANNER_OFFTIME", offTime);
}

}  // namespace sixfold
