/*
 * Derives links and text forms from the build record and shows or hides objects by edition. The
 * name table links the numeric edition and its text in both directions, and the other text forms
 * are made from those names. PublisherActiveState leaves the choice to a static function without
 * side effects, then applies the result once in Awake.
 */
#include "platform/build_settings.h"

#include <array>
#include <cctype>
#include <stdexcept>

#include "base/text.h"
#include "platform/g.h"

namespace sixfold {
namespace {

// The position in this table is the number of the edition, used for lookup by GetNameString and as
// the result by GetType. The order must match the PublisherType values.
constexpr std::array<std::string_view, 9> kNames = {"Plessimar", "Ostrevel", "Ostrevelonstore",
                                                    "Quorvane",  "Fendrik",  "Yarrowin",
                                                    "Tulvex",    "Brevant",  "Brevantmolpay"};

std::string UrlEscape(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // The bytes are read as unsigned because the high half indexes kHex; a negative char would index
  // outside it. A space, 0x20, becomes "%20".
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += char(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

std::string BuildSettings::UrlEncodedProductName() const { return UrlEscape(ProductName); }

std::string BuildSettings::PatchUrl_GOOGLE() const {
  // A store link set in the record takes precedence over the one built from the bundle id.
  if (!PatchUrl_OneStore.empty()) return PatchUrl_OneStore;
  return "https://play.google.com/store/apps/details?id=" + AndroidBundleId;
}

std::string BuildSettings::PatchUrl_APPLE() const { return "itms-apps://itunes.apple.com/app/id" + AppleId; }

bool BuildSettings::IsBrevantFamily() const {
  return PublisherType == sixfold::PublisherType::Brevant ||
         PublisherType == sixfold::PublisherType::Brevantmolpay;
}

std::string PublisherTypeExtension::GetNameString(PublisherType type) {
  // A negative value becomes a huge index in this cast, so it too falls through to the plain
  // number.
  const auto index = size_t(type);
  return index < kNames.size() ? std::string(kNames[index]) : std::to_string(int32_t(type));
}

std::string PublisherTypeExtension::GetDefineString(PublisherType type) {
  std::string name = GetNameString(type);
  for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

std::string PublisherTypeExtension::GetTypeString(PublisherType type) { return ToLower(GetNameString(type)); }
std::string PublisherTypeExtension::GetTypeString(std::string_view text) { return ToLower(text); }

std::string PublisherTypeExtension::GetNameString(std::string_view text) {
  std::string name(text);
  if (!name.empty()) name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

PublisherType PublisherTypeExtension::GetType(std::string_view text) {
  // Only the first character is adapted: "brevant" gives edition 7, while "BREVANT" matches no
  // name and throws.
  const std::string name = GetNameString(text);
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return PublisherType(i);
  throw std::invalid_argument("no edition is named \"" + std::string(text) + "\"");
}

int PublisherActiveState::Decide(PublisherType running, const std::vector<PublisherType>& types,
                                 bool isActive, bool invert) {
  bool found = false;
  for (const PublisherType t : types) found = found || t == running;
  // Returns 1 to show, 0 to hide and -1 to leave the object alone. With Types {Brevant}, IsActive
  // true and the check inverted, edition Tulvex is not found, false differs from true, and the
  // result is 1; Brevant itself gets -1.
  if (found != invert) return isActive ? 1 : 0;
  return -1;
}

void PublisherActiveState::Awake() {
  const int visible = Decide(G::BuildSettings()->PublisherType, Types, IsActive, InvertTypeCheck);
  if (visible >= 0) gameObject()->SetActive(visible == 1);
}

}  // namespace sixfold
