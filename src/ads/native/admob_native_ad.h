// The first network's native ads: each view carries its own refresher (`AdmobNativeAdObject`) with one ad
// loader; it reloads the view after a set time on screen, retries after failures with a growing delay, and
// can hold a loaded ad back until the view is asked to show it. A tap on a registered asset is an ad click.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "device/native_ad_networks.h"
#include "engine/game_object.h"
#include "engine/task.h"
#include "platform/application_object.h"

namespace sixfold {

class Label;
class TextureWidget;

class AdmobNativeAdTarget : public Component {
 public:
  using ResultAction = std::function<void(bool)>;
  GameObject* ViewObject = nullptr;
  TextureWidget *MainTexture = nullptr, *IconTexture = nullptr, *AdChoicesLogoTexture = nullptr;
  Label *HeadlineLabel = nullptr, *BodyLabel = nullptr, *CallToActionLabel = nullptr,
        *AdvertiserLabel = nullptr, *PriceLabel = nullptr, *StoreLabel = nullptr, *StarRatingLabel = nullptr;
  virtual void OnNativeAdLoaded(std::shared_ptr<UnifiedNativeAdStandIn>, const std::string&,
                                ResultAction result) {
    if (result) result(true);
  }
  // Calls the view's fill and waits for its answer.
  Task OnProcessNativeAdLoaded(std::shared_ptr<UnifiedNativeAdStandIn> ad, std::string place,
                               ResultAction result);
};

class AdmobNativeAdTargetWidget : public AdmobNativeAdTarget {
 public:
  SIXFOLD_CONTROLLER(AdmobNativeAdTargetWidget)
  std::string _place;
  void OnNativeAdLoaded(std::shared_ptr<UnifiedNativeAdStandIn> ad, const std::string& place,
                        ResultAction result) override;
  void AttachClickChecker(GameObject* asset);

 private:
  bool Fill(const std::shared_ptr<UnifiedNativeAdStandIn>& ad);
};

// Put on an asset's object: a tap that ends on it is a click on the ad.
class AdmobNativeClickChecker : public Component {
 public:
  SIXFOLD_CONTROLLER(AdmobNativeClickChecker)
  void SetPlace(const std::string& place) { _place = place; }
  void Touched();

 private:
  std::string _place;
};

class AdmobNativeAdObject : public Component {
 public:
  SIXFOLD_CONTROLLER(AdmobNativeAdObject)
  enum class AdState {
    None = 0,
    Initialized = 1,
    Loading = 2,
    FailedToLoad = 3,
    Loaded = 4,
    FailedToShow = 5,
    Showing = 6
  };
  AdState State = AdState::None;
  bool IsEnabled = true;
  float RefreshInterval = 30;

  template <typename View>
  static AdmobNativeAdObject* Attach(View* view, const std::string& place, bool autoShow,
                                     float interval = -1) {
    return AttachView(view, place, autoShow, interval);
  }
  static AdmobNativeAdObject* AttachView(AdmobNativeAdTarget* view, const std::string& place, bool autoShow,
                                         float interval);
  void Init(AdmobNativeAdTarget* view, const std::string& place, bool autoShow, float interval);
  void ReInit(AdmobNativeAdTarget* view, const std::string& place, bool autoShow, float interval);
  void SetView(bool visible, bool loadedOnly);
  void Hide();
  void Restore();
  void UpdateAds();
  int RetryCount() const { return _retryCount; }

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnReachability(const OnInternetReachabilityChanged&);
  void OnSwitch();

 private:
  Task ProcessUpdateAds();
  bool SwitchOn() const;
  Weak<AdmobNativeAdTarget> _adTarget;
  std::string _place, _adUnitId;
  bool _isUpdating = false, _isAutoShow = false;
  int _retryCount = 0;
  float _updateElapsedTime = 0, _updateTargetTime = 0;
  std::unique_ptr<AdLoaderStandIn> _adLoader;
  std::shared_ptr<UnifiedNativeAdStandIn> _nativeAd, _prevNativeAd;
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// A view of 600 x 420: the main picture, the icon, the headline, the body, the action and the rating.
GameObject* BuildAdmobNativeView(GameObject* parent, Vec2 at, int depth, const std::string& place,
                                 bool autoShow);
// The same view with no ad attached.
AdmobNativeAdTargetWidget* BuildAdmobNativeTarget(GameObject* parent, Vec2 at, int depth);

}  // namespace sixfold
