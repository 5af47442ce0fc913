// The phone's ad networks, as stand-ins: a full-screen sample ad that closes at a tap, and a rewarded sample
// video of a few seconds that can be skipped. The first network answers on a thread of its own, like its
// real library; the second answers on the main thread. Nothing is fetched and no money moves.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/game_object.h"

namespace sixfold {

// What the stand-ins answer: every load is filled, none is, or none is ever answered (tests only).
enum class SampleAdFill { Filled, NoFill, Silent };

// The full-screen sample, shown above everything. `rewardAfter` > 0 makes it a video that grants its reward
// after that many seconds; `closed` receives whether the reward was reached.
struct SampleAdScreen {
  static constexpr float kVideoSeconds = 3.0f;
  static void Show(const std::string& network, float rewardAfter, std::function<void(bool rewarded)> closed);
  static bool IsShowing();
  // Presses the sample's close or skip control, as a player would.
  static void Close();
  static inline SampleAdFill fill = SampleAdFill::Filled;
};

// The network that answers on its own thread. Every event handler is called on another thread.
class AdmobStandIn {
 public:
  struct FullScreenEvents {
    std::function<void()> loaded, opening, started, rewarded, closed, leavingApplication;
    std::function<void(std::string message)> failedToLoad;
  };
  static void Start(const std::string& appId);
  static bool IsStarted() { return s_started; }

  // One full-screen ad unit (the shared rewarded video, or an interstitial made with its id).
  class FullScreen {
   public:
    explicit FullScreen(bool rewarded) : m_rewarded(rewarded) {}
    void Load(const std::string& adUnitId);
    void Show();
    FullScreenEvents events;
    std::string adUnitId;

   private:
    bool m_rewarded;
    bool m_loaded = false;
  };
  static FullScreen& SharedRewardedVideo();

  // One banner view: made with an ad-unit id, a size in points and a position, loaded, shown, destroyed. The
  // sample is drawn as a strip across the screen; a tap on it opens the ad and leaves the app, as a click.
  struct BannerEvents {
    std::function<void()> loaded, opening, closed, leavingApplication;
    std::function<void(std::string message)> failedToLoad;
  };
  class BannerView {
   public:
    BannerView(std::string adUnitId, int widthPoints, int heightPoints, bool top);
    ~BannerView();
    void Load();
    void Show();
    void Destroy();
    BannerEvents events;
    int width, height;
    bool top;
    // The layout height the sample takes on screen; the normal banner stays within the theme's strip.
    float LayoutHeight() const;
    // The views on screen now, for tests and checks.
    static int VisibleCount();
    static BannerView* Visible();
    // Presses the sample on screen, as a player would.
    static void Tap();

   private:
    std::string m_adUnitId;
    bool m_loaded = false;
    Weak<GameObject> m_view;  // the sample drawn while shown
  };

 private:
  static inline bool s_started = false;
  static const bool s_fresh;  // puts these back for a fresh start
};

// The network that answers on the main thread, one frame after the call.
class AdColonyStandIn {
 public:
  struct Zone {
    std::string identifier, type;
    bool enabled = false;
  };
  struct Events {
    std::function<void(std::vector<Zone> zones)> configurationCompleted;
    std::function<void(std::string zoneId)> requestAnswered, requestFailed, opened, clicked, closed, expiring;
    std::function<void(std::string zoneId, bool success)> rewardGranted;
  };
  // Reports the configured zones one frame later.
  static void Configure(const std::string& appId, const std::string& userId, std::vector<std::string> zones);
  static bool ZoneEnabled(const std::string& zoneId);
  static void RequestAd(const std::string& zoneId);
  static void Show(const std::string& zoneId, bool rewarded);
  // The network lets the ad it handed out for the zone expire, as it does with an ad kept too long.
  static void Expire(const std::string& zoneId);
  static Events& Handlers();

 private:
  static inline std::vector<std::string> s_zones;
  static const bool s_fresh;  // puts these back for a fresh start
};

}  // namespace sixfold
