/*
 * Keeps views supplied with native ads and reports clicks and impressions back to the ad. The
 * refresher on a view's object asks the loader for an ad when its time is up; the loader hands out
 * a cached ad or loads a new one, and the refresher copies the result into the view. Ad and view
 * are tied together by a handler component, which then tests visibility in its own Update. Loading
 * runs in coroutines that can outlast a view, so views and refreshers are held weakly and looked
 * up again after a wait. The loader must be initialized first, otherwise a load reports failure.
 */
#include "ads/native/fb_native_ad.h"

#include <cmath>

#include "ads/ad_events.h"
#include "ads/ads_manager.h"
#include "ads/banner_ad.h"
#include "ads/full_screen_ads.h"
#include "base/log.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "platform/application_object.h"
#include "platform/device.h"
#include "platform/g.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

// Without an event bus the event is dropped silently.
template <typename T>
void Raise(const T& event) {
  if (ScriptEventSystem* bus = G::EventSystem()) bus->Trigger(event);
}

// Null while no AdsManager is live; callers then use their own defaults, such as a cache count of
// 0 or a refresh interval of 30.
AdsSettingsValues* Settings() { return AdsManager::Live() ? &AdsManager::Live()->Settings() : nullptr; }
CustomFbNativeAd* Loader() { return AdsManager::Live() ? AdsManager::Live()->FbNativeAd() : nullptr; }

// The click event goes out even when the link is empty; only the opening of the page depends on
// the link.
void OpenAdChoices(AdsType type, const std::string& place, const std::string& link) {
  Raise(OnClickAd{type, place});
  LogInfo("AdChoicesLink Clicked: {}", link);
  if (!link.empty()) Device::OpenURL(link);
}

// The result goes into a shared cell, so the callback has a valid place to write even if the
// waiting coroutine is gone. An empty url leaves the cell null, which LoadInternal treats as a
// missing picture.
Task LoadPicture(std::string url, std::shared_ptr<std::shared_ptr<WebPicture>> out) {
  if (url.empty()) co_return;
  co_await STM::Load_Texture(url, [out](STM::Texture2DResult& r) { *out = r.m_texture; });
}

}  // namespace

// --- the loader

void CustomFbNativeAd::Init() {
  if (m_isInitialized) return;
  m_isInitialized = true;
  if (DeviceFacts::IsTestBuild()) LogInfo("Native ad test devices: none registered in this build");
}

// Serves an ad from the cache or loads a new one, and binds it to the target's view. Target and
// place are taken by value because a coroutine's reference parameters could dangle after the first
// co_await.
Task CustomFbNativeAd::Load(Weak<FbNativeAdTarget> target, LoadedAction loaded, bool skipLoading,
                            bool isBanner, std::string place) {
  const bool bannerOff = isBanner && AdsManager::Live() && !AdsManager::Live()->BannerAdEnabled();
  if (!m_isInitialized || bannerOff) {
    if (loaded) loaded(false, nullptr);
    co_return;
  }
  if (!skipLoading) IsLoading = true;
  // The destructor lowers the flag on every way out of the coroutine, early returns included, so
  // no exit path has to remember it.
  struct Clear {
    bool* flag;
    ~Clear() { *flag = false; }
  } clear{&IsLoading};
  // In the editor no ad is requested: the caller gets a failure after half a second of real time.
  if (DeviceFacts::isEditor) {
    co_await WaitRealSeconds{0.5};
    if (loaded) loaded(false, nullptr);
    co_return;
  }
  AdsSettingsValues* settings = Settings();
  // A count above 0 also proves that settings is not null, which the loop below relies on when it
  // reads the maximum interval.
  const int cacheCount = settings ? settings->FacebookNativeAdCacheCount : 0;
  if (cacheCount <= 0) co_return;
  // A cache below its limit skips the loop, so new ads are loaded until it is full. From then on
  // the front ad is reused and moved to the back: with A, B and C cached, the calls return A, B,
  // C, A. A stale front ad is disposed instead, and once the list is below the limit LoadInternal
  // fills the gap.
  while (int(_loadedAdList.size()) >= cacheCount) {
    std::shared_ptr<Info> oldest = _loadedAdList.front();
    _loadedAdList.erase(_loadedAdList.begin());
    // An ad loaded at 100 with a maximum interval of 600 is still handed out at 700, but is
    // disposed at 701.
    if (Time::realtime <= oldest->LoadTime + settings->FacebookNativeAdMaximumRefreshInterval) {
      if (FbNativeAdTarget* view = target.Get()) RegisterViewForImpression(oldest->NativeAd, view);
      _loadedAdList.push_back(oldest);
      if (loaded) loaded(true, oldest);
      co_return;
    }
    Dispose(oldest);
  }
  co_await LoadInternal(target, std::move(loaded), std::move(place));
}

// Starts one request, waits for its answer, fetches the three pictures and only then adds the ad
// to the cache. The caller hears of the outcome through the loaded callback.
Task CustomFbNativeAd::LoadInternal(Weak<FbNativeAdTarget> target, LoadedAction loaded, std::string place) {
  AdsSettingsValues* settings = Settings();
  auto ad = std::make_shared<NativeAdStandIn>(settings ? settings->AndroidFacebookNativeAdPlacementId : "");
  // Holds -1 while waiting, 1 after a load and 0 after an error. It is shared with the callbacks,
  // so an answer that comes after the timeout still writes to valid memory.
  auto result = std::make_shared<int>(-1);
  const bool test = DeviceFacts::IsTestBuild();
  ad->NativeAdDidLoad = [result, test] {
    if (test) LogInfo("Native ad loaded.");
    *result = 1;
  };
  ad->NativeAdDidFailWithError = [result](std::string error) {
    LogInfo("Native ad failed to load with error: {}", error);
    *result = 0;
  };
  ad->NativeAdWillLogImpression = [test] {
    if (test) LogInfo("Native ad logged impression.");
  };
  ad->NativeAdDidClick = [test, place] {
    if (test) LogInfo("Native ad clicked.");
    Raise(OnClickAd{AdsType::FacebookNative, place});
  };
  // Registered after the callbacks are set: the registration adds the start of the impression check to them.
  if (FbNativeAdTarget* view = target.Get()) RegisterViewForImpression(ad, view);
  // The request starts after the callbacks and the view are in place, so even an immediate answer
  // finds them.
  ad->LoadAd();
  // The ad's age counts from the request, not from the end of the picture downloads. It uses
  // realtime, the clock Load compares it with, while the deadline below runs on Time::time.
  const double loadTime = Time::realtime;
  if (test) LogInfo("Native ad start load");
  const double deadline = Time::time + 10;
  while (*result < 0) {
    // Gives up after 10 seconds: a request begun at 50 fails on the first frame at 60 or later.
    // The ad is disposed here because no Info owns it yet.
    if (Time::time >= deadline) {
      if (loaded) loaded(false, nullptr);
      ad->Dispose();
      co_return;
    }
    co_await WaitFrame{};
  }
  if (test) LogInfo("Native ad loaded: {}", *result == 1 ? "True" : "False");
  auto icon = std::make_shared<std::shared_ptr<WebPicture>>();
  auto cover = std::make_shared<std::shared_ptr<WebPicture>>();
  auto choices = std::make_shared<std::shared_ptr<WebPicture>>();
  co_await LoadPicture(ad->IconImageURL, icon);
  co_await LoadPicture(ad->CoverImageURL, cover);
  co_await LoadPicture(ad->AdChoicesImageURL, choices);
  auto info = std::make_shared<Info>();
  info->NativeAd = ad;
  info->Title = ad->Title, info->Subtitle = ad->Subtitle, info->SocialContext = ad->SocialContext;
  info->ButtonLabel = ad->CallToAction;
  info->IconTexture = *icon, info->CoverTexture = *cover, info->AdChoicesTexture = *choices;
  info->AdChoicesLink = ad->AdChoicesLinkURL;
  info->LoadTime = loadTime;
  info->AdChoicesAction = [place, link = ad->AdChoicesLinkURL] {
    OpenAdChoices(AdsType::AdChoices, place, link);
  };
  // All three pictures are required. If the icon and cover arrive but the AdChoices picture does
  // not, the ad counts as failed, is released and never enters the cache.
  if (*icon && *cover && *choices) {
    _loadedAdList.push_back(info);
    if (loaded) loaded(*result == 1, info);
  } else {
    if (loaded) loaded(false, nullptr);
    Dispose(info);
  }
}

// Keeps a weak entry and does not look for duplicates; AttachView avoids them by running Init only
// on a newly added refresher.
void CustomFbNativeAd::AddBannerObject(FbNativeAdObject* refresher) {
  _bannerObjectList.push_back(Weak<FbNativeAdObject>(refresher));
}

int CustomFbNativeAd::GetActiveBannerObjectCount() {
  int count = 0;
  // Walks backwards so that erasing a dead entry does not shift the ones still to be visited.
  // Inactive refreshers stay listed but are not counted.
  for (size_t i = _bannerObjectList.size(); i-- > 0;) {
    FbNativeAdObject* o = _bannerObjectList[i].Get();
    if (!o) {
      _bannerObjectList.erase(_bannerObjectList.begin() + ptrdiff_t(i));
      continue;
    }
    if (o->gameObject()->ActiveInHierarchy()) ++count;
  }
  return count;
}

// Clears the shared Info itself, so everyone who holds it sees the ad gone. The ad is disposed
// explicitly first, since other owners could keep the object alive after the reset.
void CustomFbNativeAd::Dispose(const std::shared_ptr<Info>& info) {
  if (!m_isInitialized || !info) return;
  if (info->NativeAd) info->NativeAd->Dispose();
  info->NativeAd.reset();
  // The pictures are released here; a view that shows them keeps its own share.
  info->IconTexture.reset(), info->CoverTexture.reset(), info->AdChoicesTexture.reset();
}

// The cache includes ads now on display, so those are disposed too; their views keep the click
// action, which then does nothing.
void CustomFbNativeAd::DisposeAll() {
  if (!m_isInitialized) return;
  for (const auto& info : _loadedAdList)
    if (info->NativeAd) Dispose(info);
  _loadedAdList.clear();
}

// Can run before the ad has loaded (from LoadInternal) or long after (from Load with a cached ad);
// the two cases start the impression check differently. The null test matters for the search below
// too: a handler with no ad locks to null and would match a null ad.
void CustomFbNativeAd::RegisterViewForImpression(const std::shared_ptr<NativeAdStandIn>& ad,
                                                 FbNativeAdTarget* view) {
  if (!ad || !view) return;
  // A tap on an ad that has been disposed does nothing.
  view->OnButtonActionChanged([weak = std::weak_ptr<NativeAdStandIn>(ad)] {
    auto live = weak.lock();
    if (!live || live->IsDisposed()) return;
    LogInfo("Native ad with unique id {} clicked!", live->UniqueId());
    live->ExternalClick();
  });
  // The impression check follows the ad to the view that shows it last.
  bool wasShown = false;
  std::vector<NativeAdHandler*> handlers;
  for (const auto& root : Engine::Get().Roots())
    root->GetComponentsInChildren<NativeAdHandler>(handlers, true);
  for (NativeAdHandler* h : handlers)
    if (h->ad.lock() == ad) {
      // The old view's check ends; its component stays, idle.
      h->stopImpressionValidation();
      h->ad.reset();
      h->SetEnabled(false);
      wasShown = true;
    }
  // Each registration gets a new component, because a handler that has logged its impression never
  // checks again.
  auto* handler = view->gameObject()->AddComponent<NativeAdHandler>();
  handler->AdTarget = Weak<FbNativeAdTarget>(view);
  handler->ad = ad;
  // The raw handler pointer is valid here because the handler owns this callback and is the one
  // calling it. The ad is held weakly, so a waiting check does not keep a disposed ad alive.
  handler->validationCallback = [handler, weak = std::weak_ptr<NativeAdStandIn>(ad)](bool success) {
    auto live = weak.lock();
    const std::string id = live ? live->UniqueId() : std::string();
    LogInfo("Native ad viewability check for unique id {} returned success? {}", id,
            success ? "True" : "False");
    if (!success || !live) return;
    LogInfo("Native ad with unique id {} registered impression!", id);
    live->ExternalLogImpression();
    handler->stopImpressionValidation();
  };
  // An ad taken over from another view starts its check here, without waiting for a load callback.
  if (wasShown) handler->startImpressionValidation();
  // The network starts the check once the ad's data has arrived.
  auto previous = ad->NativeAdDidLoad;
  // Wraps the earlier callback instead of replacing it, since LoadInternal depends on that one to
  // set its result. The handler is weak because the ad may outlive the view.
  ad->NativeAdDidLoad = [previous, weak = Weak<NativeAdHandler>(handler)] {
    if (previous) previous();
    if (NativeAdHandler* h = weak.Get()) h->startImpressionValidation();
  };
}

// --- the impression check

void NativeAdHandler::startImpressionValidation() {
  SetEnabled(true);
  m_validating = true;
}

// A failed check is reported and repeated after the interval; the first success sets m_logged and
// ends checking for good. The very low initial m_lastCheck lets the first check run without a
// wait.
void NativeAdHandler::Update() {
  if (!m_validating || m_logged) return;
  if (Time::time - m_lastCheck <= checkViewabilityInterval) return;
  m_lastCheck = Time::time;
  const bool ok = CheckTargetViewability(gameObject());
  if (ok) m_logged = true;
  if (validationCallback) validationCallback(ok);
}

// Measures the view's corners in screen pixels and fails on the first condition not met. The
// minimum share is a fraction, so 0.5 means half.
bool NativeAdHandler::CheckTargetViewability(GameObject* object) {
  FbNativeAdTarget* view = AdTarget.Get();
  if (!object || !view || !object->ActiveInHierarchy()) return false;
  if (!view->CheckAlpha(minAlpha)) return false;
  const float w = view->GetWidth(), h = view->GetHeight();
  const Vec2 bl = Screen::WorldToScreen(view->GetBottomLeft()),
             tr = Screen::WorldToScreen(view->GetTopRight());
  // Screen pixels run downwards; the view's bottom has the larger y.
  const float dx = tr.x - bl.x, dy = bl.y - tr.y;
  const Rect screen = view->GetScreenSize();
  if (!(dx > 0 || dy > 0)) return false;
  // The pixels cut off on the two sides are added up. A view 200 wide whose left edge lies 50 left
  // of the screen has cutX 50 and a visible share of 1 - 50 / 200 = 0.75. The dx and dy tests come
  // first to avoid dividing by zero.
  const float cutX = std::max(0.f, screen.x - bl.x) + std::max(0.f, tr.x - (screen.x + screen.w));
  const float cutY = std::max(0.f, screen.y - tr.y) + std::max(0.f, bl.y - (screen.y + screen.h));
  if (dx <= 0 || 1 - cutX / dx < minViewabilityPercentage) return false;
  if (dy <= 0 || 1 - cutY / dy < minViewabilityPercentage) return false;
  // Needed when the minimum is 0: a view lying just past the edge has cutX equal to dx, so its
  // share is 0 and passes the tests above.
  if (cutX >= dx || cutY >= dy) return false;  // entirely outside
  // Compares the size on screen with the view's own size: a width of 720 drawn over 360 pixels
  // gives 0.5.
  if (w <= 0 || h <= 0 || dx / w < minViewabilityPercentage || dy / h < minViewabilityPercentage)
    return false;
  const Vec3 rotation = view->GetRotation();
  for (float a : {rotation.x, rotation.y, rotation.z}) {
    // Brings the angle into 0 to 359 so that tilts to both sides compare alike. With maxRotation
    // 45, -30.5 becomes -31, then 329, and passes because it is above 315; 90 fails.
    float degrees = std::fmod(std::floor(a), 360.f);
    if (degrees < 0) degrees += 360;
    if (degrees > maxRotation && degrees < 360 - maxRotation) return false;
  }
  return true;
}

// --- the widget views

float FbNativeAdWidgetView::GetWidth() { return BackgroundSprite ? BackgroundSprite->size.x : 0; }
float FbNativeAdWidgetView::GetHeight() { return BackgroundSprite ? BackgroundSprite->size.y : 0; }

Vec3 FbNativeAdWidgetView::GetBottomLeft() {
  if (!BackgroundSprite) return {0, 0, 0};
  const Vec2 half = BackgroundSprite->size * 0.5f;
  return Vec3(BackgroundSprite->gameObject()->WorldMatrix() * glm::vec4(-half.x, -half.y, 0, 1));
}
Vec3 FbNativeAdWidgetView::GetTopRight() {
  if (!BackgroundSprite) return {0, 0, 0};
  const Vec2 half = BackgroundSprite->size * 0.5f;
  return Vec3(BackgroundSprite->gameObject()->WorldMatrix() * glm::vec4(half.x, half.y, 0, 1));
}
Rect FbNativeAdWidgetView::GetScreenSize() { return Screen::Viewport(); }
// Adds up the z rotation of the object and all its parents: 10 inside a parent turned by 20 gives
// 30.
Vec3 FbNativeAdWidgetView::GetRotation() {
  float z = 0;
  for (GameObject* o = gameObject(); o; o = o->parent()) z += o->localRotation();
  return {0, 0, z};
}
// A view without a panel on its own object counts as opaque.
bool FbNativeAdWidgetView::CheckAlpha(float minimum) {
  auto* panel = gameObject()->GetComponent<Panel>();
  return !panel || panel->FinalAlpha() >= minimum;
}

namespace {
// Clears the list before adding, so a refreshed view fires once per tap and not once for each ad
// it has shown. Handlers added elsewhere are removed as well.
void Rebind(Button* button, const std::function<void()>& action, const char* name) {
  if (!button) return;
  button->onClick.clear();
  button->onClick.push_back(Delegate::Bound(name, button, [action] {
    if (action) action();
  }));
}
void Picture(TextureWidget* widget, const std::shared_ptr<WebPicture>& picture) {
  if (widget) widget->texture = picture ? picture->Texture() : nullptr;
}
}  // namespace

// The action button, icon and cover all lead to the ad's click. A missing button, such as the
// banner's cover, is skipped in Rebind.
void FbNativeAdWidgetView::OnButtonActionChanged(std::function<void()> action) {
  Rebind(ActionButton, action, "ActionButton");
  Rebind(IconTextureButton, action, "IconTextureButton");
  Rebind(CoverTextureButton, action, "CoverTextureButton");
}
void FbNativeAdWidgetView::OnTitleChanged(const std::string& text) {
  if (TitleLabel) TitleLabel->SetText(text);
}
void FbNativeAdWidgetView::OnSocialContextChanged(const std::string& text) {
  if (MessageLabel) MessageLabel->SetText(text);
}
void FbNativeAdWidgetView::OnButtonLabelChanged(const std::string& text) {
  if (ActionButtonLabel) ActionButtonLabel->SetText(text);
}
void FbNativeAdWidgetView::OnIconTextureChanged(const std::shared_ptr<WebPicture>& p) {
  Picture(IconTexture, p);
}
void FbNativeAdWidgetView::OnCoverTextureChanged(const std::shared_ptr<WebPicture>& p) {
  Picture(CoverTexture, p);
}
void FbNativeAdWidgetView::OnAdChoicesTextureChanged(const std::shared_ptr<WebPicture>& p) {
  Picture(AdChoicesTexture, p);
}
void FbNativeAdWidgetView::OnAdChoicesActionChanged(std::function<void()> action) {
  Rebind(AdChoicesButton, action, "AdChoicesButton");
}

// --- the refresher

void FbNativeAdObject::AttachView(FbNativeAdTarget* view, bool isBanner, const std::string& place,
                                  float interval) {
  if (!view) return;
  GameObject* o = view->gameObject();
  if (!o->activeSelf()) o->SetActive(true);
  if (auto* existing = o->GetComponent<FbNativeAdObject>())
    existing->ReInit(view, isBanner, place, interval);
  else
    o->AddComponent<FbNativeAdObject>()->Init(view, isBanner, place, interval);
}

// An interval of 0 or more is used as given; a negative one, the default of Attach, selects the
// configured value, or 30 without settings.
void FbNativeAdObject::Store(FbNativeAdTarget* view, bool isBanner, const std::string& place,
                             float interval) {
  _adTarget = Weak<FbNativeAdTarget>(view);
  _place = place;
  _isBanner = isBanner;
  AdsSettingsValues* settings = Settings();
  RefreshInterval = interval >= 0 ? interval : settings ? settings->FacebookNativeAdRefreshInterval : 30;
}

void FbNativeAdObject::Init(FbNativeAdTarget* view, bool isBanner, const std::string& place, float interval) {
  Store(view, isBanner, place, interval);
  _retryCount = 0;
  view->gameObject()->SetActive(true);
  // The content stays hidden until the first ad has arrived; the object itself must stay active
  // for Update to run.
  if (view->ViewObject) view->ViewObject->SetActive(false);
  if (isBanner)
    if (CustomFbNativeAd* loader = Loader()) loader->AddBannerObject(this);
}

// Leaves the retry count, the next update time and the content on display untouched, and adds no
// second entry to the banner list.
void FbNativeAdObject::ReInit(FbNativeAdTarget* view, bool isBanner, const std::string& place,
                              float interval) {
  Store(view, isBanner, place, interval);
}

void FbNativeAdObject::Update() {
  if (!_adTarget.Get() || _isUpdating || !(_nextAdsUpdateTime < Time::realtime)) return;
  if (_isBanner && AdsManager::Live() && !AdsManager::Live()->BannerAdEnabled()) return;
  // Set before the refresh starts, so that a refresh that ends early, as in the editor, is not
  // started again on the next frame. ProcessUpdateAds sets it anew once the outcome is known.
  _nextAdsUpdateTime = Time::realtime + RefreshInterval;
  UpdateAds();
}

void FbNativeAdObject::UpdateAds() { RunOnAdsObject(ProcessUpdateAds()); }

// Hides only the content, so the refresher stays active and can show it again.
void FbNativeAdObject::Hide() {
  if (FbNativeAdTarget* view = _adTarget.Get())
    if (view->ViewObject) view->ViewObject->SetActive(false);
}

// Runs one refresh from request to filled view. After the wait it works through me, not this,
// because the component may have been destroyed meanwhile.
Task FbNativeAdObject::ProcessUpdateAds() {
  if (DeviceFacts::isEditor) co_return;
  Weak<FbNativeAdObject> self(this);
  _isUpdating = true;
  LogInfo("Refresh Facebook Native Ads");
  // Stays empty on a failure and also when Load ends without calling back, so both take the retry
  // path below.
  auto got = std::make_shared<std::shared_ptr<CustomFbNativeAd::Info>>();
  if (CustomFbNativeAd* loader = Loader())
    co_await loader->Load(
        _adTarget,
        [got](bool ok, std::shared_ptr<CustomFbNativeAd::Info> info) {
          if (ok) *got = std::move(info);
        },
        false, _isBanner, _place);
  FbNativeAdObject* me = self.Get();
  if (!me) co_return;  // the view is gone
  AdsSettingsValues* settings = Settings();
  FbNativeAdTarget* view = me->_adTarget.Get();
  if (*got && view) {
    const auto& info = **got;
    view->OnInfoChanged(*got);
    view->OnTitleChanged(info.Title);
    view->OnSubtitleChanged(info.Subtitle);
    view->OnSocialContextChanged(info.SocialContext);
    view->OnButtonLabelChanged(info.ButtonLabel);
    view->OnIconTextureChanged(info.IconTexture);
    view->OnCoverTextureChanged(info.CoverTexture);
    view->OnAdChoicesTextureChanged(info.AdChoicesTexture);
    view->OnAdChoicesLinkChanged(info.AdChoicesLink);
    // Built anew with this view's place, since a cached Info carries the place it was first loaded
    // for.
    view->OnAdChoicesActionChanged(
        [place = me->_place, link = info.AdChoicesLink] { OpenAdChoices(AdsType::AdChoices, place, link); });
    if (view->ViewObject && !view->ViewObject->activeSelf()) view->ViewObject->SetActive(true);
    Raise(OnShowAd{AdsType::FacebookNative, me->_place, true});
    me->_retryCount = 0;
    me->_nextAdsUpdateTime = Time::realtime + me->RefreshInterval;
  } else {
    me->_retryCount += 1;
    const float fail = settings ? settings->FacebookNativeAdFailRefreshInterval : 10;
    // The delay grows with each failure in a row, and the second adds 30. With a fail interval of
    // 10, the waits are 10, 50, 30 and 40. The view is left as it was, so an earlier ad stays
    // visible.
    me->_nextAdsUpdateTime = Time::realtime + fail * float(me->_retryCount) + (me->_retryCount == 2 ? 30 : 0);
    Raise(OnShowAd{AdsType::FacebookNative, me->_place, false});
  }
  me->_isUpdating = false;
}

// Any change of reachability cuts the retry delay short, but only after a failure; a view whose
// last refresh succeeded keeps its schedule.
void FbNativeAdObject::OnReachability(const OnInternetReachabilityChanged&) {
  if (_retryCount > 0 && !_isUpdating) UpdateAds();
}
// Switching banners on asks for an ad at once instead of waiting for the interval. A refresh
// already running is left to finish.
void FbNativeAdObject::OnBannerSwitch() {
  if (!_isBanner || !AdsManager::Live()) return;
  if (!AdsManager::Live()->BannerAdEnabled())
    Hide();
  else if (!_isUpdating)
    UpdateAds();
}
void FbNativeAdObject::OnNativeSwitch() {
  if (_isBanner || !AdsManager::Live()) return;
  if (!AdsManager::Live()->FacebookNativeAdEnabled())
    Hide();
  else if (!_isUpdating)
    UpdateAds();
}

void FbNativeAdObject::OnEnable() {
  ScriptEventSystem* bus = G::EventSystem();
  if (!bus) return;
  bus->RegisterListener<OnInternetReachabilityChanged>(this, &FbNativeAdObject::OnReachability,
                                                       "OnReachability");
  bus->RegisterListener<OnBannerAdStateChanged>(this, &FbNativeAdObject::OnBannerSwitch, "OnBannerSwitch");
  bus->RegisterListener<OnFacebookNativeAdStateChanged>(this, &FbNativeAdObject::OnNativeSwitch,
                                                        "OnNativeSwitch");
}

// Mirrors OnEnable, so a disabled refresher gets no events. The bus is fetched only while G is
// initialized.
void FbNativeAdObject::OnDisable() {
  if (ScriptEventSystem* bus = G::IsInitialized() ? G::EventSystem() : nullptr)
    bus->UnregisterListenerAll(this);
}

// --- the scene parts

void FbNativeAdBanner::Start() {
  auto* view = gameObject()->GetComponent<FbNativeAdWidgetView>();
  if (!view) return;
  // Attached first, so the view is already in the loader's banner list, if there is a loader, when
  // the banner is enabled.
  FbNativeAdObject::Attach(view, true, m_BannerName);
  if (AdsManager::Live())
    if (CustomBannerAd* banner = AdsManager::Live()->BannerAd()) banner->SetEnable(true);
}

void FbNativeAdBanner::OnDestroy() {
  if (AdsManager::Live())
    if (CustomBannerAd* banner = AdsManager::Live()->BannerAd()) banner->SetEnable(false);
}

// Attached as a banner, so the cover follows the banner switch and is counted among the banner
// objects. Unlike FbNativeAdBanner, it does not enable the CustomBannerAd.
void FbNativeAdCover::Start() {
  if (auto* view = gameObject()->GetComponent<FbNativeAdWidgetView>())
    FbNativeAdObject::Attach(view, true, BannerName);
}

}  // namespace sixfold
