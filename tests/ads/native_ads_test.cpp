#include <gtest/gtest.h>

#include "ads/ads_manager.h"
#include "ads/banner_ad.h"
#include "ads/native/admob_native_ad.h"
#include "ads/native/fb_native_ad.h"
#include "base/files.h"
#include "device/native_ad_networks.h"
#include "platform/g.h"
#include "platform/web_fetch.h"
#include "server/picture_service.h"
#include "widgets/label.h"
#include "widgets/widget.h"

#include <chrono>
#include <thread>
#include "screens/screen_fixture.h"

namespace sixfold {
namespace {

struct NativeFixture : ScreenFixture {
  // One entry for each OnShowAd event of the two native types, in order of arrival. Its growth
  // tells a test that a view has finished an attempt, filled or not.
  std::vector<std::string> shows;
  std::unique_ptr<PictureService> pictures;
  void SetUp() override {
    ScreenFixture::SetUp();
    pictures = std::make_unique<PictureService>(GeneratedFolder() / "server" / "pictures");
    // Start gives the port, so the mapping can only be made once the service runs. The mapping is
    // global and is cleared in TearDown.
    WebFetch::MapPictureHost("127.0.0.1:" + std::to_string(pictures->Start()));
    DeviceFacts::reachable = true;  // the pictures come over the network
    G::hooks().edition = PublisherType::Plessimar;
    InstallAds();
    G::Init();
    G::EventSystem()->RegisterListener<OnShowAd>([this](const OnShowAd& e) {
      if (e.Type == AdsType::FacebookNative || e.Type == AdsType::AdmobNativeAd)
        shows.push_back(e.IsFilled ? "filled" : "unfilled");
    });
  }
  // Frames until the test holds, in real time too: pictures come from another thread.
  bool FramesUntil(const std::function<bool()>& done) {
    // Frames alone may run faster than the picture thread, so each round also sleeps 5 ms. 2000
    // rounds give at least 10 s before giving up, and the last call to done decides the result, so
    // success in the final frame still counts.
    for (int i = 0; i < 2000 && !done(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  }
  void TearDown() override {
    WebFetch::MapPictureHost("");
    // Both fills are static, so a test that chose Failed must not pass it on to the next.
    NativeAdStandIn::fill = NativeAdStandIn::Fill::Filled;
    AdLoaderStandIn::fill = NativeAdStandIn::Fill::Filled;
    ScreenFixture::TearDown();
    Engine::Get().Quit();
  }
  CustomFbNativeAd& Loader() { return *AdsManager::Live()->FbNativeAd(); }
};

TEST_F(NativeFixture, TheLoaderFillsItsCacheThenServesItsAdsInTurn) {
  // With room for two ads, requests 0 and 1 each bring a new one, and requests 2 and 3 go round to
  // the same two objects.
  AdsManager::Live()->Settings().FacebookNativeAdCacheCount = 2;
  AdsManager::Live()->Settings().FacebookNativeAdMaximumRefreshInterval = 1000;
  std::vector<std::shared_ptr<CustomFbNativeAd::Info>> served;
  for (int i = 0; i < 4; ++i) {
    // The next request waits for the answer to this one. A failed load adds a null entry, so the
    // wait ends on failure too and the null check afterwards reports it.
    const size_t before = served.size();
    AdsManager::Live()->StartTask(Loader().Load(
        {},
        [&](bool ok, std::shared_ptr<CustomFbNativeAd::Info> info) { served.push_back(ok ? info : nullptr); },
        false, false, "test"));
    ASSERT_TRUE(FramesUntil([&] { return served.size() > before; }));
  }
  ASSERT_EQ(served.size(), 4u);
  for (const auto& info : served) ASSERT_NE(info, nullptr);
  EXPECT_NE(served[0], served[1]);
  EXPECT_EQ(served[2], served[0]);  // the third request serves the first ad again, the fourth the second
  EXPECT_EQ(served[3], served[1]);
  EXPECT_EQ(Loader().LoadedAdCount(), 2);
  EXPECT_FALSE(Loader().IsLoading);
  // A disposed ad is cleared once; its view keeps its pictures, and a tap on it does nothing.
  auto picture = served[0]->CoverTexture;
  Loader().Dispose(served[0]);
  Loader().Dispose(served[0]);
  EXPECT_EQ(served[0]->NativeAd, nullptr);
  EXPECT_NE(picture, nullptr);
}

TEST_F(NativeFixture, AViewThatFindsNoAdKeepsItsContentHiddenAndRetriesLater) {
  // Set before the view is built, because the view starts to load without being asked.
  NativeAdStandIn::fill = NativeAdStandIn::Fill::Failed;
  GameObject* view = BuildFbNativeCover(uiRoot, {0, 0}, 5);
  ASSERT_TRUE(FramesUntil([&] { return !shows.empty(); }));
  ASSERT_NE(view->GetComponent<FbNativeAdObject>(), nullptr);
  EXPECT_EQ(shows, std::vector<std::string>{"unfilled"});
  EXPECT_EQ(view->GetComponent<FbNativeAdObject>()->RetryCount(), 1);
  EXPECT_FALSE(view->Find("ViewObject")->activeSelf());
  // The count follows the view, not its ad: a view without a fill is counted until it is
  // destroyed.
  EXPECT_EQ(Loader().GetActiveBannerObjectCount(), 1);
  view->Destroy();
  Frames(2);
  EXPECT_EQ(Loader().GetActiveBannerObjectCount(), 0);
}

TEST_F(NativeFixture, AFilledViewShowsAndCountsOneImpressionWhenSeen) {
  GameObject* view = BuildFbNativeCover(uiRoot, {0, 0}, 5);
  ASSERT_TRUE(FramesUntil([&] { return !shows.empty(); }));
  EXPECT_EQ(shows, std::vector<std::string>{"filled"});
  EXPECT_TRUE(view->Find("ViewObject")->activeSelf());
  // The banner and the cover both show the ad's title and its call to action on the button.
  GameObject* banner = BuildFbNativeBanner(uiRoot, {0, 400}, 5);
  // The cover has already left one entry, so the banner's own answer is the second.
  ASSERT_TRUE(FramesUntil([&] { return shows.size() > 1; }));
  for (GameObject* shown : {view, banner}) {
    EXPECT_FALSE(shown->FindDeep("Title")->GetComponent<Label>()->text().empty());
    GameObject* action = shown->FindDeep("Action");
    ASSERT_NE(action->GetComponentInChildren<Label>(), nullptr) << shown->name();
    EXPECT_FALSE(action->GetComponentInChildren<Label>()->text().empty()) << shown->name();
  }
  banner->Destroy();
  auto* handler = view->GetComponent<NativeAdHandler>();
  ASSERT_NE(handler, nullptr);
  // The impression is not expected at once: the view gets 150 frames, 2.5 s at 60 a second, in
  // plain sight first.
  Frames(150);
  EXPECT_TRUE(handler->ImpressionLogged());
  // Turned too far, or faded, a view is not seen.
  EXPECT_TRUE(handler->CheckTargetViewability(view));
  view->SetLocalRotation(50);
  EXPECT_FALSE(handler->CheckTargetViewability(view));
  // 320 degrees is a turn of 40 the other way, so the tilt is measured by the shorter way round:
  // 40 passes where 50 did not.
  view->SetLocalRotation(320);
  EXPECT_TRUE(handler->CheckTargetViewability(view));
  view->GetComponent<Panel>()->alpha = 0.8f;
  EXPECT_FALSE(handler->CheckTargetViewability(view));
  // Made opaque again, so that the next check can fail only because of the position.
  view->GetComponent<Panel>()->alpha = 1;
  view->SetLocalPosition(2000, 0);
  EXPECT_FALSE(handler->CheckTargetViewability(view));
}

TEST_F(NativeFixture, TheFirstNetworksViewFillsHiddenUntilAskedAndReportsClicks) {
  std::vector<std::string> clicks;
  G::EventSystem()->RegisterListener<OnClickAd>([&](const OnClickAd& e) {
    if (e.Type == AdsType::AdmobNativeAd) clicks.push_back(e.Place);
  });
  GameObject* root = BuildAdmobNativeView(uiRoot, {0, 0}, 5, "test", false);
  auto* refresher = root->GetComponent<AdmobNativeAdObject>();
  ASSERT_TRUE(FramesUntil([&] { return !shows.empty(); }));
  EXPECT_EQ(shows, std::vector<std::string>{"filled"});
  // Showing means that the ad has filled the view, not that the player sees it: the content stays
  // inactive until SetView.
  EXPECT_EQ(refresher->State, AdmobNativeAdObject::AdState::Showing);
  EXPECT_FALSE(root->Find("ViewObject")->activeSelf());
  EXPECT_EQ(root->FindDeep("Rating")->GetComponent<Label>()->text(), "4.6");
  EXPECT_EQ(root->FindDeep("Price")->GetComponent<AdmobNativeClickChecker>(),
            nullptr);  // no price, no checker
  refresher->SetView(true, true);
  EXPECT_TRUE(root->Find("ViewObject")->activeSelf());
  // Calls the checker directly, without a pointer or a hit test. The place reported is the name
  // given when the view was built.
  root->FindDeep("CallToAction")->GetComponent<AdmobNativeClickChecker>()->Touched();
  EXPECT_EQ(clicks, std::vector<std::string>{"test"});
  EXPECT_EQ(root->FindDeep("Body")->GetComponent<AdmobNativeClickChecker>(), nullptr);
}

TEST_F(NativeFixture, FailedNativeLoadsRetryLaterAndLater) {
  AdLoaderStandIn::fill = NativeAdStandIn::Fill::Failed;
  // A short interval, so that the quiet 120 frames below say something about the hidden view
  // rather than about a long wait.
  AdsManager::Live()->Settings().AdmobNativeAdFailRefreshInterval = 1;
  GameObject* root = BuildAdmobNativeView(uiRoot, {0, 0}, 5, "test", true);
  auto* refresher = root->GetComponent<AdmobNativeAdObject>();
  ASSERT_TRUE(FramesUntil([&] { return refresher->RetryCount() == 1; }));
  // The view is hidden, so its shown time does not grow: only a change of the network retries.
  Frames(120);
  EXPECT_EQ(refresher->RetryCount(), 1);
  G::EventSystem()->Trigger(OnInternetReachabilityChanged{});
  ASSERT_TRUE(FramesUntil([&] { return refresher->RetryCount() == 2; }));
  // Each attempt reports its own failure once, so two attempts leave exactly two entries.
  EXPECT_EQ(shows, (std::vector<std::string>{"unfilled", "unfilled"}));
}

}  // namespace
}  // namespace sixfold
