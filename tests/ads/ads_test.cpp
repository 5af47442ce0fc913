#include <gtest/gtest.h>

#include <optional>

#include "ads/adcolony_ads.h"
#include "ads/admob_helper.h"
#include "ads/ads_manager.h"
#include "ads/full_screen_ads.h"
#include "device/ad_networks.h"
#include "net/client/net_st.h"
#include "platform/g.h"
#include "screens/screen_fixture.h"
#include "ui/options/stored_options.h"

namespace sixfold {
namespace {

// Starts the game with a chosen edition and platform and records ad events as text, in the order
// they arrive.
struct AdsFixture : ScreenFixture {
  std::vector<std::string> events;

  void Start(PublisherType edition = PublisherType::Plessimar, Platform platform = Platform::Android) {
    // Platform and edition are set before InstallAds and G::Init, so that both already run with
    // them.
    DeviceFacts::platform = platform;
    G::hooks().edition = edition;
    InstallAds();
    G::Init();
    ASSERT_NE(G::Ads(), nullptr);
    auto* bus = G::EventSystem();
    bus->RegisterListener<OnShowAd>([this](const OnShowAd& e) {
      events.push_back(std::string("show:") + (e.IsFilled ? "filled:" : "unfilled:") + e.Place);
    });
    bus->RegisterListener<OnRewardAd>([this](const OnRewardAd& e) { events.push_back("reward:" + e.Place); });
    Frames(2);
  }
  void TearDown() override {
    // The fill is static and outlives the test; without this a NoFill test would starve the next
    // one.
    SampleAdScreen::fill = SampleAdFill::Filled;
    ScreenFixture::TearDown();
    Engine::Get().Quit();
  }
  // Asks for a video; answers what it gave after `watch` seconds of it.
  std::vector<RewardAdResult> Watch(float watch) {
    // Shared with the callback, so the list still exists if an answer comes after Watch has
    // returned.
    auto answers = std::make_shared<std::vector<RewardAdResult>>();
    G::Ads()->RewardAd()->Show([answers](RewardAdResult r) { answers->push_back(r); }, "video");
    Frames(3);
    // An unfilled request opens no screen, so there is nothing to watch or close.
    if (SampleAdScreen::IsShowing()) {
      // Counts 60 frames to the second: 1.0 runs 60 frames, too few for the reward, and 3.2 runs
      // 192, which is enough.
      Frames(int(watch * 60));
      SampleAdScreen::Close();
    }
    Frames(3);
    return *answers;
  }
};

// Both videos log a show, but only the watched one adds a reward event. The skipped one must come
// back as cancelled, not merely as failed.
TEST_F(AdsFixture, TheSecondNetworkPaysAWatchedVideoAndNotASkippedOne) {
  Start(PublisherType::Brevant);
  auto answers = Watch(1.0f);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].IsSuccess);
  EXPECT_TRUE(answers[0].IsUserCancelled);
  answers = Watch(3.2f);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].IsSuccess);
  EXPECT_EQ(events, (std::vector<std::string>{"show:filled:video", "show:filled:video", "reward:video"}));
}

// The second Watch succeeds only if closing the first video led to another load, so it covers the
// reload as well as the reward.
TEST_F(AdsFixture, ASkippedVideoPaysNothingAndTheNextOneLoadsAgain) {
  Start();
  auto answers = Watch(1.0f);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].IsUserCancelled);
  answers = Watch(3.2f);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].IsSuccess);
}

TEST_F(AdsFixture, AnUnfilledVideoFailsAndIsStillLogged) {
  for (PublisherType edition : {PublisherType::Plessimar}) {
    // Set before Start, so that a load made during its first frames already finds no ad.
    SampleAdScreen::fill = SampleAdFill::NoFill;
    Start(edition);
    const auto answers = Watch(0);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].IsSuccess);
    // A missing ad is a failure but not a cancellation; both flags are false.
    EXPECT_FALSE(answers[0].IsUserCancelled);
    EXPECT_EQ(events, (std::vector<std::string>{"show:unfilled:video"}));
  }
}

// The refused request must not disturb the open one: its answer comes first, and the first request
// is still paid afterwards.
TEST_F(AdsFixture, ARequestWhileAnotherIsOpenFailsAtOnceAndTheFirstIsStillAnswered) {
  Start();
  std::vector<std::string> answers;
  G::Ads()->RewardAd()->Show(
      [&](RewardAdResult r) { answers.push_back(r.IsSuccess ? "first:ok" : "first:no"); }, "a");
  Frames(3);
  G::Ads()->RewardAd()->Show(
      [&](RewardAdResult r) { answers.push_back(r.IsSuccess ? "second:ok" : "second:no"); }, "b");
  // Checked with no frame in between, which shows that the refusal comes from within Show.
  EXPECT_EQ(answers, (std::vector<std::string>{"second:no"}));
  // 200 frames are over three seconds, long enough for the video to count as watched.
  Frames(200);
  SampleAdScreen::Close();
  Frames(3);
  EXPECT_EQ(answers, (std::vector<std::string>{"second:no", "first:ok"}));
}

// A platform other than a phone still gets a reward ad object, so callers need no null check. Its
// Show answers before returning, and no screen opens.
TEST_F(AdsFixture, WithoutAPhoneEveryVideoFailsAtOnce) {
  Start(PublisherType::Plessimar, Platform::Other);
  ASSERT_NE(G::Ads()->RewardAd(), nullptr);
  bool failed = false;
  G::Ads()->RewardAd()->Show([&](RewardAdResult r) { failed = !r.IsSuccess; }, "x");
  EXPECT_TRUE(failed);
  EXPECT_FALSE(SampleAdScreen::IsShowing());
}

TEST_F(AdsFixture, TheInterstitialSwitchChoosesBetweenTheAdAndNothing) {
  Start();
  // Kept to check below that switching back on returns this same object and not a new one.
  BaseInterstitialAd* target = G::Ads()->InterstitialAd();
  std::vector<bool> shown;
  G::Ads()->SetInterstitialAdEnabled(false);
  G::Ads()->InterstitialAd()->Show("x", [&](bool s) { shown.push_back(s); });
  // While switched off, Show still answers, with false and without waiting for a frame, so a
  // caller that continues in the callback is not left hanging.
  EXPECT_EQ(shown, std::vector<bool>{false});
  EXPECT_FALSE(SampleAdScreen::IsShowing());
  G::Ads()->SetInterstitialAdEnabled(true);
  EXPECT_EQ(G::Ads()->InterstitialAd(), target);
  G::Ads()->InterstitialAd()->Show("x", [&](bool s) { shown.push_back(s); });
  Frames(3);
  ASSERT_TRUE(SampleAdScreen::IsShowing());
  SampleAdScreen::Close();
  Frames(3);
  EXPECT_EQ(shown, (std::vector<bool>{false, true}));
}

// The ad events that reach the server's log, and how: video starts and rewards, and clicks by kind.
TEST_F(AdsFixture, TheAdLogSendsVideoStartsRewardsAndClicksByKind) {
  Start();
  struct Case {
    std::function<void()> raise;
    std::string sent;  // empty: nothing is logged
  };
  auto* bus = G::EventSystem();
  // The events are raised on the bus directly, so no ad has to load. An unfilled video is logged
  // as a start just like a filled one, shows of interstitials and banners are not logged, and an
  // empty place leaves an empty field, as in "band||1".
  const std::vector<Case> cases = {
      {[&] { bus->Trigger(OnShowAd{AdsType::AdmobRewardVideo, "p", false}); }, "movie_s|p|1"},
      {[&] { bus->Trigger(OnShowAd{AdsType::AdColonyRewardVideo, "p", true}); }, "movie_s|p|1"},
      {[&] { bus->Trigger(OnShowAd{AdsType::AdmobInterstitial, "p", true}); }, ""},
      {[&] { bus->Trigger(OnShowAd{AdsType::Banner, "", true}); }, ""},
      {[&] { bus->Trigger(OnRewardAd{AdsType::AdColonyRewardVideo, "p"}); }, "movie_e|p|1"},
      {[&] { bus->Trigger(OnClickAd{AdsType::Banner, ""}); }, "band||1"},
      {[&] { bus->Trigger(OnClickAd{AdsType::FacebookNative, "n"}); }, "band|n|1"},
      {[&] { bus->Trigger(OnClickAd{AdsType::AdmobNativeAd, "n"}); }, "full|n|1"},
      {[&] { bus->Trigger(OnClickAd{AdsType::AdColonyInterstitial, "p"}); }, "full|p|1"},
      {[&] { bus->Trigger(OnClickAd{AdsType::AdmobRewardVideo, "p"}); }, ""},
      {[&] { bus->Trigger(OnClickAd{AdsType::AdChoices, "n"}); }, ""},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    // The first two cases expect the same text, so finding it is not enough: the last queued
    // record must also have changed. For an empty expectation it must have stayed the same.
    const Net_ST::Record before = Net_ST::I().LastQueued();
    cases[i].raise();
    const Net_ST::Record after = Net_ST::I().LastQueued();
    if (cases[i].sent.empty()) {
      EXPECT_EQ(after, before) << "case " << i;
    } else {
      ASSERT_NE(after, before) << "case " << i;
      EXPECT_NE(after->m_msg_send.find("pay_ad||" + cases[i].sent), std::string::npos)
          << "case " << i << ": " << after->m_msg_send;
    }
  }
}

TEST_F(AdsFixture, TheSecondNetworksExpiringAdIsFetchedAgainAndAClickCountsAsFull) {
  Start(PublisherType::Brevant);
  CustomAdColonyAd* wrapper = G::Ads()->AdColonyAd();
  ASSERT_TRUE(wrapper->IsInitialized);
  EXPECT_TRUE(G::Ads()->RewardAd()->IsReady()) << "ready as soon as the network was asked to configure";
  ASSERT_EQ(Watch(3.2f).size(), 1u);
  // Drops the first video's events, so that what follows can only come from the expiry.
  events.clear();
  // The kept ad expires: the new one is shown under the label of the last request.
  AdColonyStandIn::Expire(wrapper->RewardZoneId);
  Frames(3);
  // Nobody asked for this show; it appears because the expired ad was fetched again.
  EXPECT_EQ(events, std::vector<std::string>{"show:filled:video"});
  const Net_ST::Record before = Net_ST::I().LastQueued();
  AdColonyStandIn::Handlers().clicked(wrapper->RewardZoneId);
  ASSERT_NE(Net_ST::I().LastQueued(), before);
  // The click arrives with a zone only, yet the log carries "video", the place of the last
  // request.
  EXPECT_NE(Net_ST::I().LastQueued()->m_msg_send.find("pay_ad||full|video|1"), std::string::npos);
}

// Uses its own ad object beside the manager's. Initialized after Init and Shown after each close
// are the signs that it does not load ahead.
TEST_F(AdsFixture, TheInHouseVideoLoadsFromTheChosenUnitOnlyWhenAsked) {
  Start();
  TestRewardAd ad;
  ad.Init();
  EXPECT_EQ(ad.State, AdState::Initialized) << "nothing loads at start";
  std::vector<bool> paid;
  for (const auto type : {TestRewardAd::AdType::AdColony, TestRewardAd::AdType::Facebook}) {
    ad.SetAdType(type);
    RunOnAdsObject(ad.ProcessShow([&paid](RewardAdResult r) { paid.push_back(r.IsSuccess); }, "x"));
    Frames(3);
    // Both types load through one shared video object, so its unit id shows that SetAdType took
    // effect for this pass.
    EXPECT_EQ(AdmobStandIn::SharedRewardedVideo().adUnitId, TestRewardAd::AdUnitIds[type]);
    ASSERT_TRUE(SampleAdScreen::IsShowing());
    SampleAdScreen::Close();  // skipped at once
    Frames(3);
    EXPECT_EQ(ad.State, AdState::Shown) << "nothing loads after a close";
  }
  EXPECT_EQ(paid, (std::vector<bool>{false, false}));
}

// Unlike a second video request, which is refused, a second interstitial request is held until its
// turn.
TEST_F(AdsFixture, ASecondInterstitialWaitsForTheFirstToCloseAndTheNextToLoad) {
  Start();
  std::vector<std::string> shown;
  G::Ads()->InterstitialAd()->Show("a", [&](bool s) { shown.push_back(s ? "a:shown" : "a:none"); });
  Frames(3);
  G::Ads()->InterstitialAd()->Show("b", [&](bool s) { shown.push_back(s ? "b:shown" : "b:none"); });
  Frames(3);
  ASSERT_TRUE(SampleAdScreen::IsShowing());
  SampleAdScreen::Close();
  Frames(5);
  // The second ad is on screen by now but not yet answered: the callback comes after the close,
  // not at the opening.
  EXPECT_EQ(shown, std::vector<std::string>{"a:shown"});
  ASSERT_TRUE(SampleAdScreen::IsShowing()) << "the second shows the ad loaded after the first";
  SampleAdScreen::Close();
  Frames(5);
  EXPECT_EQ(shown, (std::vector<std::string>{"a:shown", "b:shown"}));
  EXPECT_FALSE(SampleAdScreen::IsShowing());
}

TEST_F(AdsFixture, TheNativeAdTimingComesFromTheServersSwitchesOnceTheyArrive) {
  // STD is shared between tests, so switches left from another one would be applied during Start.
  STD::I().m_plinthar_json.clear();
  Start();
  AdsSettingsValues& settings = G::Ads()->Settings();
  // Values that differ from the 45 and 3 sent below, so that a change can be seen.
  settings.FacebookNativeAdRefreshInterval = 1, settings.FacebookNativeAdCacheCount = 2;
  Frames(5);
  EXPECT_EQ(settings.FacebookNativeAdCacheCount, 2) << "offline the switches never come, and it waits";
  // The value reads as seconds, then count: an interval of 45 and a cache of 3.
  STD::I().m_plinthar_json = R"({"facebook_ad":"45:3"})";
  Frames(2);
  EXPECT_EQ(settings.FacebookNativeAdRefreshInterval, 45);
  EXPECT_EQ(settings.FacebookNativeAdCacheCount, 3);
  STD::I().m_plinthar_json.clear();
}

// The value is applied whole or not at all: "45:y" has a valid number of seconds, but the interval
// stays at 1 because the count cannot be read.
TEST(AdsSettingsTest, NativeAdTimingTakesSecondsAndACountOrChangesNothing) {
  struct Case {
    std::string value;
    bool applied;
    float seconds;
    int count;
  };
  for (const Case& c : std::vector<Case>{{"45:3", true, 45, 3},
                                         {"30:5", true, 30, 5},
                                         {"45", false, 1, 2},
                                         {"x:3", false, 1, 2},
                                         {"45:y", false, 1, 2}}) {
    AdsSettingsValues s;
    s.FacebookNativeAdRefreshInterval = 1, s.FacebookNativeAdCacheCount = 2;
    EXPECT_EQ(ApplyNativeAdTiming(c.value, s), c.applied) << c.value;
    EXPECT_EQ(s.FacebookNativeAdRefreshInterval, c.seconds) << c.value;
    EXPECT_EQ(s.FacebookNativeAdCacheCount, c.count) << c.value;
  }
}

// A public build may load with or without a list. A test build needs its own id on the list or the
// waiver, and a missing list counts like an empty one. With the waiver the device's own id is put
// in front of the list in the request.
TEST(AdmobHelperTest, TestBuildsLoadOnlyOnListedOrWaivedDevicesAndEveryRequestNamesTheList) {
  DeviceFacts::deviceId = "desk";
  // The id is derived from deviceId, which therefore has to be set first.
  const std::string self = AdmobHelper::GetAdmobDeviceId();
  EXPECT_EQ(self.size(), 32u);  // the digest in upper-case hexadecimal
  EXPECT_EQ(self.find_first_of("abcdef"), std::string::npos);
  struct Case {
    BuildType build;
    std::optional<std::vector<std::string>> list;
    bool waived, allowed;
    std::vector<std::string> named;
  };
  const std::vector<std::string> other{"OTHER"}, mine{"OTHER", self};
  for (const Case& c : std::vector<Case>{{BuildType::Public, std::nullopt, false, true, {}},
                                         {BuildType::Public, other, false, true, other},
                                         {BuildType::Test, std::nullopt, false, false, {}},
                                         {BuildType::Test, std::vector<std::string>{}, false, false, {}},
                                         {BuildType::Test, other, false, false, other},
                                         {BuildType::Test, mine, false, true, mine},
                                         {BuildType::Test, other, true, true, {self, "OTHER"}}}) {
    DeviceFacts::buildType = c.build;
    AdmobHelper::TestDeviceIds = c.list;
    AdmobHelper::IgnoreCheckAdmobTestDevice = c.waived;
    AdRequestBuilder request;
    EXPECT_EQ(AdmobHelper::CheckAdmobTestDevice(), c.allowed);
    EXPECT_EQ(AdmobHelper::MayLoad("unit"), c.allowed);
    EXPECT_FALSE(AdmobHelper::MayLoad("")) << "no unit, no ad";
    EXPECT_EQ(AdmobHelper::CheckRequest(request).testDevices, c.named);
  }
  // No fixture resets these, and a test build left here would stop ads from loading in later
  // tests.
  DeviceFacts::buildType = BuildType::Public;
  AdmobHelper::TestDeviceIds.reset();
  AdmobHelper::IgnoreCheckAdmobTestDevice = false;
}

// An id is the third field of a line; lines with fewer fields are skipped and further fields
// ignored. Empty text means no list at all, while a header alone means an empty list.
TEST(AdmobHelperTest, TheDeviceListSkipsItsHeaderAndShortLines) {
  EXPECT_EQ(AdmobHelper::ParseTestDeviceIds(""), std::nullopt);
  // Lines end with "\r\n" here, so text with bare "\n" counts as one line, the header, and yields
  // no id.
  EXPECT_EQ(AdmobHelper::ParseTestDeviceIds("h\na,b,ID1\n"), std::vector<std::string>{});
  EXPECT_EQ(AdmobHelper::ParseTestDeviceIds("header"), std::vector<std::string>{});
  EXPECT_EQ(AdmobHelper::ParseTestDeviceIds("h\r\na,b,ID1\r\nshort,line\r\nc,d,ID2,more\r\n"),
            (std::vector<std::string>{"ID1", "ID2"}));
  // The well-known MD5 example; this digest is in lower case, unlike the device id above.
  EXPECT_EQ(AdmobHelper::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace sixfold

namespace sixfold {
namespace {

// The asker is destroyed before a single frame has run, yet the video still opens. Closing it must
// end the request, or later requests would be refused as in the test with two of them.
TEST_F(AdsFixture, LeavingWhileAVideoLoadsOrShowsAnswersNobodyWhoIsGone) {
  Start();
  auto* owner = Engine::Get().CreateRoot("Asker");
  int answers = 0;
  // The callback holds its owner weakly and checks it itself, so a late answer finds null and
  // counts nothing.
  G::Ads()->RewardAd()->Show(
      [weak = Weak<GameObject>(owner), &answers](RewardAdResult) {
        if (weak.Get()) ++answers;
      },
      "video");
  owner->Destroy();
  Frames(3);
  ASSERT_TRUE(SampleAdScreen::IsShowing());
  SampleAdScreen::Close();
  Frames(3);
  EXPECT_EQ(answers, 0);
  EXPECT_FALSE(G::Ads()->RewardAd()->HasOpenRequest()) << "the next request is free to go";
}

}  // namespace
}  // namespace sixfold
