// The ads settings record's fields, read from the JSON text that start-up loads; the native-ad timing may be
// replaced at run time from the server's switches.
#pragma once

#include <cstdint>
#include <string>

namespace sixfold {

enum class BannerAdPositionType : int32_t { Default = 0, Top = 1, Bottom = 2 };

struct AdsSettingsValues {
  BannerAdPositionType BannerAdPositionType = BannerAdPositionType::Default;
  std::string AndroidAdmobAppId, IosAdmobAppId;
  std::string AndroidAdmobBannerAdId, IosAdmobBannerAdId;
  std::string AndroidAdmobInterstitialsAdId, IosAdmobInterstitialsAdId;
  std::string AndroidAdmobRewardAdId, IosAdmobRewardAdId;
  std::string AndroidAdmobNativeAdId, IosAdmobNativeAdId;
  float AdmobNativeAdRefreshInterval = 30, AdmobNativeAdFailRefreshInterval = 10;
  std::string AndroidFacebookNativeAdPlacementId, IosFacebookNativeAdPlacementId;
  float FacebookNativeAdRefreshInterval = 30, FacebookNativeAdFailRefreshInterval = 10;
  int32_t FacebookNativeAdCacheCount = 5;
  float FacebookNativeAdMaximumRefreshInterval = 300;
  std::string AppsFlyerDevKey, AppsFlyerApiKey;
  std::string AndroidAdColonyAppId, IosAdColonyAppId;
  std::string AndroidAdColonyInterstitialId, IosAdColonyInterstitialId;
  std::string AndroidAdColonyRewardId, IosAdColonyRewardId;

  // Missing fields keep their defaults; text that is not a JSON object gives all defaults.
  static AdsSettingsValues FromJson(const std::string& text);
};

// "facebook_ad" of the switch JSON: "<refresh seconds>:<cache count>". Answers false, changing nothing, when
// the value does not have that form.
bool ApplyNativeAdTiming(const std::string& value, AdsSettingsValues& settings);

}  // namespace sixfold
