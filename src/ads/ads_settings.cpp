/*
 * Turns the JSON text of the ads settings into a struct of values, and applies a short timing text
 * over two of them. Reading is lenient field by field, so one bad entry does not cost the others.
 */
#include "ads/ads_settings.h"

#include <nlohmann/json.hpp>

#include "base/text.h"

namespace sixfold {
namespace {

template <typename T>
void Take(const nlohmann::ordered_json& j, const char* key, T& out) {
  const auto it = j.find(key);
  if (it == j.end()) return;
  if constexpr (std::is_same_v<T, std::string>) {
    // A value of the wrong JSON kind is treated like a missing key. Numbers convert to the field's
    // type, so 5.9 read into an integer gives 5.
    if (it->is_string()) out = it->template get<std::string>();
  } else {
    if (it->is_number()) out = it->template get<T>();
  }
}

}  // namespace

AdsSettingsValues AdsSettingsValues::FromJson(const std::string& text) {
  AdsSettingsValues v;
  const auto j = nlohmann::ordered_json::parse(text, nullptr, false);
  if (!j.is_object()) return v;
  int32_t position = 0;
  Take(j, "BannerAdPositionType", position);
  // The range is checked on the plain number before the cast: 2 becomes Bottom, while 3 leaves
  // Default. The word enum is needed because the member of the same name hides the type.
  if (position >= 0 && position <= 2)
    v.BannerAdPositionType = static_cast<enum BannerAdPositionType>(position);
// The member's name is also the JSON key, so renaming a member changes which key is read.
#define SIXFOLD_TAKE(field) Take(j, #field, v.field)
  SIXFOLD_TAKE(AndroidAdmobAppId), SIXFOLD_TAKE(IosAdmobAppId);
  SIXFOLD_TAKE(AndroidAdmobBannerAdId), SIXFOLD_TAKE(IosAdmobBannerAdId);
  SIXFOLD_TAKE(AndroidAdmobInterstitialsAdId), SIXFOLD_TAKE(IosAdmobInterstitialsAdId);
  SIXFOLD_TAKE(AndroidAdmobRewardAdId), SIXFOLD_TAKE(IosAdmobRewardAdId);
  SIXFOLD_TAKE(AndroidAdmobNativeAdId), SIXFOLD_TAKE(IosAdmobNativeAdId);
  SIXFOLD_TAKE(AdmobNativeAdRefreshInterval), SIXFOLD_TAKE(AdmobNativeAdFailRefreshInterval);
  SIXFOLD_TAKE(AndroidFacebookNativeAdPlacementId), SIXFOLD_TAKE(IosFacebookNativeAdPlacementId);
  SIXFOLD_TAKE(FacebookNativeAdRefreshInterval), SIXFOLD_TAKE(FacebookNativeAdFailRefreshInterval);
  SIXFOLD_TAKE(FacebookNativeAdCacheCount), SIXFOLD_TAKE(FacebookNativeAdMaximumRefreshInterval);
  SIXFOLD_TAKE(AppsFlyerDevKey), SIXFOLD_TAKE(AppsFlyerApiKey);
  SIXFOLD_TAKE(AndroidAdColonyAppId), SIXFOLD_TAKE(IosAdColonyAppId);
  SIXFOLD_TAKE(AndroidAdColonyInterstitialId), SIXFOLD_TAKE(IosAdColonyInterstitialId);
  SIXFOLD_TAKE(AndroidAdColonyRewardId), SIXFOLD_TAKE(IosAdColonyRewardId);
#undef SIXFOLD_TAKE
  return v;
}

bool ApplyNativeAdTiming(const std::string& value, AdsSettingsValues& settings) {
  const size_t colon = value.find(':');
  if (colon == std::string::npos) return false;
  const auto seconds = ParseFloat(std::string_view(value).substr(0, colon));
  const auto count = ParseInt(std::string_view(value).substr(colon + 1));
  // Both halves are parsed before either is stored, so a bad count cannot leave a new interval
  // behind. "45:3" sets 45 seconds and 3 ads.
  if (!seconds || !count) return false;
  settings.FacebookNativeAdRefreshInterval = *seconds;
  settings.FacebookNativeAdCacheCount = *count;
  return true;
}

}  // namespace sixfold
