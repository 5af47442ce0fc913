// The two full-screen ads the game asks for, rewarded videos and interstitials, behind one interface each,
// and their implementations on the first ad network (whose answers arrive on another thread and are handed
// to the main thread first).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "device/ad_networks.h"
#include "engine/task.h"

namespace sixfold {

struct RewardAdResult {
  bool IsSuccess = false;
  bool IsUserCancelled = false;
  // The developer scene's text for this result; `adColonyOnly` for the editions served by the second network.
  std::string GetAdResultMessage(int starCount, bool adColonyOnly) const;
};
using RewardedAction = std::function<void(RewardAdResult)>;
using InterstitialAction = std::function<void(bool shown)>;

// Runs a task on the ads manager's object, which lives as long as the process.
void RunOnAdsObject(Task task);

// What every ad object shares: whether it was prepared, and a token that queued work checks before it runs.
class AdObjectBase {
 public:
  virtual ~AdObjectBase() = default;
  bool IsInitialized() const { return m_isInitialized; }

 protected:
  // Work for the main thread; skipped when this object is gone by then. Callable from any thread.
  void OnMainThread(std::function<void()> work);
  bool m_isInitialized = false;

 private:
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

class BaseRewardAd : public AdObjectBase {
 public:
  virtual void Init() = 0;
  virtual bool IsAvailable() = 0;
  virtual bool IsReady() = 0;
  virtual bool IsPlaying() = 0;
  virtual void Load() = 0;
  virtual Task ProcessLoad() = 0;
  void Show(RewardedAction rewardedAction, std::string place);
  // One answer per request. A request made while another is unfinished fails at once.
  virtual Task ProcessShow(RewardedAction rewardedAction, std::string place) = 0;
  bool HasOpenRequest() const { return m_requestOpen; }

 protected:
  // Claims the one open request; false (after answering failure) when another holds it. The claim ends
  // with the returned guard, also when the task is stopped.
  struct Claim {
    bool* flag = nullptr;
    Claim(const Claim&) = delete;
    Claim(Claim&& o) noexcept : flag(o.flag) { o.flag = nullptr; }
    explicit Claim(bool* f) : flag(f) {}
    ~Claim() {
      if (flag) *flag = false;
    }
  };
  Claim ClaimRequest(const RewardedAction& action);
  bool m_requestOpen = false;
};

class BaseInterstitialAd : public AdObjectBase {
 public:
  virtual void Init() = 0;
  virtual bool IsAvailable() = 0;
  virtual bool IsReady() = 0;
  virtual bool IsPlaying() = 0;
  virtual void Load(std::function<void()> completeAction) = 0;
  virtual Task ProcessLoad(std::function<void()> completeAction) = 0;
  void Show(std::string place, InterstitialAction completeAction);
  virtual Task ProcessShow(std::string place, InterstitialAction completeAction) = 0;
};

enum class AdState {
  None = 0,
  Initialized = 1,
  Loading = 2,
  FailedToLoad = 3,
  Loaded = 4,
  Showing = 5,
  Shown = 6,
  Rewarded = 7
};

// The first network's rewarded video; after each close it loads the next one.
class AdmobRewardAd : public BaseRewardAd {
 public:
  ~AdmobRewardAd() override;
  void Init() override;
  bool IsAvailable() override { return State == AdState::Loaded; }
  bool IsReady() override { return State == AdState::FailedToLoad || State == AdState::Loaded; }
  bool IsPlaying() override { return State == AdState::Showing; }
  void Load() override;
  Task ProcessLoad() override;
  Task ProcessShow(RewardedAction rewardedAction, std::string place) override;

  AdState State = AdState::None;
  std::string Place;

 protected:
  virtual std::string AdUnitId() const { return m_androidAdUnitId; }
  virtual bool ReloadsAfterClose() const { return true; }
  virtual const char* DeviceRefusedText() const { return "AdmobTestDeviceId not registered: "; }
  void Subscribe();
  RewardedAction m_pending;
  std::string m_androidAdUnitId, m_iosAdUnitId;
  AdmobStandIn::FullScreen* m_sdk = nullptr;
};

// The in-house build's rewarded video: the ad unit follows the selected network; nothing loads after a close.
class TestRewardAd : public AdmobRewardAd {
 public:
  enum class AdType { Mediation = 0, Admob = 1, AdColony = 2, Facebook = 3 };
  void Init() override;
  void SetAdType(AdType type) { m_adType = type; }
  AdType CurrentAdType() const { return m_adType; }
  static inline std::map<AdType, std::string> AdUnitIds = {
      {AdType::Mediation, "sample-rewarded-mediation"},
      {AdType::Admob, "sample-rewarded-first"},
      {AdType::AdColony, "sample-rewarded-second"},
      {AdType::Facebook, "sample-rewarded-third"},
  };

 protected:
  std::string AdUnitId() const override;
  bool ReloadsAfterClose() const override { return false; }
  const char* DeviceRefusedText() const override { return "AdmobTestDeviceId not registerd: "; }

 private:
  AdType m_adType = AdType::Mediation;
};

// No network serves rewarded videos here: every request answers failure at once.
class EmptyRewardAd : public BaseRewardAd {
 public:
  void Init() override { m_isInitialized = true; }
  bool IsAvailable() override { return false; }
  bool IsReady() override { return true; }
  bool IsPlaying() override { return false; }
  void Load() override {}
  Task ProcessLoad() override { co_return; }
  Task ProcessShow(RewardedAction rewardedAction, std::string place) override;
};

class AdmobInterstitialAd : public BaseInterstitialAd {
 public:
  void Init() override;
  bool IsAvailable() override { return State == AdState::Loaded; }
  bool IsReady() override { return State == AdState::FailedToLoad || State == AdState::Loaded; }
  bool IsPlaying() override { return State == AdState::Showing; }
  void Load(std::function<void()> completeAction) override;
  Task ProcessLoad(std::function<void()> completeAction) override;
  Task ProcessShow(std::string place, InterstitialAction completeAction) override;

  AdState State = AdState::None;
  std::string Place;

 private:
  void LoadStep();
  std::unique_ptr<AdmobStandIn::FullScreen> m_sdk;  // made by the first load that passes the checks
};

class EmptyInterstitialAd : public BaseInterstitialAd {
 public:
  void Init() override { m_isInitialized = true; }
  bool IsAvailable() override { return true; }
  bool IsReady() override { return true; }
  bool IsPlaying() override { return false; }
  void Load(std::function<void()>) override {}
  Task ProcessLoad(std::function<void()>) override { co_return; }
  Task ProcessShow(std::string place, InterstitialAction completeAction) override;
};

}  // namespace sixfold
