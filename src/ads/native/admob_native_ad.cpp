/*
 * Fills native ad views and keeps them fresh. A refresher on the view's object counts time in
 * Update(), and when the target time is reached it runs one coroutine that loads an ad, hands it
 * to the view and waits for the view's answer. The outcome sets State and the next target time:
 * the normal interval after success, a longer delay after repeated failures. Loader events and
 * fills pass through the main thread, and _isUpdating keeps two refreshes from overlapping. The
 * builders at the end create the view's objects first and attach the refresher last.
 */
#include "ads/native/admob_native_ad.h"

#include <fmt/format.h>

#include "ads/ad_events.h"
#include "ads/admob_helper.h"
#include "ads/ads_manager.h"
#include "base/log.h"
#include "engine/device.h"
#include "engine/time.h"
#include "platform/g.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"
#include "widgets/theme.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

template <typename T>
void Raise(const T& event) {
  // Without an event system the event is dropped.
  if (ScriptEventSystem* bus = G::EventSystem()) bus->Trigger(event);
}

}  // namespace

Task AdmobNativeAdTarget::OnProcessNativeAdLoaded(std::shared_ptr<UnifiedNativeAdStandIn> ad,
                                                  std::string place, ResultAction result) {
  // Holds -1 while there is no answer, then 0 for refused or 1 for filled. It is shared so that
  // the callback can still write to it if this coroutine has ended before the answer comes.
  auto answer = std::make_shared<int>(-1);
  OnNativeAdLoaded(std::move(ad), place, [answer](bool ok) { *answer = ok ? 1 : 0; });
  co_await WaitUntil{[answer] { return *answer >= 0; }};
  if (result) result(*answer == 1);
}

void AdmobNativeAdTargetWidget::OnNativeAdLoaded(std::shared_ptr<UnifiedNativeAdStandIn> ad,
                                                 const std::string& place, ResultAction result) {
  // The captures copy the ad pointer and the place, since this call returns before the work has to
  // run. The weak reference covers a view destroyed in between, and both paths answer, so the
  // waiting coroutine is released either way.
  ApplicationObject::ExecuteOnMainThread([self = Weak<AdmobNativeAdTargetWidget>(this), ad, place, result] {
    AdmobNativeAdTargetWidget* view = self.Get();
    if (!view) {
      if (result) result(false);  // the view is gone: nothing to fill
      return;
    }
    // Set before Fill(), which passes it on to the click checkers.
    view->_place = place;
    const bool ok = view->Fill(ad);
    if (result) result(ok);
  });
}

bool AdmobNativeAdTargetWidget::Fill(const std::shared_ptr<UnifiedNativeAdStandIn>& ad) {
  if (!ad || ad->destroyed) return false;
  auto picture = [](TextureWidget* widget, const TexturePtr& texture, const char* name) {
    // Assigned even when null, so a picture from the previous ad does not stay on the widget.
    widget->texture = texture;
    if (texture)
      LogInfo("AdmobNativeAdObject: {} Width: {}, Height: {}", name, texture->width(), texture->height());
    else
      LogInfo("AdmobNativeAdObject: {} is null", name);
  };
  if (MainTexture) {
    LogInfo("AdmobNativeAdObject: NativeAd Image Count: {}", ad->images.size());
    picture(MainTexture, ad->images.empty() ? nullptr : ad->images.front(), "MainTexture");
    if (!ad->images.empty() && ad->images.front()) {
      ad->Register("image");
      AttachClickChecker(MainTexture->gameObject());
    }
  }
  struct Asset {
    TextureWidget* widget;
    // A reference into the ad, valid because the caller's shared pointer keeps the ad alive
    // throughout Fill().
    const TexturePtr& texture;
    const char* name;
    bool checker;
  };
  for (const Asset& a : {Asset{IconTexture, ad->icon, "IconTexture", true},
                         Asset{AdChoicesLogoTexture, ad->adChoicesLogo, "AdChoicesLogoTexture", false}}) {
    if (!a.widget) continue;
    picture(a.widget, a.texture, a.name);
    // A missing picture is accepted and skipped. A picture that is there but cannot be registered
    // fails the whole fill, which the refresher turns into FailedToShow.
    if (!a.texture) continue;
    if (!ad->Register(a.name)) {
      LogError("NativeAd {} Register Failed", a.name);
      return false;
    }
    if (a.checker) AttachClickChecker(a.widget->gameObject());
  }
  struct Text {
    Label* label;
    std::string text;
    const char* name;
    bool show, checker;
  };
  // One decimal place, so a rating of 4 reads "4.0". A rating of 0 fails the `> 0` test in the
  // table below and is not written.
  const std::string rating = fmt::format("{:.1f}", ad->starRating);
  for (const Text& t : {Text{HeadlineLabel, ad->headline, "HeadlineLabel", true, true},
                        Text{BodyLabel, ad->body, "BodyLabel", true, false},
                        Text{CallToActionLabel, ad->callToAction, "CallToActionLabel", true, true},
                        Text{AdvertiserLabel, ad->advertiser, "AdvertiserLabel", true, true},
                        Text{PriceLabel, ad->price, "PriceLabel", !ad->price.empty(), true},
                        Text{StoreLabel, ad->store, "StoreLabel", !ad->store.empty(), true},
                        Text{StarRatingLabel, rating, "StarRatingLabel", ad->starRating > 0, true}}) {
    if (!t.label || !t.show) continue;
    t.label->SetText(t.text);
    // The rating is left out of registration but still gets a click checker. The test relies on
    // short-circuiting: Register() is not called for that label.
    if (t.label != StarRatingLabel && !ad->Register(t.name)) {
      LogError("NativeAd {} Register Failed", t.name);
      return false;
    }
    if (t.checker) AttachClickChecker(t.label->gameObject());
  }
  return true;
}

void AdmobNativeAdTargetWidget::AttachClickChecker(GameObject* asset) {
  if (!asset) return;
  auto* checker = asset->GetComponent<AdmobNativeClickChecker>();
  // The checker also marks that the touch area and button are in place. Later fills of the same
  // view find it and add nothing, so one tap does not raise several click events.
  if (!checker) {
    checker = asset->AddComponent<AdmobNativeClickChecker>();
    // Fallback size for an object without a Widget.
    Vec2 size{80, 40};
    if (auto* w = asset->GetComponent<Widget>()) size = w->size;
    AddTouchArea(asset, size);
    auto* button = asset->AddComponent<Button>();
    button->onClick.push_back(HANDLER_OF(checker, Touched));
  }
  // Outside the branch above, so a checker that already exists also takes over the current place.
  checker->SetPlace(_place);
}

// Reads the place at the moment of the tap, so the event carries the one set by the latest fill.
void AdmobNativeClickChecker::Touched() { Raise(OnClickAd{AdsType::AdmobNativeAd, _place}); }

// --- the refresher

AdmobNativeAdObject* AdmobNativeAdObject::AttachView(AdmobNativeAdTarget* view, const std::string& place,
                                                     bool autoShow, float interval) {
  if (!view) return nullptr;
  GameObject* o = view->gameObject();
  if (!o->activeSelf()) o->SetActive(true);
  // An object keeps a single refresher. Attaching again changes its settings but keeps its loader,
  // its current ad and its retry count.
  if (auto* existing = o->GetComponent<AdmobNativeAdObject>()) {
    existing->ReInit(view, place, autoShow, interval);
    return existing;
  }
  auto* refresher = o->AddComponent<AdmobNativeAdObject>();
  refresher->Init(view, place, autoShow, interval);
  return refresher;
}

void AdmobNativeAdObject::Init(AdmobNativeAdTarget* view, const std::string& place, bool autoShow,
                               float interval) {
  _adTarget = Weak<AdmobNativeAdTarget>(view);
  _place = place, _isAutoShow = autoShow;
  _retryCount = 0;
  IsEnabled = true;
  _adUnitId.clear();
  // A negative interval means "not given" and takes the manager's setting, or 30 when no manager
  // is live. Zero is a valid choice and is kept.
  const float chosen = interval >= 0        ? interval
                       : AdsManager::Live() ? AdsManager::Live()->Settings().AdmobNativeAdRefreshInterval
                                            : 30;
  // Elapsed time starts equal to the target, so the first enabled Update() loads at once: with 30,
  // the test is 30 >= 30. This matters because the view is hidden just below, and hidden time is
  // not counted.
  RefreshInterval = _updateElapsedTime = _updateTargetTime = chosen;
  view->gameObject()->SetActive(true);
  if (view->ViewObject) view->ViewObject->SetActive(false);
  State = AdState::Initialized;
}

void AdmobNativeAdObject::ReInit(AdmobNativeAdTarget* view, const std::string& place, bool autoShow,
                                 float interval) {
  _adTarget = Weak<AdmobNativeAdTarget>(view);
  _place = place, _isAutoShow = autoShow;
  IsEnabled = true;
  _adUnitId.clear();
  // Here a negative interval keeps the current one. Elapsed time is not reset: with 20 already
  // counted, a new interval of 15 makes the next Update() reload.
  const float chosen = interval >= 0 ? interval : RefreshInterval;
  RefreshInterval = _updateTargetTime = chosen;
  if (!autoShow && State == AdState::Showing && view->ViewObject) view->ViewObject->SetActive(false);
}

bool AdmobNativeAdObject::SwitchOn() const {
  // With no live manager the switch counts as on.
  return !AdsManager::Live() || AdsManager::Live()->AdmobNativeAdEnabled();
}

void AdmobNativeAdObject::SetView(bool visible, bool loadedOnly) {
  AdmobNativeAdTarget* view = _adTarget.Get();
  if (!view) return;
  // Hiding works even when ads are switched off, while showing needs the switch on. With
  // loadedOnly set, an ad that is not Showing yet leaves the view alone. For example,
  // SetView(true, true) during a load only sets _isAutoShow, and ProcessUpdateAds() turns the view
  // on when the ad is filled.
  if (SwitchOn() || !visible) {
    if (!(loadedOnly && State != AdState::Showing)) {
      if (view->ViewObject) view->ViewObject->SetActive(visible);
      if (!visible) return;
    }
  }
  _isAutoShow = visible;
}

void AdmobNativeAdObject::Hide() {
  if (AdmobNativeAdTarget* view = _adTarget.Get())
    if (view->ViewObject) view->ViewObject->SetActive(false);
  // Stops the timer in Update(). A load already under way still finishes, but it sees this flag
  // and leaves the view hidden.
  IsEnabled = false;
}

void AdmobNativeAdObject::Restore() {
  IsEnabled = true;
  // An ad that is filled, even one that finished while hidden, is shown again without a new load.
  // In other states a refresh is started, which does nothing if one is already running.
  if (State == AdState::Showing)
    SetView(true, false);
  else
    UpdateAds();
}

void AdmobNativeAdObject::UpdateAds() { StartTask(ProcessUpdateAds()); }

void AdmobNativeAdObject::Update() {
  AdmobNativeAdTarget* view = _adTarget.Get();
  if (!IsEnabled || !view || !SwitchOn()) return;
  // Only time with the content visible counts towards the next refresh.
  if (view->ViewObject && view->ViewObject->activeSelf()) _updateElapsedTime += Time::deltaTime;
  if (_updateElapsedTime >= _updateTargetTime && !_isUpdating) {
    _updateElapsedTime = 0;
    UpdateAds();
  }
}

Task AdmobNativeAdObject::ProcessUpdateAds() {
  if (DeviceFacts::isEditor || _isUpdating) co_return;
  // Set before the first wait, so a second call made while this one is suspended returns at the
  // check above.
  _isUpdating = true;
  State = AdState::Loading;
  LogInfo("Refresh Admob Native Ads");
  // The loader is made on the first refresh and reused, so the ad unit id is fixed from then on.
  if (!_adLoader) {
    std::string id = _adUnitId;
    if (id.empty() && AdsManager::Live()) id = AdsManager::Live()->Settings().AndroidAdmobNativeAdId;
    _adLoader = std::make_unique<AdLoaderStandIn>(id);
    // The loader's events come on another thread: they are handed to the main thread, and skipped when this
    // refresher is gone by then.
    auto alive = std::weak_ptr<int>(m_alive);
    _adLoader->OnAdFailedToLoad = [this, alive](std::string message) {
      ApplicationObject::ExecuteOnMainThread([this, alive, message] {
        // Has to come before any use of a member, because `this` may already be destroyed.
        if (!alive.lock()) return;
        LogInfo("Native ad failed to load: {}", message);
        State = AdState::FailedToLoad;
      });
    };
    _adLoader->OnUnifiedNativeAdLoaded = [this, alive](std::shared_ptr<UnifiedNativeAdStandIn> ad) {
      ApplicationObject::ExecuteOnMainThread([this, alive, ad] {
        if (!alive.lock()) return;
        LogInfo("Unified Native ad loaded.");
        if (_prevNativeAd) _prevNativeAd->Destroy();
        // The outgoing ad is kept until the view has been filled with the new one, since the view
        // still shows its pictures. An older ad left in the slot is destroyed first.
        _prevNativeAd = std::move(_nativeAd);
        _nativeAd = ad;
        State = AdState::Loaded;
      });
    };
  }
  if (!AdmobHelper::CheckAdmobTestDevice()) {
    // No load starts, so no event would come. Setting the failure here lets the wait below end and
    // sends this attempt down the normal retry path.
    State = AdState::FailedToLoad;
  } else {
    AdRequestBuilder request;
    AdmobHelper::CheckRequest(request);
    _adLoader->LoadAd();
  }
  co_await WaitUntil{[this] { return State != AdState::Loading; }};
  if (State == AdState::Loaded) {
    if (AdmobNativeAdTarget* view = _adTarget.Get())
      co_await view->OnProcessNativeAdLoaded(_nativeAd, _place, [this](bool ok) {
        // Only a refusal changes the state. After a successful fill it stays Loaded and takes the
        // success branch below.
        if (!ok) State = AdState::FailedToShow;
      });
    else
      State = AdState::FailedToShow;
    // The ad shown before is released once; the slot is cleared.
    if (_prevNativeAd) _prevNativeAd->Destroy(), _prevNativeAd.reset();
  }
  if (State == AdState::FailedToShow || State == AdState::FailedToLoad) {
    _retryCount += 1;
    _updateElapsedTime = 0;
    const float fail =
        AdsManager::Live() ? AdsManager::Live()->Settings().AdmobNativeAdFailRefreshInterval : 10;
    // The delay grows with each failure in a row, plus 30 from the second on. With a setting of 10
    // the targets are 10, then 20 + 30 = 50, then 30 + 30 = 60.
    _updateTargetTime = fail * float(_retryCount) + (_retryCount >= 2 ? 30 : 0);
    Raise(OnShowAd{AdsType::AdmobNativeAd, _place, false});
  } else {
    // Set even while disabled, so that Restore() can show this ad later. In that case no event is
    // raised and the counters stay as they were.
    State = AdState::Showing;
    if (IsEnabled) {
      AdmobNativeAdTarget* view = _adTarget.Get();
      if (_isAutoShow && view && view->ViewObject && !view->ViewObject->activeSelf())
        view->ViewObject->SetActive(true);
      Raise(OnShowAd{AdsType::AdmobNativeAd, _place, true});
      _retryCount = 0;
      _updateElapsedTime = 0;
      _updateTargetTime = RefreshInterval;
    }
  }
  // Every path after the flag was set must reach this line, or Update() would start no further
  // refresh.
  _isUpdating = false;
}

void AdmobNativeAdObject::OnReachability(const OnInternetReachabilityChanged&) {
  // A non-zero count means that the last attempts failed, so a change of connection triggers a
  // retry without waiting out the delay.
  if (_retryCount > 0 && !_isUpdating) UpdateAds();
}

void AdmobNativeAdObject::OnSwitch() {
  // The current setting is read through SwitchOn(), as the event brings no value to this handler.
  if (!SwitchOn())
    Hide();
  else if (!_isUpdating)
    Restore();
}

void AdmobNativeAdObject::OnEnable() {
  ScriptEventSystem* bus = G::EventSystem();
  if (!bus) return;
  bus->RegisterListener<OnInternetReachabilityChanged>(this, &AdmobNativeAdObject::OnReachability,
                                                       "OnReachability");
  bus->RegisterListener<OnAdmobNativeAdStateChanged>(this, &AdmobNativeAdObject::OnSwitch, "OnSwitch");
}

void AdmobNativeAdObject::OnDisable() {
  // The event system is asked for only while G is initialized, so a disable outside that time does
  // nothing.
  if (ScriptEventSystem* bus = G::IsInitialized() ? G::EventSystem() : nullptr)
    bus->UnregisterListenerAll(this);
}

void AdmobNativeAdObject::OnDestroy() {
  // Expires the weak tokens held by queued loader callbacks, so they return before touching the
  // ads released below.
  m_alive.reset();
  if (_nativeAd) _nativeAd->Destroy(), _nativeAd.reset();
  if (_prevNativeAd) _prevNativeAd->Destroy(), _prevNativeAd.reset();
}

// --- the view

AdmobNativeAdTargetWidget* BuildAdmobNativeTarget(GameObject* parent, Vec2 at, int depth) {
  GameObject* root = parent->AddChild("AdmobNativeAd");
  root->SetLocalPosition(at.x, at.y);
  root->AddComponent<Panel>()->depth = depth;
  auto* view = root->AddComponent<AdmobNativeAdTargetWidget>();
  // The content is a child of its own because the refresher sits on the root: hiding ViewObject
  // leaves the root active, so Update() keeps running.
  GameObject* content = root->AddChild("ViewObject");
  view->ViewObject = content;
  Sprite* back = AddSprite(content, "Background", "ui", "card", {600, 420}, 1, theme::kCard);
  back->type = Sprite::Type::Sliced;
  for (float& b : back->border) b = theme::kCorner;
  auto picture = [&](const char* name, Vec2 size, Vec2 p) {
    GameObject* o = content->AddChild(name);
    o->SetLocalPosition(p.x, p.y);
    auto* t = o->AddComponent<TextureWidget>();
    t->size = size, t->depth = 2;
    return t;
  };
  view->MainTexture = picture("Main", {200, 200}, {-170, 40});
  view->IconTexture = picture("Icon", {72, 72}, {10, 130});
  view->AdChoicesLogoTexture = picture("AdChoices", {28, 28}, {276, 186});
  auto label = [&](const char* name, float size, Color color, Vec2 box, Vec2 p) {
    // The text starts empty and is written by Fill() when an ad arrives.
    Label* l = AddLabel(content, name, "", size, color, box, 2);
    l->gameObject()->SetLocalPosition(p.x, p.y);
    return l;
  };
  view->HeadlineLabel = label("Headline", theme::kBodySize, theme::kInk, {220, 44}, {160, 140});
  view->AdvertiserLabel = label("Advertiser", 22, theme::kInkSoft, {300, 30}, {120, 96});
  view->BodyLabel = label("Body", 22, theme::kInkSoft, {300, 60}, {120, 40});
  view->StarRatingLabel = label("Rating", 24, theme::kInk, {140, 34}, {60, -20});
  view->StoreLabel = label("Store", 20, theme::kInkSoft, {160, 30}, {200, -20});
  view->PriceLabel = label("Price", 20, theme::kInkSoft, {120, 30}, {200, -56});
  Sprite* action =
      AddSprite(content, "Action", "ui", theme::ButtonSprite(theme::ButtonStyle::Positive), {240, 80}, 2);
  action->type = Sprite::Type::Sliced;
  for (float& b : action->border) b = theme::kCorner;
  action->gameObject()->SetLocalPosition(120, -140);
  // Placed at the same point as the button sprite, so the caption lies over it. Fill() puts the
  // click checker on this label's object, not on the sprite.
  view->CallToActionLabel =
      label("CallToAction", 30, theme::ButtonText(theme::ButtonStyle::Positive), {220, 60}, {120, -140});
  // Not stored in the view, so Fill() leaves this text unchanged.
  Label* tag = label("Tag", 20, theme::kInkSoft, {60, 26}, {-268, 186});
  tag->SetText("Ad");
  return view;
}

GameObject* BuildAdmobNativeView(GameObject* parent, Vec2 at, int depth, const std::string& place,
                                 bool autoShow) {
  AdmobNativeAdTargetWidget* view = BuildAdmobNativeTarget(parent, at, depth);
  // Comes after the build because Init() hides ViewObject, which has to be set by then. No
  // interval is passed, so the default of -1 selects the manager's setting.
  AdmobNativeAdObject::Attach(view, place, autoShow);
  return view->gameObject();
}

}  // namespace sixfold
