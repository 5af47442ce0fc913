/*
 * Answers ad loads with sample content through the handlers that the caller has set. The native ad
 * picks its outcome during the call and delivers it a frame later by way of a short-lived object;
 * the loader builds its ad on the calling thread and runs only the handler on another. Both choose
 * from the same list of games, but each keeps its own count.
 */
#include "device/native_ad_networks.h"

#include <thread>

#include "base/fresh_state.h"
#include "base/log.h"
#include "engine/engine.h"
#include "engine/svg.h"
#include "engine/task.h"
#include "widgets/sprite.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(NativeAdStandIn::fill, NativeAdStandIn::pictureBase, AdLoaderStandIn::fill);
  return true;
}();
}  // namespace

namespace {

struct NativeAnswer : Component {
  SIXFOLD_CONTROLLER(NativeAnswer)
};

// Later than the call, on the main thread.
void NextFrame(std::function<void()> work) {
  GameObject* holder = Engine::Get().CreateRoot("NativeAdAnswer");
  holder->KeepAcrossScenes();
  // The work and the handle are passed as parameters because a coroutine keeps those in its own
  // frame; lambda captures would be gone once this statement ends, before the frame wait is over.
  holder->AddComponent<NativeAnswer>()->StartTask([](std::function<void()> w, Weak<GameObject> self) -> Task {
    co_await WaitFrame{};
    if (w) w();
    if (GameObject* o = self.Get()) o->Destroy();
  }(std::move(work), Weak<GameObject>(holder)));
}

int s_serial = 0;  // the sample ads take turns from the first in each fresh start
[[maybe_unused]] const bool kFreshSerial = (KeepInitialValues(s_serial), true);

// The sample ads take turns among the invented games.
const char* const kGames[][2] = {
    {"Orbit Bakery", "orbit_bakery"}, {"Tidal Tiles", "tidal_tiles"}, {"Moss & Maze", "moss_and_maze"}};

}  // namespace

void NativeAdStandIn::LoadAd() {
  if (fill == Fill::Silent) return;
  // Fixed at the time of the call, so changing fill afterwards does not affect a load under way.
  // An empty placement fails like Fill::Failed.
  const bool filled = fill == Fill::Filled && !m_placement.empty();
  // Failed loads take a number as well, so they also move the turn on to the next game.
  const int n = s_serial++;
  NextFrame([this, alive = std::weak_ptr<int>(m_alive), filled, n] {
    // The weak pointer expires with the ad object, so it must be tested before any member is
    // touched. A disposed ad gets neither event.
    if (!alive.lock() || m_disposed) return;
    if (!filled) {
      if (NativeAdDidFailWithError) NativeAdDidFailWithError("No fill (sample)");
      return;
    }
    // For n = 4 the game is 4 % 3 = 1, Tidal Tiles, with the pictures "tidal_tiles_i.png" and
    // "tidal_tiles.png".
    const auto& game = kGames[n % 3];
    m_id = "sample-native-" + std::to_string(n);
    Title = game[0];
    Subtitle = "Sample ad";
    SocialContext = "A sample ad: nothing is counted";
    CallToAction = "Install";
    IconImageURL = pictureBase + game[1] + "_i.png";
    CoverImageURL = pictureBase + game[1] + ".png";
    AdChoicesImageURL = pictureBase + "adchoices.png";
    AdChoicesLinkURL = "https://sixfold.invalid/ads/about";
    // Raised last, so the handler finds every text and address filled in.
    if (NativeAdDidLoad) NativeAdDidLoad();
  });
}

void NativeAdStandIn::ExternalClick() {
  ++clicks;
  LogInfo("Sample native ad {} clicked", m_id);
  if (NativeAdDidClick) NativeAdDidClick();
}

void NativeAdStandIn::ExternalLogImpression() {
  ++impressions;
  if (NativeAdWillLogImpression) NativeAdWillLogImpression();
}

void AdLoaderStandIn::LoadAd() {
  if (fill == NativeAdStandIn::Fill::Silent) return;
  if (fill == NativeAdStandIn::Fill::Failed || m_adUnitId.empty()) {
    // Joined at once, so LoadAd returns only after the handler has finished. A handler must not
    // wait for the calling thread, which is blocked here.
    std::thread([this] {
      if (OnAdFailedToLoad) OnAdFailedToLoad("No fill (sample)");
    }).join();
    return;
  }
  auto ad = std::make_shared<UnifiedNativeAdStandIn>();
  // Counted per loader and only for filled loads. Ad n = 10 shows game 1 and picture block_1.
  const int n = m_count++;
  ad->headline = kGames[n % 3][0];
  ad->body = "A sample ad: nothing is counted";
  ad->callToAction = "Install";
  ad->advertiser = "Sample";
  ad->store = "Sample store";
  ad->starRating = 4.56;
  ad->images.push_back(RasterizeSvg(Sprite::PathOf("blocks", "block_" + std::to_string(n % 9)), 256, 256));
  ad->icon = RasterizeSvg(Sprite::PathOf("icons", "controller"), 96, 96);
  ad->adChoicesLogo = RasterizeSvg(Sprite::PathOf("icons", "info-circle-fill"), 32, 32);
  // The ad is shared, so the handler may keep it after the loader is gone.
  std::thread([this, ad] {
    if (OnUnifiedNativeAdLoaded) OnUnifiedNativeAdLoaded(ad);
  }).join();
}

}  // namespace sixfold
