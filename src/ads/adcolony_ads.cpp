/*
 * Plays the reward and interstitial ads through one shared wrapper object, which the two ad
 * classes below look up through the ads manager on each call. A play request is a task that asks
 * for an ad for its zone, waits for the answer, shows the ad and waits for its end. The handlers
 * installed by Init join the network to those tasks: they set the flags and run the stored actions
 * on which the tasks wait. Until Init has succeeded, requests are answered as unfilled.
 */
#include "ads/adcolony_ads.h"

#include <memory>
#include <optional>

#include "ads/ad_events.h"
#include "ads/ads_manager.h"
#include "base/log.h"
#include "device/ad_networks.h"
#include "net/client/net_st.h"
#include "platform/g.h"

namespace sixfold {
namespace {

template <typename T>
void Raise(const T& event) {
  // Without an event bus the event is dropped.
  if (ScriptEventSystem* bus = G::EventSystem()) bus->Trigger(event);
}

CustomAdColonyAd* Wrapper() { return G::Ads() ? G::Ads()->AdColonyAd() : nullptr; }

}  // namespace

void CustomAdColonyAd::Init() {
  const BuildSettings* build = G::BuildSettings();
  // The ads manager calls this, and so does each ad class from its own Init; the flag makes the
  // later calls return before anything is configured again.
  if (!build || !build->IsAdColonyOnly() || IsInitialized) return;
  const std::string& login = Net_ST::I().m_LoginId;
  const AdsSettingsValues& settings = G::Ads()->Settings();
  InterstitialZoneId = settings.AndroidAdColonyInterstitialId;
  RewardZoneId = settings.AndroidAdColonyRewardId;
  AdColonyStandIn::Configure(settings.AndroidAdColonyAppId, login.empty() ? "Unknown" : login,
                             {InterstitialZoneId, RewardZoneId});
  auto& h = AdColonyStandIn::Handlers();
  h.configurationCompleted = [](std::vector<AdColonyStandIn::Zone> zones) {
    LogInfo("AdColonyAd: AdsOnOnConfigurationCompleted");
    for (const auto& zone : zones)
      LogInfo("AdColonyAd: Zone: {}, Type: {}, Enabled: {}", zone.identifier, zone.type,
              zone.enabled ? "True" : "False");
  };
  // The shown event goes out as soon as the ad arrives, before Show is called. Any zone other than
  // the interstitial one is reported as the reward video.
  h.requestAnswered = [this](std::string zone) {
    LogInfo("AdColonyAd: AdsOnOnRequestInterstitial, {}", zone);
    _ad = true, _isAdLoaded = true;
    Raise(OnShowAd{zone == InterstitialZoneId ? AdsType::AdColonyInterstitial : AdsType::AdColonyRewardVideo,
                   Place, true});
  };
  // _isAdLoaded means "answered", not "filled": a refusal sets it too, which ends the wait in
  // Fetch, and _ad carries the difference.
  h.requestFailed = [this](std::string zone) {
    LogInfo("AdColonyAd: AdsOnOnRequestInterstitialFailedWithZone, {}", zone);
    _ad = false, _isAdLoaded = true;
  };
  h.opened = [](std::string zone) { LogInfo("AdColonyAd: AdsOnOnOpened, {}", zone); };
  h.clicked = [this](std::string zone) {
    LogInfo("AdColonyAd: AdsOnOnClicked, {}", zone);
    Raise(OnClickAd{AdsType::AdColonyInterstitial, Place});
  };
  h.closed = [this](std::string zone) {
    LogInfo("AdColonyAd: AdsOnOnClosed, {}", zone);
    // The member is emptied before the call, so a second close finds nothing to run and the action
    // itself may store a new one.
    if (auto done = std::move(_completeAction)) _completeAction = nullptr, done();
  };
  // An ad kept too long is fetched anew for its zone; its answer is shown under the current label.
  h.expiring = [](std::string zone) {
    LogInfo("AdColonyAd: AdsOnOnExpiring, {}", zone);
    AdColonyStandIn::RequestAd(zone);
  };
  h.rewardGranted = [this](std::string zone, bool success) {
    LogInfo("AdColonyAd: AdsOnOnRewardGranted, {}, {}", zone, success ? "True" : "False");
    // Only a granted reward raises the event, but the waiting task is told either result.
    if (success) Raise(OnRewardAd{AdsType::AdColonyRewardVideo, Place});
    if (auto done = std::move(_finishedAction)) _finishedAction = nullptr, done(success);
  };
  IsInitialized = true;
}

// The caller must keep filled alive until this task ends. A zone that is not enabled ends it at
// once, with false and with Place unchanged.
Task CustomAdColonyAd::Fetch(std::string zoneId, std::string place, bool* filled) {
  *filled = false;
  if (!IsInitialized || !AdColonyStandIn::ZoneEnabled(zoneId)) co_return;
  // Both flags are reset before the request; reset after it, they would wipe out an answer that
  // came during the call.
  _isAdLoaded = false, _ad = false;
  Place = std::move(place);  // before the request, so that its answer is logged with this label
  AdColonyStandIn::RequestAd(zoneId);
  co_await WaitUntil{[this] { return _isAdLoaded; }};
  *filled = _ad;
}

Task CustomAdColonyAd::ProcessPlayRewardAd(std::string place, RewardedAction rewardedAction) {
  LogInfo("AdColony: PlayRewardAd: {}", RewardZoneId);
  auto filled = std::make_shared<bool>(false);
  co_await Fetch(RewardZoneId, place, filled.get());
  if (!*filled) {
    Raise(OnShowAd{AdsType::AdColonyRewardVideo, place, false});
    if (rewardedAction) rewardedAction(RewardAdResult{false, false});
    Place.clear();
    co_return;
  }
  // The empty optional means no answer yet, which a plain bool could not tell from a refused
  // reward. It is shared with the stored action, which is set before Show so that an early answer
  // is not lost.
  auto result = std::make_shared<std::optional<bool>>();
  _finishedAction = [result](bool success) { *result = success; };
  AdColonyStandIn::Show(RewardZoneId, true);
  co_await WaitUntil{[result] { return result->has_value(); }};
  // A granted reward gives {true, false} and a refused one {false, true}, while a request without
  // an ad gave {false, false} above.
  if (rewardedAction) rewardedAction(RewardAdResult{**result, !**result});
}

Task CustomAdColonyAd::ProcessPlayInterstitialAd(std::string place, InterstitialAction completeAction) {
  LogInfo("AdColony: PlayInterstitialAd: {}", InterstitialZoneId);
  auto filled = std::make_shared<bool>(false);
  co_await Fetch(InterstitialZoneId, place, filled.get());
  if (!*filled) {
    Raise(OnShowAd{AdsType::AdColonyInterstitial, place, false});
    if (completeAction) completeAction(false);
    Place.clear();
    co_return;
  }
  auto ended = std::make_shared<bool>(false);
  _completeAction = [ended] { *ended = true; };
  AdColonyStandIn::Show(InterstitialZoneId, false);
  co_await WaitUntil{[ended] { return *ended; }};
  if (completeAction) completeAction(true);
}

void AdColonyRewardAd::Init() {
  if (m_isInitialized) return;
  m_isInitialized = true;
  if (CustomAdColonyAd* w = Wrapper()) w->Init();
}
// The wrapper ignores the zone and answers whether it is initialized, so true does not promise
// that an ad is waiting.
bool AdColonyRewardAd::IsAvailable() { return Wrapper() && Wrapper()->IsAvailable(Wrapper()->RewardZoneId); }
bool AdColonyRewardAd::IsReady() { return Wrapper() && Wrapper()->IsReady(Wrapper()->RewardZoneId); }

Task AdColonyRewardAd::ProcessShow(RewardedAction rewardedAction, std::string place) {
  Claim claim = ClaimRequest(rewardedAction);
  // Without the claim's flag the request ends before any fetch, and this method does not call the
  // action.
  if (!claim.flag) co_return;
  CustomAdColonyAd* w = Wrapper();
  if (!w) {
    if (rewardedAction) rewardedAction(RewardAdResult{false, false});
    co_return;
  }
  // Set before the fetch, so IsPlaying is already true while the ad is still being requested.
  _isShowing = true;
  co_await w->ProcessPlayRewardAd(std::move(place), std::move(rewardedAction));
  _isShowing = false;
}

void AdColonyInterstitialAd::Init() {
  if (m_isInitialized) return;
  m_isInitialized = true;
  if (CustomAdColonyAd* w = Wrapper()) w->Init();
}
bool AdColonyInterstitialAd::IsAvailable() {
  return Wrapper() && Wrapper()->IsAvailable(Wrapper()->InterstitialZoneId);
}
bool AdColonyInterstitialAd::IsReady() {
  return Wrapper() && Wrapper()->IsReady(Wrapper()->InterstitialZoneId);
}

Task AdColonyInterstitialAd::ProcessLoad(std::function<void()> completeAction) {
  // Nothing is loaded ahead, because the ad is fetched when it is shown; the action can run at
  // once.
  if (completeAction) completeAction();
  co_return;
}

Task AdColonyInterstitialAd::ProcessShow(std::string place, InterstitialAction completeAction) {
  CustomAdColonyAd* w = Wrapper();
  if (!w) {
    if (completeAction) completeAction(false);
    co_return;
  }
  _isShowing = true;
  co_await w->ProcessPlayInterstitialAd(std::move(place), std::move(completeAction));
  _isShowing = false;
}

}  // namespace sixfold
