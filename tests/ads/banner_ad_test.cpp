#include <gtest/gtest.h>

#include "ads/ads_manager.h"
#include "ads/banner_ad.h"
#include "device/ad_networks.h"
#include "engine/time.h"
#include "platform/g.h"
#include "screens/screen_fixture.h"

namespace sixfold {
namespace {

struct BannerFixture : ScreenFixture {
  CustomBannerAd* banner = nullptr;
  void Start() {
    G::hooks().edition = PublisherType::Plessimar;
    InstallAds();
    G::Init();
    ASSERT_NE(G::Ads(), nullptr);
    banner = G::Ads()->BannerAd();
    ASSERT_TRUE(banner && banner->IsInitialized());
  }
  void TearDown() override {
    // The fill is static and outlives the test, so a test that set NoFill would otherwise starve
    // the next one.
    SampleAdScreen::fill = SampleAdFill::Filled;
    ScreenFixture::TearDown();
    Engine::Get().Quit();
  }
  bool Shown() {
    // Asking also moves the game on by four frames, so a change made just before the call has time
    // to take effect.
    Frames(4);
    return AdmobStandIn::BannerView::VisibleCount() > 0;
  }
  void MenuStarts() {
    banner->Start();
    banner->SetEnable(true);
  }
};

TEST_F(BannerFixture, NothingShowsBeforeTheMenuStartsItAndEachHideNeedsItsOwnEnd) {
  Start();
  banner->SetEnable(true);
  EXPECT_FALSE(Shown());
  MenuStarts();
  EXPECT_TRUE(Shown());
  banner->SetViewStateRef(false);
  banner->SetViewStateRef(false);
  EXPECT_FALSE(Shown());
  banner->SetViewStateRef(true);
  EXPECT_FALSE(Shown());
  banner->SetViewStateRef(true);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(AdmobStandIn::BannerView::VisibleCount(), 1);
}

TEST_F(BannerFixture, ATimedHideRequestedDuringAnotherOneLengthensIt) {
  Start();
  MenuStarts();
  ASSERT_TRUE(Shown());
  banner->Hide(10);
  // At 60 frames a second the second hide comes with 6 s left and makes it 16 s: still hidden 15 s
  // later, shown after 17 s. Had it merely restarted the wait, the banner would be back after 10
  // s.
  Frames(4 * 60);
  banner->Hide(10);
  Frames(15 * 60);
  EXPECT_FALSE(Shown());
  Frames(2 * 60);
  EXPECT_TRUE(Shown());
}

TEST_F(BannerFixture, TheSingleBannerOverridesHidesAndTheNormalOneReturnsOnlyWhenAllowed) {
  Start();
  banner->ShowSingle(BannerAdPositionType::Top, CustomBannerAd::DefaultHeight, AdSize::MediumRectangle());
  ASSERT_TRUE(Shown());  // before the menu has started the banner
  ASSERT_NE(banner->View(), nullptr);
  EXPECT_TRUE(banner->View()->top);
  EXPECT_EQ(banner->View()->height, 250);
  banner->SetViewStateRef(false);
  banner->SetEnable(false);
  EXPECT_TRUE(Shown());
  banner->HideSingle();
  EXPECT_FALSE(Shown());
  // The hide and the switch made under the single banner still count after it goes, so both must
  // be undone.
  banner->SetViewStateRef(true);
  MenuStarts();
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(banner->View()->top);
}

TEST_F(BannerFixture, PausingWithTheSwitchOffLeavesItOff) {
  Start();
  MenuStarts();
  ASSERT_TRUE(Shown());
  G::Ads()->SetBannerAdEnabled(false);
  EXPECT_FALSE(Shown());
  G::Ads()->OnPause();
  G::Ads()->OnResume();
  EXPECT_FALSE(Shown());
  G::Ads()->SetBannerAdEnabled(true);
  EXPECT_TRUE(Shown());
}

TEST_F(BannerFixture, AnUnfilledBannerShowsNothingAndTheNextCheckTriesAgain) {
  Start();
  SampleAdScreen::fill = SampleAdFill::NoFill;
  MenuStarts();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(banner->State, CustomBannerAd::AdState::FailedToLoad);
  SampleAdScreen::fill = SampleAdFill::Filled;
  banner->SetEnable(true);
  EXPECT_TRUE(Shown());
}

TEST(BannerSize, TheAutomaticSizeFollowsTheScreen) {
  struct Case {
    int w, h;
    float dpi;
    int height;
    AdSize want;
  };
  // A height of -1 asks for the automatic one. Pixels times 160 / dpi give the units: 720x600 at
  // 320 dpi is 360x300 and gets height 32, while 1440x2560 is 720x1280 and gets 90.
  for (const Case& c : {Case{1080, 1920, 480, -1, {360, 50}}, Case{720, 720, 100, -1, {720, 50}},
                        Case{720, 1280, 400, -1, {360, 50}}, Case{720, 600, 320, -1, {360, 32}},
                        Case{1440, 2560, 320, -1, {720, 90}}, Case{720, 1280, 50, 40, {0, 40}}}) {
    const AdSize got = CustomBannerAd::AutomaticSize(c.w, c.h, c.dpi, c.height);
    EXPECT_EQ(got.width, c.want.width) << c.w << "x" << c.h << " at " << c.dpi;
    EXPECT_EQ(got.height, c.want.height) << c.w << "x" << c.h << " at " << c.dpi;
  }
  EXPECT_TRUE(CompareAdSize(std::nullopt, std::nullopt));
  EXPECT_FALSE(CompareAdSize(AdSize::MediumRectangle(), std::nullopt));
  EXPECT_TRUE(CompareAdSize(AdSize::MediumRectangle(), AdSize::MediumRectangle()));
}

}  // namespace
}  // namespace sixfold
