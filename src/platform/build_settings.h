// The build record: the publisher edition, the app's identities and versions, the game-server address and
// check constant, the store and web links and the analytics keys, with the switches derived from the edition.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device.h"
#include "engine/game_object.h"

namespace sixfold {

enum class PublisherType : int32_t {
  Plessimar = 0,
  Ostrevel = 1,
  Ostrevelonstore = 2,
  Quorvane = 3,
  Fendrik = 4,
  Yarrowin = 5,
  Tulvex = 6,
  Brevant = 7,
  Brevantmolpay = 8,
};

struct LocalizeAppName {
  std::string AndroidKey, IosKey, AppName;
};

struct BuildSettings {
  sixfold::PublisherType PublisherType = sixfold::PublisherType::Plessimar;
  LocalizeAppName DefaultLocalizedAppName;
  std::vector<LocalizeAppName> LocalizedAppNames;
  std::string CompanyName, ProductName, AndroidBundleId, IosBundleId;
  // Signing configuration of the build: never read, shown or sent by the program.
  std::string KeyStoreName, KeyStorePass, KeyAliasName, KeyAliasPass;
  std::string AndroidAppVersion;
  int32_t AndroidBundleVersionCode = 0;
  std::string IosAppVersion, IosBuildNumber, AppleId, FacebookAppId, PatchUrl_OneStore, OneStoreAppId,
      ShareLink;
  int32_t ApkVersion_GOOGLE = 0, ApkVersion_APPLE = 0;
  std::string ServerUrl_TEST, ServerUrl_LIVE;
  int32_t ServerPort = 0, ServerChunk = 0;
  std::string LinkUrl_OUR_COMPANY, LinkUrl_SUPPORT_MAIL, LinkUrl_KO_TERMS_OF_USE, LinkUrl_EN_TERMS_OF_USE;
  std::string LinkUrl_KO_PRIVACY, LinkUrl_EN_PRIVACY, LinkUrl_Media_FACEBOOK, LinkUrl_Media_YOUTUBE;
  std::string FlurryAndroid, FlurryIOS;
  // The e-mail subscription: the host of the verification page, the logo in the mail, the consent text.
  std::string LinkUrl_EMAIL_VERIFY_HOST, LinkUrl_EMAIL_LOGO, LinkUrl_MARKETING_CONSENT;

  // --- derived on each read
  std::string UrlEncodedProductName() const;
  std::string PatchUrl_GOOGLE() const;
  std::string PatchUrl_APPLE() const;
  const std::string& FlurryKey() const { return FlurryAndroid; }
  bool IsBrevantFamily() const;
  bool IsAdColonyOnly() const { return IsBrevantFamily(); }
  bool IsBannerEnabled() const { return true; }
  bool IsAdmobNativeEnabled() const { return true; }
  bool IsAdmobBannerEnabled() const { return !IsBrevantFamily(); }
  bool IsAdmobEnabled() const { return !IsBrevantFamily(); }
  bool IsAppsFlyerEnabled() const { return IsBrevantFamily(); }
  bool IsFirebaseEnabled() const { return !IsBrevantFamily(); }
  bool IsPlinthar() const { return AndroidBundleId.find(".plinthar") != std::string::npos; }
  // Test in a test build, whatever the edition.
  static BuildType Build() { return DeviceFacts::buildType; }
};

// Text forms of an edition; nothing in the game needs them but the option that names the edition.
struct PublisherTypeExtension {
  static std::string GetDefineString(PublisherType type);
  static std::string GetTypeString(PublisherType type);
  static std::string GetTypeString(std::string_view text);
  static std::string GetNameString(PublisherType type);
  static std::string GetNameString(std::string_view text);
  // The edition whose name equals the text once its first character is upper-cased; throws for any other.
  static PublisherType GetType(std::string_view text);
};

// Shows or hides its object by the running edition, once, when the object is created.
class PublisherActiveState : public Component {
 public:
  std::vector<PublisherType> Types;
  bool IsActive = true;
  bool InvertTypeCheck = false;
  void Awake() override;
  // The visibility to apply for an edition, or none to leave the object as it is.
  static int Decide(PublisherType running, const std::vector<PublisherType>& types, bool isActive,
                    bool invert);
};

}  // namespace sixfold
