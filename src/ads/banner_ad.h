// The game's one advertising banner. It decides its own visibility from a few inputs: whether it was
// started, its enable switch, a count of hide requests, a timed hide, a single-banner mode that overrides
// everything, the banner switch and a native banner on screen. Each show loads a new view.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/ad_events.h"
#include "ads/ads_settings.h"
#include "device/ad_networks.h"
#include "engine/task.h"

namespace sixfold {

// A banner size in points; none means chosen from the screen.
struct AdSize {
  int width = 0, height = 0;
  bool smart = false;
  static AdSize MediumRectangle() { return {300, 250, false}; }
  bool operator==(const AdSize&) const = default;
};
bool CompareAdSize(const std::optional<AdSize>& a, const std::optional<AdSize>& b);

class CustomBannerAd {
 public:
  enum class AdState {
    None = 0,
    Initialized = 1,
    Loading = 2,
    FailedToLoad = 3,
    Loaded = 4,
    Showing = 5,
    Hide = 6
  };
  static constexpr int DefaultHeight = -1;

  CustomBannerAd();
  ~CustomBannerAd();
  void Init();
  bool IsInitialized() const { return m_isInitialized; }
  void Start();
  void SetEnable(bool isEnable);
  void SetViewStateRef(bool viewState, BannerAdPositionType position = BannerAdPositionType::Default,
                       int height = DefaultHeight, std::optional<AdSize> adSize = std::nullopt);
  void Hide(float seconds);
  void ShowSingle(BannerAdPositionType position, int height, std::optional<AdSize> adSize);
  void HideSingle();
  void Pause();
  void Resume();

  // The automatic size of a screen, in points: width and height class.
  static AdSize AutomaticSize(int screenWidth, int screenHeight, float dpi, int height);

  AdState State = AdState::None;
  std::string Place;  // never set: the banner's events carry an empty label
  BannerAdPositionType DefaultAdPosition = BannerAdPositionType::Default;
  bool IsEnabled = false;
  int ShowRefCount() const { return _showRefCount; }
  bool IsShowing() const { return _isShowing; }
  bool IsShowSingle() const { return _isShowSingle; }
  AdmobStandIn::BannerView* View() const { return _bannerAdObject.get(); }
  // Whether a filled native banner stands in the banner's place (the native-ad loader sets this).
  static inline std::function<bool()> nativeBannerCovers;
  static inline std::function<int()> activeNativeBanners;

 private:
  void CheckShow(BannerAdPositionType position, int height, std::optional<AdSize> adSize);
  void Show(BannerAdPositionType position, int height, std::optional<AdSize> adSize);
  void Hide();
  Task ProcessPrepareShow(BannerAdPositionType position, int height, std::optional<AdSize> adSize);
  Task ProcessShow(BannerAdPositionType position, int height, std::optional<AdSize> adSize);
  Task ProcessHide();
  void LoadAutomatic(BannerAdPositionType position, int height);
  void LoadWithSize(BannerAdPositionType position, AdSize size);
  void DestroyView();
  void OnShowAd(const sixfold::OnShowAd& e);
  // Work for the main thread; skipped when this banner is gone by then.
  void OnMainThread(std::function<void()> work);

  bool m_isInitialized = false;
  bool _isActive = false;
  std::unique_ptr<AdmobStandIn::BannerView> _bannerAdObject;
  int _showRefCount = 0;
  BannerAdPositionType _lastPositionType = BannerAdPositionType::Default;
  int _lastHeight = DefaultHeight;
  std::optional<AdSize> _lastAdSize;
  BannerAdPositionType _singlePositionType = BannerAdPositionType::Default;
  int _singleHeight = DefaultHeight;
  std::optional<AdSize> _singleAdSize;
  BannerAdPositionType _currentPositionType = BannerAdPositionType::Default;
  std::optional<AdSize> _currentAdSize;
  bool _isShowSingle = false;
  bool _isShowing = false;
  bool _isWaitLoading = false;
  double _hideTargetTime = -1;
  bool _prevEnableState = false;
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace sixfold
