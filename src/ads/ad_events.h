// The kinds of ad and the ad events of the event bus, from which the ads manager writes the server's ad log.
#pragma once

#include <string>

namespace sixfold {

enum class AdsType : int {
  Banner = 0,
  FacebookNative = 1,
  AdmobNativeAd = 2,
  AdmobInterstitial = 3,
  AdmobRewardVideo = 4,
  AdChoices = 5,
  AdColonyInterstitial = 6,
  AdColonyRewardVideo = 7,
};

struct OnShowAd {
  AdsType Type = AdsType::Banner;
  std::string Place;
  bool IsFilled = false;
};
struct OnRewardAd {
  AdsType Type = AdsType::Banner;
  std::string Place;
};
struct OnClickAd {
  AdsType Type = AdsType::Banner;
  std::string Place;
};
struct OnBannerAdStateChanged {};
struct OnInterstitialAdStateChanged {};
struct OnAdmobNativeAdStateChanged {};
struct OnFacebookNativeAdStateChanged {};

}  // namespace sixfold
