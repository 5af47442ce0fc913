/*
 * Runs full-screen ad requests as coroutines on the ads manager. A request first brings the ad to
 * a ready state, loading it if needed, then shows it and waits until State leaves Showing. The
 * network's event handlers change State on the main thread, so State links them to the waiting
 * coroutines. For rewarded videos the handlers also deliver the caller's answer through m_pending,
 * while interstitials answer from the coroutine itself. A rewarded video needs Init first, since
 * that is where its handlers are hooked up.
 */
#include "ads/full_screen_ads.h"

#include "ads/ad_events.h"
#include "ads/admob_helper.h"
#include "ads/ads_manager.h"
#include "base/fresh_state.h"
#include "base/log.h"
#include "platform/application_object.h"
#include "platform/g.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  // Runs during static initialization. The map is an inline static defined in the header included
  // above, so it is already filled when this line reads it.
  KeepInitialValues(TestRewardAd::AdUnitIds);
  return true;
}();
}  // namespace

namespace {

template <typename T>
void Raise(const T& event) {
  if (ScriptEventSystem* bus = G::EventSystem()) bus->Trigger(event);
}

}  // namespace

std::string RewardAdResult::GetAdResultMessage(int starCount, bool adColonyOnly) const {
  // Success wins over the other flags. A starCount of 5 gives the text ending in "★5", while 0 or
  // less gives the short text without a reward.
  if (IsSuccess) return starCount <= 0 ? "성공" : "리워드 동영상 광고\r\n보상: ★" + std::to_string(starCount);
  if (IsUserCancelled || !adColonyOnly) return "리워드 동영상 광고\r\n시청 실패";
  return "광고가 모두 소진되었습니다.";
}

void RunOnAdsObject(Task task) {
  if (AdsManager* ads = AdsManager::Live()) ads->StartTask(std::move(task));
}

void AdObjectBase::OnMainThread(std::function<void()> work) {
  // The work usually captures a raw `this`, so the token has to be tested before it runs.
  // Destroying the object drops m_alive, and lock() then returns null.
  ApplicationObject::ExecuteOnMainThread([alive = std::weak_ptr<int>(m_alive), work = std::move(work)] {
    if (alive.lock()) work();
  });
}

void BaseRewardAd::Show(RewardedAction rewardedAction, std::string place) {
  RunOnAdsObject(ProcessShow(std::move(rewardedAction), std::move(place)));
}

BaseRewardAd::Claim BaseRewardAd::ClaimRequest(const RewardedAction& action) {
  if (m_requestOpen) {
    LogWarning("A rewarded video was asked for while another request is open");
    if (action) action(RewardAdResult{false, false});
    // The null guard clears nothing when it ends, so a refused request cannot release the claim
    // that the running one holds.
    return Claim(nullptr);
  }
  m_requestOpen = true;
  return Claim(&m_requestOpen);
}

void BaseInterstitialAd::Show(std::string place, InterstitialAction completeAction) {
  RunOnAdsObject(ProcessShow(std::move(place), std::move(completeAction)));
}

// --- the first network's rewarded video

void AdmobRewardAd::Subscribe() {
  // The video object is shared, and the assignments below replace whatever handlers it had, so its
  // events go to the latest subscriber.
  m_sdk = &AdmobStandIn::SharedRewardedVideo();
  auto& e = m_sdk->events;
  e.loaded = [this] {
    OnMainThread([this] {
      LogInfo("RewardVideoAd OnAdLoaded");
      State = AdState::Loaded;
    });
  };
  e.failedToLoad = [this](std::string message) {
    OnMainThread([this, message] {
      LogInfo("RewardVideoAd OnAdFailedToLoad: {}", message);
      State = AdState::FailedToLoad;
    });
  };
  e.opening = [this] {
    OnMainThread([this] {
      LogInfo("RewardVideoAd OnAdOpening");
      Raise(OnShowAd{AdsType::AdmobRewardVideo, Place, true});
    });
  };
  e.started = [] { LogInfo("RewardVideoAd OnAdStarted"); };
  e.rewarded = [this] {
    OnMainThread([this] {
      LogInfo("RewardVideoAd OnAdRewarded");
      State = AdState::Rewarded;
      // The callback is moved out and the member cleared before the call, because a moved-from
      // std::function has no guaranteed value. The close that follows then finds nothing to
      // answer.
      if (auto pending = std::move(m_pending)) m_pending = nullptr, pending(RewardAdResult{true, false});
      Raise(OnRewardAd{AdsType::AdmobRewardVideo, Place});
    });
  };
  e.closed = [this] {
    OnMainThread([this] {
      LogInfo("RewardVideoAd OnAdClosed");
      // A close after a reward keeps Rewarded. Without one the state becomes Shown, and the still
      // pending callback below is answered as cancelled by the user.
      if (State != AdState::Rewarded) State = AdState::Shown;
      if (auto pending = std::move(m_pending)) m_pending = nullptr, pending(RewardAdResult{false, true});
      if (ReloadsAfterClose()) Load();
    });
  };
  e.leavingApplication = [this] {
    OnMainThread([this] {
      LogInfo("RewardVideoAd OnAdLeavingApplication");
      Raise(OnClickAd{AdsType::AdmobRewardVideo, Place});
    });
  };
}

// The shared video outlives this object: it must not call back into it.
AdmobRewardAd::~AdmobRewardAd() {
  if (m_sdk) m_sdk->events = {};
}

void AdmobRewardAd::Init() {
  if (m_isInitialized) return;
  m_isInitialized = true;
  // The ids have to be read before Load() below, which asks AdUnitId() for one.
  if (AdsManager* ads = G::Ads()) {
    m_androidAdUnitId = ads->Settings().AndroidAdmobRewardAdId;
    m_iosAdUnitId = ads->Settings().IosAdmobRewardAdId;
  }
  if (DeviceFacts::buildType == BuildType::Test)
    LogInfo("AndroidAdUnitId: {} IosAdUnitId: {}", m_androidAdUnitId, m_iosAdUnitId);
  Subscribe();
  State = AdState::Initialized;
  Load();
}

void AdmobRewardAd::Load() {
  // FailedToLoad passes this check, so the next request after a failure tries again.
  if (State == AdState::Loading || State == AdState::Loaded) return;
  State = AdState::Loading;
  const std::string id = AdUnitId();
  if (!AdmobHelper::MayLoad(id, DeviceRefusedText())) {
    // A refused load must still end in a state that IsReady() accepts, or ProcessLoad() would go
    // on waiting.
    State = AdState::FailedToLoad;
    return;
  }
  AdRequestBuilder request;
  AdmobHelper::CheckRequest(request);
  if (m_sdk) m_sdk->Load(id);
}

Task AdmobRewardAd::ProcessLoad() {
  Load();
  co_await WaitUntil{[this] { return IsReady(); }};
}

Task AdmobRewardAd::ProcessShow(RewardedAction rewardedAction, std::string place) {
  // The guard lives in the coroutine frame, so the request stays open across the waits below, up
  // to the end of the show.
  Claim claim = ClaimRequest(rewardedAction);
  if (!claim.flag) co_return;
  co_await ProcessLoad();
  if (State == AdState::FailedToLoad) {
    if (rewardedAction) rewardedAction(RewardAdResult{false, false});
    Raise(OnShowAd{AdsType::AdmobRewardVideo, place, false});
    co_return;
  }
  // From here the rewarded and closed handlers own the answer. Place is set before Show() because
  // the opening and click events report it.
  m_pending = std::move(rewardedAction);
  Place = std::move(place);
  if (m_sdk) m_sdk->Show();
  State = AdState::Showing;
  // Waits for "not Showing" rather than for one end state: a reward gives Rewarded, a plain close
  // gives Shown, and a reload may already have moved on to Loading.
  co_await WaitUntil{[this] { return State != AdState::Showing; }};
}

void TestRewardAd::Init() {
  if (m_isInitialized) return;
  m_isInitialized = true;
  Subscribe();
  // Replaces a type chosen before the first Init. Nothing is loaded here, so the first request
  // does the loading with the type selected by then.
  m_adType = AdType::Mediation;
  State = AdState::Initialized;
}

std::string TestRewardAd::AdUnitId() const {
  const auto it = AdUnitIds.find(m_adType);
  return it == AdUnitIds.end() ? std::string() : it->second;
}

Task EmptyRewardAd::ProcessShow(RewardedAction rewardedAction, std::string place) {
  if (rewardedAction) rewardedAction(RewardAdResult{false, false});
  co_return;
}

// --- the first network's interstitial

void AdmobInterstitialAd::Init() {
  if (m_isInitialized) return;
  m_isInitialized = true;
  State = AdState::Initialized;
  Load(nullptr);
}

void AdmobInterstitialAd::Load(std::function<void()> completeAction) {
  RunOnAdsObject(ProcessLoad(std::move(completeAction)));
}

void AdmobInterstitialAd::LoadStep() {
  if (State == AdState::Loading || State == AdState::Loaded || State == AdState::Showing) return;
  State = AdState::Loading;
  // The ad object is made once and keeps its unit id. After a refusal m_sdk stays null, so the
  // next attempt goes through the check again.
  if (!m_sdk) {
    const std::string id = G::Ads() ? G::Ads()->Settings().AndroidAdmobInterstitialsAdId : std::string();
    if (!AdmobHelper::MayLoad(id)) {
      State = AdState::FailedToLoad;
      return;
    }
    m_sdk = std::make_unique<AdmobStandIn::FullScreen>(false);
    m_sdk->adUnitId = id;
    auto& e = m_sdk->events;
    e.loaded = [this] {
      OnMainThread([this] { LogInfo("InterstitialAd OnAdLoaded"), State = AdState::Loaded; });
    };
    e.failedToLoad = [this](std::string) {
      OnMainThread([this] { LogInfo("InterstitialAd OnAdFailedToLoad"), State = AdState::FailedToLoad; });
    };
    e.opening = [this] {
      OnMainThread([this] {
        LogInfo("InterstitialAd OnAdOpening");
        Raise(OnShowAd{AdsType::AdmobInterstitial, Place, true});
      });
    };
    e.closed = [this] {
      OnMainThread([this] {
        LogInfo("InterstitialAd OnAdClosed");
        // Must come before Load(), since LoadStep() returns early while the state is Showing.
        State = AdState::Shown;
        Load(nullptr);
      });
    };
    e.leavingApplication = [this] {
      OnMainThread([this] {
        LogInfo("InterstitialAd OnAdLeavingApplication");
        Raise(OnClickAd{AdsType::AdmobInterstitial, Place});
      });
    };
  }
  AdRequestBuilder request;
  AdmobHelper::CheckRequest(request);
  m_sdk->Load(m_sdk->adUnitId);
}

Task AdmobInterstitialAd::ProcessLoad(std::function<void()> completeAction) {
  LoadStep();
  // A failed load counts as ready too, so completeAction means the attempt is over, not that an ad
  // is there.
  co_await WaitUntil{[this] { return IsReady(); }};
  if (completeAction) completeAction();
}

Task AdmobInterstitialAd::ProcessShow(std::string place, InterstitialAction completeAction) {
  co_await ProcessLoad(nullptr);
  if (State == AdState::FailedToLoad) {
    Raise(OnShowAd{AdsType::AdmobInterstitial, place, false});
    if (completeAction) completeAction(false);
    co_return;
  }
  State = AdState::Showing;
  Place = std::move(place);
  // Loaded is set by a handler that belongs to m_sdk, so passing the failure check above implies
  // that the object exists.
  m_sdk->Show();
  co_await WaitUntil{[this] { return State != AdState::Showing; }};
  if (completeAction) completeAction(true);
}

Task EmptyInterstitialAd::ProcessShow(std::string, InterstitialAction completeAction) {
  // Gives the same answer as a failed load, but raises no OnShowAd event.
  if (completeAction) completeAction(false);
  co_return;
}

}  // namespace sixfold
