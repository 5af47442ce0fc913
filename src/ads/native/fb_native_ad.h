// The native network's ads: one loader for the whole game (`CustomFbNativeAd`) that keeps a small cache of
// ads handed out in turn while they are young enough, the views that show an ad (`FbNativeAdTarget` and its
// widget forms), the refresher on each view (`FbNativeAdObject`), and the impression check that reports one
// impression once a view is truly visible.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/native_ad_networks.h"
#include "engine/game_object.h"
#include "engine/task.h"
#include "platform/application_object.h"
#include "platform/web_picture.h"

namespace sixfold {

class FbNativeAdTarget;
class Sprite;
class Label;
class TextureWidget;
class Button;
class FbNativeAdObject;

class CustomFbNativeAd {
 public:
  struct Info {
    std::shared_ptr<NativeAdStandIn> NativeAd;
    std::string Title, Subtitle, SocialContext, ButtonLabel;
    double LoadTime = 0;
    // Shared with the views that show them: a view keeps its pictures after the ad is gone.
    std::shared_ptr<WebPicture> IconTexture, CoverTexture, AdChoicesTexture;
    std::string AdChoicesLink;
    std::function<void()> AdChoicesAction;
  };
  using LoadedAction = std::function<void(bool success, std::shared_ptr<Info> info)>;

  bool IsLoading = false;
  bool IsInitialized() const { return m_isInitialized; }
  void Init();
  Task Load(Weak<FbNativeAdTarget> target, LoadedAction loaded, bool skipLoading, bool isBanner,
            std::string place);
  void AddBannerObject(FbNativeAdObject* refresher);
  int GetActiveBannerObjectCount();
  int LoadedAdCount() const { return int(_loadedAdList.size()); }
  // Releases an ad once; a second call finds it cleared.
  void Dispose(const std::shared_ptr<Info>& info);
  void DisposeAll();
  // Binds the ad's click to the view and moves its impression check to the view.
  static void RegisterViewForImpression(const std::shared_ptr<NativeAdStandIn>& ad, FbNativeAdTarget* view);

 private:
  Task LoadInternal(Weak<FbNativeAdTarget> target, LoadedAction loaded, std::string place);
  bool m_isInitialized = false;
  std::vector<std::shared_ptr<Info>> _loadedAdList;
  std::vector<Weak<FbNativeAdObject>> _bannerObjectList;
};

// A view of an ad. `ViewObject` shows the content; the view's own object stays active.
class FbNativeAdTarget : public Component {
 public:
  GameObject* ViewObject = nullptr;
  virtual float GetWidth() = 0;
  virtual float GetHeight() = 0;
  virtual Vec3 GetBottomLeft() = 0;
  virtual Vec3 GetTopRight() = 0;
  virtual Rect GetScreenSize() = 0;
  virtual Vec3 GetRotation() = 0;
  virtual bool CheckAlpha(float minimum) = 0;
  virtual void OnButtonActionChanged(std::function<void()>) {}
  virtual void OnTitleChanged(const std::string&) {}
  virtual void OnSubtitleChanged(const std::string&) {}
  virtual void OnSocialContextChanged(const std::string&) {}
  virtual void OnButtonLabelChanged(const std::string&) {}
  virtual void OnIconTextureChanged(const std::shared_ptr<WebPicture>&) {}
  virtual void OnCoverTextureChanged(const std::shared_ptr<WebPicture>&) {}
  virtual void OnAdChoicesTextureChanged(const std::shared_ptr<WebPicture>&) {}
  virtual void OnAdChoicesLinkChanged(const std::string&) {}
  virtual void OnAdChoicesActionChanged(std::function<void()>) {}
  virtual void OnInfoChanged(const std::shared_ptr<CustomFbNativeAd::Info>&) {}
};

// The widget views: a banner-shaped one and one with a large cover picture.
class FbNativeAdWidgetView : public FbNativeAdTarget {
 public:
  SIXFOLD_CONTROLLER(FbNativeAdWidgetView)
  Sprite* BackgroundSprite = nullptr;
  Label* TitleLabel = nullptr;
  Label* MessageLabel = nullptr;
  TextureWidget* IconTexture = nullptr;
  TextureWidget* CoverTexture = nullptr;  // none on the banner
  Button* ActionButton = nullptr;
  Label* ActionButtonLabel = nullptr;
  Button* IconTextureButton = nullptr;
  Button* CoverTextureButton = nullptr;
  Button* AdChoicesButton = nullptr;
  TextureWidget* AdChoicesTexture = nullptr;

  float GetWidth() override;
  float GetHeight() override;
  Vec3 GetBottomLeft() override;
  Vec3 GetTopRight() override;
  Rect GetScreenSize() override;
  Vec3 GetRotation() override;
  bool CheckAlpha(float minimum) override;
  void OnButtonActionChanged(std::function<void()> action) override;
  void OnTitleChanged(const std::string& text) override;
  void OnSocialContextChanged(const std::string& text) override;
  void OnButtonLabelChanged(const std::string& text) override;
  void OnIconTextureChanged(const std::shared_ptr<WebPicture>& picture) override;
  void OnCoverTextureChanged(const std::shared_ptr<WebPicture>& picture) override;
  void OnAdChoicesTextureChanged(const std::shared_ptr<WebPicture>& picture) override;
  void OnAdChoicesActionChanged(std::function<void()> action) override;
};

// The banner-shaped view (no cover picture) and the view with a large cover picture.
class FbNativeAdBannerWidget : public FbNativeAdWidgetView {
 public:
  SIXFOLD_CONTROLLER(FbNativeAdBannerWidget)
};
class FbNativeAdCoverWidget : public FbNativeAdWidgetView {
 public:
  SIXFOLD_CONTROLLER(FbNativeAdCoverWidget)
};

// Checks at most once a second that its view is on screen, opaque and facing the player, then reports one
// impression.
class NativeAdHandler : public Component {
 public:
  SIXFOLD_CONTROLLER(NativeAdHandler)
  Weak<FbNativeAdTarget> AdTarget;
  std::weak_ptr<NativeAdStandIn> ad;
  float minAlpha = 0.9f;
  float maxRotation = 45;
  float checkViewabilityInterval = 1;
  float minViewabilityPercentage = 0;
  std::function<void(bool)> validationCallback;
  void startImpressionValidation();
  void stopImpressionValidation() { m_validating = false; }
  bool ImpressionLogged() const { return m_logged; }
  void Update() override;
  bool CheckTargetViewability(GameObject* object);

 private:
  bool m_validating = false, m_logged = false;
  double m_lastCheck = -1e9;
};

// The refresher on a view's object: asks the loader for an ad at its interval, fills the view, retries after
// failures with a growing delay.
class FbNativeAdObject : public Component {
 public:
  SIXFOLD_CONTROLLER(FbNativeAdObject)
  float RefreshInterval = 30;
  template <typename View>
  static void Attach(View* view, bool isBanner, const std::string& place, float interval = -1) {
    AttachView(view, isBanner, place, interval);
  }
  static void AttachView(FbNativeAdTarget* view, bool isBanner, const std::string& place, float interval);
  void Init(FbNativeAdTarget* view, bool isBanner, const std::string& place, float interval);
  void ReInit(FbNativeAdTarget* view, bool isBanner, const std::string& place, float interval);
  void UpdateAds();
  void Hide();
  bool IsBanner() const { return _isBanner; }
  int RetryCount() const { return _retryCount; }

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnReachability(const OnInternetReachabilityChanged&);
  void OnBannerSwitch();
  void OnNativeSwitch();

 private:
  void Store(FbNativeAdTarget* view, bool isBanner, const std::string& place, float interval);
  Task ProcessUpdateAds();
  Weak<FbNativeAdTarget> _adTarget;
  bool _isBanner = false;
  std::string _place;
  int _retryCount = 0;
  double _nextAdsUpdateTime = 0;
  bool _isUpdating = false;
};

// The scene parts: a native banner that stands in the banner's place, and a cover.
class FbNativeAdBanner : public Component {
 public:
  SIXFOLD_CONTROLLER(FbNativeAdBanner)
  std::string m_BannerName = "페이스북 커버 테스트";
  void Start() override;
  void OnDestroy() override;
};
class FbNativeAdCover : public Component {
 public:
  SIXFOLD_CONTROLLER(FbNativeAdCover)
  std::string BannerName = "페이스북 커버 테스트";
  void Start() override;
};

// Builders of the views: a banner strip of 720 x 120 and a cover card of 560 x 520, each with its part.
GameObject* BuildFbNativeBanner(GameObject* parent, Vec2 at, int depth);
// A bare view, with no ad attached: the developer scene attaches and hides ads on it by hand.
FbNativeAdWidgetView* BuildFbNativeView(GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                                        int depth, bool cover);
GameObject* BuildFbNativeCover(GameObject* parent, Vec2 at, int depth);

}  // namespace sixfold
