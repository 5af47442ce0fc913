/*
 * Decides when the banner is visible and carries out each load. Most changes of an input end in
 * CheckShow, which either hides the banner or starts ProcessPrepareShow. That task records the
 * request, waits out a load in progress and hands over to ProcessShow, which loads a view and
 * shows it. The view's events come back through the main thread and change State, which is what
 * the waiting tasks watch. Init must come first, and until Start the ordinary show check does
 * nothing; ShowSingle goes round that check.
 */
#include "ads/banner_ad.h"

#include <cmath>

#include "ads/admob_helper.h"
#include "ads/ads_manager.h"
#include "ads/full_screen_ads.h"
#include "base/fresh_state.h"
#include "base/log.h"
#include "engine/device.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "platform/application_object.h"
#include "platform/g.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(CustomBannerAd::nativeBannerCovers, CustomBannerAd::activeNativeBanners);
  return true;
}();
}  // namespace

namespace {

// Without a live manager the switch counts as on; only a live one can turn the banner off.
bool BannerSwitchOn() { return !AdsManager::Live() || AdsManager::Live()->BannerAdEnabled(); }

// When this is true Init returns early, so SetEnable, SetViewStateRef and ShowSingle stay without
// effect. Missing build settings count as false.
bool IsBrevantFamily() {
  const BuildSettings* build = G::BuildSettings();
  return build && build->IsAdColonyOnly();
}

}  // namespace

// Two empty sizes are equal, but an empty one never equals a set one: none against 300 by 250 is
// false.
bool CompareAdSize(const std::optional<AdSize>& a, const std::optional<AdSize>& b) {
  if (!a && !b) return true;
  return a && b && *a == *b;
}

CustomBannerAd::CustomBannerAd() = default;
CustomBannerAd::~CustomBannerAd() {
  // Goes first: work already posted to the main thread holds a weak reference to this and is
  // skipped once it has expired.
  m_alive.reset();
  DestroyView();
}

// The posted work captures a bare this. The weak reference is tested when the work runs, not when
// it is posted, so a banner destroyed in between is not touched.
void CustomBannerAd::OnMainThread(std::function<void()> work) {
  ApplicationObject::ExecuteOnMainThread([alive = std::weak_ptr<int>(m_alive), work = std::move(work)] {
    if (alive.lock()) work();
  });
}

void CustomBannerAd::Init() {
  // A second call stops here, which keeps the listener below registered once.
  if (IsBrevantFamily() || m_isInitialized) return;
  _isActive = false;
  m_isInitialized = true;
  State = AdState::Initialized;
  if (AdsManager* ads = G::Ads()) DefaultAdPosition = ads->Settings().BannerAdPositionType;
  if (ScriptEventSystem* bus = G::EventSystem())
    bus->RegisterListener<sixfold::OnShowAd>(
        std::function<void(const sixfold::OnShowAd&)>(
            [this, alive = std::weak_ptr<int>(m_alive)](const sixfold::OnShowAd& e) {
              if (alive.lock()) OnShowAd(e);
            }),
        "CustomBannerAd.OnShowAd");
}

void CustomBannerAd::Start() {
  if (_isActive) return;
  _isActive = true;
  // Default, DefaultHeight and no size together mean "as last time"; CheckShow fills them in.
  CheckShow(BannerAdPositionType::Default, DefaultHeight, std::nullopt);
}

void CustomBannerAd::SetEnable(bool isEnable) {
  if (!m_isInitialized) return;
  IsEnabled = isEnable;
  LogInfo("SetEnable: {}", isEnable ? "True" : "False");
  CheckShow(BannerAdPositionType::Default, DefaultHeight, std::nullopt);
}

void CustomBannerAd::SetViewStateRef(bool viewState, BannerAdPositionType position, int height,
                                     std::optional<AdSize> adSize) {
  if (!m_isInitialized) return;
  // The count starts at 0 and the banner may show from 0 upwards. Two holders take it to -2, and
  // after one release it is -1, still hidden. Each false needs exactly one true later: a spare
  // true would leave the count at 1, and the next hide request would only bring it to 0.
  _showRefCount += viewState ? 1 : -1;
  CheckShow(position, height, adSize);
}

void CustomBannerAd::CheckShow(BannerAdPositionType position, int height, std::optional<AdSize> adSize) {
  if (!_isActive) return;
  if (!IsEnabled || _showRefCount < 0) return Hide();
  // Placeholders are replaced by the last ordinary request, so a plain re-check repeats it. A
  // caller therefore cannot go back to the default by passing Default.
  if (position == BannerAdPositionType::Default) position = _lastPositionType;
  if (height == DefaultHeight) height = _lastHeight;
  if (!adSize) adSize = _lastAdSize;
  Show(position, height, adSize);
}

void CustomBannerAd::Show(BannerAdPositionType position, int height, std::optional<AdSize> adSize) {
  const bool nativeCovers = nativeBannerCovers && nativeBannerCovers();
  if (nativeCovers || !BannerSwitchOn()) return Hide();
  // While the single banner is up an ordinary request is dropped here, before it is recorded.
  if (_isShowSingle) return;
  RunOnAdsObject(ProcessPrepareShow(position, height, adSize));
}

Task CustomBannerAd::ProcessPrepareShow(BannerAdPositionType position, int height,
                                        std::optional<AdSize> adSize) {
  LogInfo("CustomBannerAd ProcessPrepareShow");
  // The single request is stored apart from the ordinary one, so that HideSingle can bring the
  // ordinary banner back from the _last fields.
  if (_isShowSingle)
    _singlePositionType = position, _singleHeight = height, _singleAdSize = adSize;
  else
    _lastPositionType = position, _lastHeight = height, _lastAdSize = adSize;
  if (CompareAdSize(_lastAdSize, _currentAdSize) && _lastPositionType == _currentPositionType && _isShowing)
    co_return;
  if (!IsEnabled && !_isShowSingle) {
    // A view that is still loading is not torn down. Clearing the flag is enough, because
    // ProcessShow reads it after the load and then discards the view.
    if (State == AdState::Loading)
      _isShowing = false;
    else
      Hide();
    co_return;
  }
  _isShowing = true;
  if (State == AdState::Loading) {
    // One task waits per load. Later requests have already overwritten the stored fields, and the
    // waiter reads those when it resumes, so the newest wins: if B waits and C arrives, B shows
    // C's position and size.
    if (_isWaitLoading) co_return;
    _isWaitLoading = true;
    co_await WaitUntil{[this] {
      // Loaded is not in this list, because the ProcessShow that began the load still has to turn
      // it into Showing or Hide.
      return State == AdState::FailedToLoad || State == AdState::Showing || State == AdState::Hide;
    }};
  }
  if (_isShowSingle)
    RunOnAdsObject(ProcessShow(_singlePositionType, _singleHeight, _singleAdSize));
  else
    RunOnAdsObject(ProcessShow(_lastPositionType, _lastHeight, _lastAdSize));
}

Task CustomBannerAd::ProcessShow(BannerAdPositionType position, int height, std::optional<AdSize> adSize) {
  LogInfo("CustomBannerAd ProcessShow");
  // Lets the next load have a waiter of its own.
  _isWaitLoading = false;
  if (CompareAdSize(_lastAdSize, _currentAdSize) && _lastPositionType == _currentPositionType && _isShowing &&
      State == AdState::Showing) {
    LogInfo("CustomBannerAd Already showing");
    co_return;
  }
  // LoadWithSize skips its work while State is Loading, so a stale value has to be cleared before
  // asking for the new view.
  if (State == AdState::Showing || State == AdState::Loading) State = AdState::Initialized;
  if (adSize)
    LoadWithSize(position, *adSize);
  else
    LoadAutomatic(position, height);
  co_await WaitUntil{[this] { return State != AdState::Loading; }};
  if (State == AdState::FailedToLoad) co_return;
  // Read again after the wait: a Hide during the load only clears this flag and leaves the view
  // for this branch to destroy.
  if (_isShowing) {
    LogInfo("CustomBannerAd Show");
    if (_bannerAdObject) _bannerAdObject->Show();
    State = AdState::Showing;
  } else {
    LogInfo("CustomBannerAd CancelShow");
    DestroyView();
    State = AdState::Hide;
  }
}

// Pixels are divided by a whole-number scale, with the remainder dropped. At 440 dpi, 2.75 rounds
// to 3, so 1080 by 2340 pixels become 360 by 780 points and the automatic height is 50. A dpi of
// 80 or less rounds to scale 0, which gives width 0 and, for an automatic height, 32.
AdSize CustomBannerAd::AutomaticSize(int screenWidth, int screenHeight, float dpi, int height) {
  const int scale = int(std::nearbyint(dpi / 160.f));  // halves to the even integer
  const int width = scale == 0 ? 0 : screenWidth / scale;
  if (height == DefaultHeight) {
    const int points = scale == 0 ? 0 : screenHeight / scale;
    // The limits are inclusive: 400 points still give 32, and 800 still give 50.
    height = points <= 400 ? 32 : points <= 800 ? 50 : 90;
  }
  return {width, height, false};
}

void CustomBannerAd::LoadAutomatic(BannerAdPositionType position, int height) {
  const AdSize size = AutomaticSize(Screen::windowWidth, Screen::windowHeight, Screen::dpi, height);
  LogInfo("Load ({}, {})", size.width, height);
  LoadWithSize(position, size);
}

void CustomBannerAd::LoadWithSize(BannerAdPositionType position, AdSize size) {
  if (State == AdState::Loading) {
    LogInfo("Skip loading, BannerAd is already loading");
    return;
  }
  State = AdState::Loading;
  const std::string id = G::Ads() ? G::Ads()->Settings().AndroidAdmobBannerAdId : std::string();
  // A refused id ends in FailedToLoad at once, so the wait in ProcessShow does not hang.
  if (!AdmobHelper::MayLoad(id)) {
    State = AdState::FailedToLoad;
    return;
  }
  _currentAdSize = size;
  // Kept as asked, before Default is resolved below, because it is compared with
  // _lastPositionType, which may be Default too.
  _currentPositionType = position;
  DestroyView();
  if (position == BannerAdPositionType::Default) position = DefaultAdPosition;
  // The last argument is true for anything but Bottom, including a Default that the settings left
  // unresolved.
  _bannerAdObject = std::make_unique<AdmobStandIn::BannerView>(id, size.width, size.height,
                                                               position != BannerAdPositionType::Bottom);
  // The handlers are attached before Load, so a result that arrives during that call is not lost.
  auto& e = _bannerAdObject->events;
  e.loaded = [this] {
    OnMainThread([this] {
      LogInfo("BannerAd OnAdLoaded");
      State = AdState::Loaded;
      // The inputs may have changed during the load, so they are tested again. A single banner
      // ignores the enable flag and the hide count, but not the banner switch.
      if (!BannerSwitchOn() || (!_isShowSingle && (!IsEnabled || _showRefCount < 0))) {
        DestroyView();
        State = AdState::Hide;
        _isShowing = false;
      }
    });
  };
  e.failedToLoad = [this](std::string message) {
    OnMainThread([this, message] {
      LogInfo("BannerAd OnAdFailedToLoad: {}", message);
      State = AdState::FailedToLoad;
    });
  };
  e.opening = [this] {
    OnMainThread([this] {
      if (ScriptEventSystem* bus = G::EventSystem())
        bus->Trigger(sixfold::OnShowAd{AdsType::Banner, Place, true});
      LogInfo("BannerAd OnAdOpening");
    });
  };
  e.closed = [this] {
    OnMainThread([this] {
      LogInfo("BannerAd OnAdClosed");
      State = AdState::Initialized;
    });
  };
  e.leavingApplication = [this] {
    OnMainThread([this] {
      if (ScriptEventSystem* bus = G::EventSystem()) bus->Trigger(sixfold::OnClickAd{AdsType::Banner, Place});
      LogInfo("BannerAd OnAdLeavingApplication");
    });
  };
  AdRequestBuilder request;
  AdmobHelper::CheckRequest(request);
  _bannerAdObject->Load();
}

// A view that is gone is cleared, never destroyed twice.
void CustomBannerAd::DestroyView() {
  if (!_bannerAdObject) return;
  // Cleared before Destroy, so that the old view cannot report into this object while it goes or
  // afterwards. State is left to the caller.
  _bannerAdObject->events = {};
  _bannerAdObject->Destroy();
  _bannerAdObject.reset();
}

void CustomBannerAd::Hide() {
  // In single mode nothing is hidden. The switch or count that asked for it keeps its value, and
  // HideSingle applies it later.
  if (!_isShowing || _isShowSingle) return;
  if (State != AdState::Loading) {
    DestroyView();
    State = AdState::Hide;
  }
  _isShowing = false;
}

// Overlapping calls extend one hide instead of stacking. Hide(5) at time 10 ends at 15; Hide(3) at
// time 12 moves the end to 18, and the one running ProcessHide takes the count down just once.
void CustomBannerAd::Hide(float seconds) {
  if (_hideTargetTime > Time::time) {
    _hideTargetTime += seconds;
    return;
  }
  _hideTargetTime = Time::time + seconds;
  RunOnAdsObject(ProcessHide());
}

Task CustomBannerAd::ProcessHide() {
  if (m_isInitialized) {
    _showRefCount -= 1;
    CheckShow(BannerAdPositionType::Default, DefaultHeight, std::nullopt);
  }
  // The target is read anew at each test, which is how a later Hide(seconds) prolongs this wait.
  co_await WaitUntil{[this] { return _hideTargetTime < Time::time; }};
  if (m_isInitialized) {
    _showRefCount += 1;
    CheckShow(BannerAdPositionType::Default, DefaultHeight, std::nullopt);
  }
}

void CustomBannerAd::ShowSingle(BannerAdPositionType position, int height, std::optional<AdSize> adSize) {
  // Neither Start nor IsEnabled nor the hide count matters here, only Init and the banner switch.
  if (!m_isInitialized || !BannerSwitchOn()) return;
  _isShowSingle = true;
  RunOnAdsObject(ProcessPrepareShow(position, height, adSize));
}

// Before the menu has started the banner the show check does nothing; the single banner must not stay.
void CustomBannerAd::HideSingle() {
  // Must be cleared first, since both Hide and Show return early while it is set.
  _isShowSingle = false;
  if (!m_isInitialized) return;
  if (!_isActive) return Hide();
  CheckShow(BannerAdPositionType::Default, DefaultHeight, std::nullopt);
}

void CustomBannerAd::OnShowAd(const sixfold::OnShowAd& e) {
  if (e.Type != AdsType::FacebookNative) return;
  // A filled native ad turns this banner off and an unfilled one turns it on again, but only while
  // a native banner is active.
  if (activeNativeBanners && activeNativeBanners() > 0) SetEnable(!e.IsFilled);
}

// Pause and Resume must alternate: a second Pause would store the false set by the first. Resume
// also overrides any change of the switch made in between.
void CustomBannerAd::Pause() {
  _prevEnableState = IsEnabled;
  SetEnable(false);
}
void CustomBannerAd::Resume() { SetEnable(_prevEnableState); }

}  // namespace sixfold
