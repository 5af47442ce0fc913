/*
 * Turns the bytes of a settings resource into typed records, or throws with a message that says
 * where the data went wrong. ReadSettingsResource supplies the bytes, Parse makes a JSON object of
 * them, and a Reader then copies field after field into the plain structs. Nested objects and list
 * entries get Readers of their own, all of them views into the one parsed document. The
 * advertising record skips the field reading and is passed on as JSON text.
 */
#include "platform/settings_records.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "base/files.h"

namespace sixfold {
namespace {

using nlohmann::json;

// The resources are CBOR: a compact binary form of the readable records in the repository.
json Parse(std::string_view bytes, const char* record) {
  json value;
  try {
    // from_cbor is strict by default, so bytes left over after the first value are an error, as is
    // a truncated record.
    value = json::from_cbor(bytes.begin(), bytes.end());
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string(record) + ": not a settings record (" + e.what() + ")");
  }
  // A lone number or array is valid CBOR too, but Field looks up names and needs an object.
  if (!value.is_object()) throw std::runtime_error(std::string(record) + ": not a settings record");
  return value;
}

// Gives checked access to the fields of one JSON object and carries the path to it for error
// messages. It refers to the object without owning it, so the parsed document must outlive the
// Reader and those made from it.
class Reader {
 public:
  Reader(const json& value, std::string where) : m_value(value), m_where(std::move(where)) {}

  const json& Field(const char* name, json::value_t kind) const {
    const auto it = m_value.find(name);
    if (it == m_value.end()) throw std::runtime_error(m_where + " lacks the field " + name);
    // The library keeps signed and unsigned integers as different kinds, and a CBOR value such as
    // 443 arrives as unsigned. is_number_integer accepts both, so a positive number passes where
    // number_integer is asked for; a fraction does not.
    const bool numberOk = kind == json::value_t::number_integer && it->is_number_integer();
    if (it->type() != kind && !numberOk)
      throw std::runtime_error(m_where + "." + name + " has the wrong kind");
    return *it;
  }
  void Text(const char* name, std::string& out) const {
    out = Field(name, json::value_t::string).get<std::string>();
  }
  void Int(const char* name, int32_t& out) const {
    const int64_t v = Field(name, json::value_t::number_integer).get<int64_t>();
    // Read as 64 bits first, so that a value such as 3000000000 is reported here instead of being
    // cut down by the cast below.
    if (v < INT32_MIN || v > INT32_MAX) throw std::runtime_error(m_where + "." + name + " is out of range");
    out = int32_t(v);
  }
  // Replaces the contents of out with one element per array entry, filled by the function passed
  // in. An empty array gives an empty vector, while a missing one throws in Field.
  template <typename T, typename F>
  void List(const char* name, std::vector<T>& out, F each) const {
    const json& list = Field(name, json::value_t::array);
    out.clear();
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i].is_object()) throw std::runtime_error(m_where + "." + name + " holds a non-record");
      out.emplace_back();
      // The index goes into the path: a third product without a Key is reported as
      // "GameSettings.InAppProducts[2] lacks the field Key". The element is filled in place, so
      // the function must not add to the same vector, which could move the element away.
      each(Reader(list[i], m_where + "." + name + "[" + std::to_string(i) + "]"), out.back());
    }
  }
  // The result points into the parsed document and not to this Reader, so a temporary Reader can
  // be passed straight on, as DecodeBuildSettings does.
  Reader Sub(const char* name) const {
    return Reader(Field(name, json::value_t::object), m_where + "." + name);
  }

 private:
  const json& m_value;
  std::string m_where;
};

// Serves both the single default name and the entries of LocalizedAppNames, which therefore need
// the same three fields.
void ReadAppName(const Reader& r, LocalizeAppName& n) {
  r.Text("AndroidKey", n.AndroidKey);
  r.Text("IosKey", n.IosKey);
  r.Text("AppName", n.AppName);
}

}  // namespace

BuildSettings DecodeBuildSettings(std::string_view bytes) {
  // Has to stay a named local for the whole function, because the Reader below only refers to it.
  const json value = Parse(bytes, "BuildSettings");
  const Reader r(value, "BuildSettings");
  BuildSettings s;
  int32_t edition = 0;
  r.Int("PublisherType", edition);
  // Checked while it is still a plain integer, so that no value outside the enum's range reaches
  // the field. Brevantmolpay serves as the upper bound: an enumerator added after it is rejected
  // until this line changes.
  if (edition < 0 || edition > int32_t(PublisherType::Brevantmolpay))
    throw std::runtime_error("BuildSettings.PublisherType names no edition");
  s.PublisherType = PublisherType(edition);
  ReadAppName(r.Sub("DefaultLocalizedAppName"), s.DefaultLocalizedAppName);
  r.List("LocalizedAppNames", s.LocalizedAppNames, ReadAppName);
  r.Text("CompanyName", s.CompanyName);
  r.Text("ProductName", s.ProductName);
  r.Text("AndroidBundleId", s.AndroidBundleId);
  r.Text("IosBundleId", s.IosBundleId);
  r.Text("KeyStoreName", s.KeyStoreName);
  r.Text("KeyStorePass", s.KeyStorePass);
  r.Text("KeyAliasName", s.KeyAliasName);
  r.Text("KeyAliasPass", s.KeyAliasPass);
  r.Text("AndroidAppVersion", s.AndroidAppVersion);
  r.Int("AndroidBundleVersionCode", s.AndroidBundleVersionCode);
  r.Text("IosAppVersion", s.IosAppVersion);
  r.Text("IosBuildNumber", s.IosBuildNumber);
  r.Text("AppleId", s.AppleId);
  r.Text("FacebookAppId", s.FacebookAppId);
  r.Text("PatchUrl_OneStore", s.PatchUrl_OneStore);
  r.Text("OneStoreAppId", s.OneStoreAppId);
  r.Text("ShareLink", s.ShareLink);
  r.Int("ApkVersion_GOOGLE", s.ApkVersion_GOOGLE);
  r.Int("ApkVersion_APPLE", s.ApkVersion_APPLE);
  r.Text("ServerUrl_TEST", s.ServerUrl_TEST);
  r.Text("ServerUrl_LIVE", s.ServerUrl_LIVE);
  r.Int("ServerPort", s.ServerPort);
  r.Int("ServerChunk", s.ServerChunk);
  r.Text("LinkUrl_OUR_COMPANY", s.LinkUrl_OUR_COMPANY);
  r.Text("LinkUrl_SUPPORT_MAIL", s.LinkUrl_SUPPORT_MAIL);
  r.Text("LinkUrl_KO_TERMS_OF_USE", s.LinkUrl_KO_TERMS_OF_USE);
  r.Text("LinkUrl_EN_TERMS_OF_USE", s.LinkUrl_EN_TERMS_OF_USE);
  r.Text("LinkUrl_KO_PRIVACY", s.LinkUrl_KO_PRIVACY);
  r.Text("LinkUrl_EN_PRIVACY", s.LinkUrl_EN_PRIVACY);
  r.Text("LinkUrl_Media_FACEBOOK", s.LinkUrl_Media_FACEBOOK);
  r.Text("LinkUrl_Media_YOUTUBE", s.LinkUrl_Media_YOUTUBE);
  r.Text("FlurryAndroid", s.FlurryAndroid);
  r.Text("FlurryIOS", s.FlurryIOS);
  r.Text("LinkUrl_EMAIL_VERIFY_HOST", s.LinkUrl_EMAIL_VERIFY_HOST);
  r.Text("LinkUrl_EMAIL_LOGO", s.LinkUrl_EMAIL_LOGO);
  r.Text("LinkUrl_MARKETING_CONSENT", s.LinkUrl_MARKETING_CONSENT);
  return s;
}

GameSettings DecodeGameSettings(std::string_view bytes) {
  const json value = Parse(bytes, "GameSettings");
  const Reader r(value, "GameSettings");
  GameSettings s;
  r.List("Achievements", s.Achievements, [](const Reader& e, AchievementTemplate& a) {
    e.Text("Key", a.Key);
    e.Text("GoogleId", a.GoogleId);
    e.Text("GameCenterId", a.GameCenterId);
    e.Int("StepCount", a.StepCount);
  });
  r.List("Leaderboards", s.Leaderboards, [](const Reader& e, LeaderboardTemplate& l) {
    e.Text("Key", l.Key);
    e.Text("GoogleId", l.GoogleId);
    e.Text("GameCenterId", l.GameCenterId);
  });
  r.Text("OAuthKey", s.OAuthKey);
  r.Text("Base64EncodedPublicKey", s.Base64EncodedPublicKey);
  r.Text("MolPaySecretKey", s.MolPaySecretKey);
  r.Text("MolPayApplicationCode", s.MolPayApplicationCode);
  r.List("InAppProducts", s.InAppProducts, [](const Reader& e, InAppProductTemplate& p) {
    e.Text("Name", p.Name);
    e.Text("Key", p.Key);
    e.Text("GoogleSku", p.GoogleSku);
    e.Text("AppleSku", p.AppleSku);
    e.Int("PriceKrw", p.PriceKrw);
    // Counted in hundredths: the billing store divides it by 100, so 499 stands for 4.99.
    e.Int("PriceUsd", p.PriceUsd);
    e.Text("Description", p.Description);
    // Read into an integer first and checked against 0 to 2 before the cast, as with the edition
    // in DecodeBuildSettings.
    int32_t type = 0;
    e.Int("Type", type);
    if (type < 0 || type > 2) throw std::runtime_error("GameSettings: a product has an unknown buy type");
    p.Type = ProductBuyType(type);
  });
  return s;
}

AdsSettings DecodeAdsSettings(std::string_view bytes) {
  // Only the outer shape is checked here, so a missing advertising field goes unnoticed at this
  // point.
  return AdsSettings{Parse(bytes, "AdsSettings").dump()};
}

std::string ReadSettingsResource(const std::string& path) {
  const fs::path file = FindAsset(path + ".data");
  auto bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error("the settings resource " + path + ".data is missing");
  // The explicit move is needed because *bytes is not itself a local variable; without it the
  // string would be copied.
  return std::move(*bytes);
}

}  // namespace sixfold
