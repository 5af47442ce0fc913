// The one persistent way to advertising: it fixes for the run which network serves each kind of ad, keeps the
// four stored ad switches, and turns the ad events of the bus into the server's ad log.
#pragma once

#include <memory>
#include <optional>

#include "ads/ad_events.h"
#include "ads/ads_settings.h"
#include "engine/game_object.h"
#include "net/client/net_event.h"

namespace sixfold {

class BaseRewardAd;
class BaseInterstitialAd;
class CustomAdColonyAd;
class CustomBannerAd;
class CustomFbNativeAd;

class AdsManager : public Component, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(AdsManager)
  AdsManager();
  ~AdsManager() override;

  void Init();
  // The manager while it lives; none before it is made and once the process has destroyed it, when screens
  // that end later still ask.
  static AdsManager* Live() { return s_live; }
  BaseRewardAd* RewardAd() const { return m_rewardAd.get(); }
  BaseInterstitialAd* InterstitialAd() const { return m_interstitialAd; }
  CustomAdColonyAd* AdColonyAd() const { return m_adColonyAd.get(); }
  CustomBannerAd* BannerAd() const { return m_bannerAd.get(); }
  CustomFbNativeAd* FbNativeAd() const { return m_fbNativeAd.get(); }
  AdsSettingsValues& Settings() { return m_settings; }

  bool BannerAdEnabled();
  void SetBannerAdEnabled(bool on);
  bool InterstitialAdEnabled();
  void SetInterstitialAdEnabled(bool on);
  bool AdmobNativeAdEnabled();
  void SetAdmobNativeAdEnabled(bool on);
  bool FacebookNativeAdEnabled();
  void SetFacebookNativeAdEnabled(bool on);
  void SetInterstitial();

  Task ProcessLoadFacebookAdSettings();
  void Event(int32_t, MSG_paser*) override {}  // the ad log's replies are not read

  void OnShowAd(const sixfold::OnShowAd& e);
  void OnRewardAd(const sixfold::OnRewardAd& e);
  void OnClickAd(const sixfold::OnClickAd& e);

  void OnEnable() override;
  void OnDisable() override;
  void OnPause() override;
  void OnResume() override;

 private:
  static inline AdsManager* s_live = nullptr;
  bool ReadSwitch(std::optional<bool>& cache, const char* key);
  void WriteSwitch(std::optional<bool>& cache, const char* key, bool on);

  AdsSettingsValues m_settings;
  std::unique_ptr<BaseRewardAd> m_rewardAd;
  std::unique_ptr<BaseInterstitialAd> m_emptyInterstitialAd, m_targetInterstitialAd;
  BaseInterstitialAd* m_interstitialAd = nullptr;
  std::unique_ptr<CustomAdColonyAd> m_adColonyAd;
  std::unique_ptr<CustomBannerAd> m_bannerAd;
  std::unique_ptr<CustomFbNativeAd> m_fbNativeAd;
  std::optional<bool> _bannerAdEnabled, _interstitialAdEnabled, _admobNativeAdEnabled,
      _facebookNativeAdEnabled;
};

// Sets the locator's hooks for the ads manager, and the hooks through which the floors below reach the ads.
void InstallAds();
// The templates of the ads layer's popups.
void RegisterAdsTemplates();

}  // namespace sixfold
