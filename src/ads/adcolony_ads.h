// The second ad network's full-screen ads, for the editions it serves alone: each show request fetches its ad
// first, shows it and answers once.
#pragma once

#include <functional>
#include <string>

#include "ads/full_screen_ads.h"

namespace sixfold {

class CustomAdColonyAd {
 public:
  void Init();
  bool IsReady(const std::string&) const { return IsInitialized; }
  bool IsAvailable(const std::string&) const { return IsInitialized; }
  Task ProcessPlayRewardAd(std::string place, RewardedAction rewardedAction);
  Task ProcessPlayInterstitialAd(std::string place, InterstitialAction completeAction);

  bool IsInitialized = false;
  std::string Place;
  std::string InterstitialZoneId, RewardZoneId;

 private:
  // Fetches an ad for the zone; answers whether one came.
  Task Fetch(std::string zoneId, std::string place, bool* filled);
  std::function<void(bool)> _finishedAction;
  std::function<void()> _completeAction;
  bool _ad = false;  // the last request returned an ad
  bool _isAdLoaded = false;
};

class AdColonyRewardAd : public BaseRewardAd {
 public:
  void Init() override;
  bool IsAvailable() override;
  bool IsReady() override;
  bool IsPlaying() override { return _isShowing; }
  void Load() override {}
  Task ProcessLoad() override { co_return; }
  Task ProcessShow(RewardedAction rewardedAction, std::string place) override;

 private:
  bool _isShowing = false;
};

class AdColonyInterstitialAd : public BaseInterstitialAd {
 public:
  void Init() override;
  bool IsAvailable() override;
  bool IsReady() override;
  bool IsPlaying() override { return _isShowing; }
  void Load(std::function<void()> completeAction) override {
    if (completeAction) completeAction();
  }
  Task ProcessLoad(std::function<void()> completeAction) override;
  Task ProcessShow(std::string place, InterstitialAction completeAction) override;

 private:
  bool _isShowing = false;
};

}  // namespace sixfold
