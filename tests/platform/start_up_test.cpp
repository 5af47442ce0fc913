// The start-up: the settings records, the managers in their order, the editions and the failure guard.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "base/files.h"
#include "base/log.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "platform/application_object.h"
#include "platform/g.h"
#include "platform/settings_records.h"

namespace sixfold {
namespace {

TEST(StartUp, ShippedRecordsLoadAndTheManagersExistOnce) {
  G::Init();
  ASSERT_TRUE(G::IsInitialized());
  EXPECT_EQ(G::BuildSettings()->ServerChunk, 4271);
  EXPECT_TRUE(G::BuildSettings()->KeyStorePass.empty());
  EXPECT_TRUE(G::GameSettings()->OAuthKey.empty());
  EXPECT_EQ(G::GameSettings()->InAppProductTable.size(), 5u) << "the three star packs and two test products";
  EXPECT_EQ(G::GameSettings()->Product("star5500").PriceKrw, 5500);
  // Counted after the first start-up, so that managers created twice would show as extra roots.
  const size_t roots = Engine::Get().Roots().size();
  G::Init();
  EXPECT_EQ(Engine::Get().Roots().size(), roots) << "a second start-up creates nothing";
  for (const char* name : {"_ApplicationObject", "_NetworkObject", "_ResourceManger", "_PaymentManager",
                           "_PlatformManager", "_AdManager", "_AndroidNativeObject", "_AppsFlyerObject"})
    EXPECT_TRUE(Engine::Get().Find(name)) << name;
  EXPECT_FALSE(Engine::Get().Find("_DebugLogConsole")) << "only in test builds";
  ASSERT_TRUE(G::AppsFlyer());
  EXPECT_FALSE(G::AppsFlyer()->IsInitialized) << "attribution starts in the Brevant editions only";
}

TEST(StartUp, AMissingRecordFailsBeforeAnyManagerExists) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("sixfold-startup-" + std::to_string(::getpid()));
  fs::create_directories(folder / "ClientSettings");
  // Only two records are copied, so loading gets past these and fails on one that is absent. The
  // copies are made before the environment variable is set, because GeneratedFolder() still has to
  // name the complete folder.
  for (const char* record : {"BuildSettings", "AdsSettings"})
    fs::copy_file(GeneratedFolder() / "ClientSettings" / (std::string(record) + ".data"),
                  folder / "ClientSettings" / (std::string(record) + ".data"),
                  fs::copy_options::overwrite_existing);
  ::setenv("SIXFOLD_GENERATED", folder.c_str(), 1);
  std::string dialog, message;
  G::hooks().nativeDialog = [&](const std::string& title, const std::string& text) {
    dialog = title, message = text;
  };
  // Needs a start-up that has not run yet in this process, since a repeated Init does nothing. The
  // failure is reported twice, to the dialog hook and as the exception.
  EXPECT_THROW(G::Init(), std::runtime_error);
  EXPECT_EQ(dialog, "G.Init Error!");
  // rfind with position 0 tests for a prefix; the rest of the message is free to vary.
  EXPECT_EQ(message.rfind("std::runtime_error: ", 0), 0u)
      << "the error's type, then its message: " << message;
  EXPECT_FALSE(Engine::Get().Find("_ApplicationObject"));
  EXPECT_NO_THROW(G::Init()) << "a failed start-up is not run again";
  fs::remove_all(folder);
}

TEST(StartUp, EditionsChooseTheirSwitches) {
  BuildSettings s;
  s.AndroidBundleId = "game.sixfold";
  EXPECT_EQ(s.PatchUrl_GOOGLE(), "https://play.google.com/store/apps/details?id=game.sixfold");
  // A OneStore address, once set, takes the place of the address built from the bundle id.
  s.PatchUrl_OneStore = "onestore://x";
  EXPECT_EQ(s.PatchUrl_GOOGLE(), "onestore://x");
  EXPECT_FALSE(s.IsPlinthar());
  s.AndroidBundleId = "x.plintharx";
  EXPECT_TRUE(s.IsPlinthar()) << "a plain substring test";
  s.PublisherType = PublisherType::Brevantmolpay;
  EXPECT_TRUE(s.IsAppsFlyerEnabled() && s.IsAdColonyOnly() && !s.IsAdmobBannerEnabled());
  EXPECT_EQ(PublisherTypeExtension::GetType("yarrowin"), PublisherType::Yarrowin);
  // Names are matched with their case, and an unknown one throws instead of falling back to a
  // default edition.
  EXPECT_THROW(PublisherTypeExtension::GetType("YARROWIN"), std::invalid_argument);
  // With an empty list the last flag alone decides between -1 and 0; a list that holds the
  // publisher, with the first flag set, gives 1.
  EXPECT_EQ(PublisherActiveState::Decide(PublisherType::Brevant, {}, false, false), -1);
  EXPECT_EQ(PublisherActiveState::Decide(PublisherType::Brevant, {}, false, true), 0);
  EXPECT_EQ(PublisherActiveState::Decide(PublisherType::Brevant, {PublisherType::Brevant}, true, false), 1);
}

TEST(StartUp, GameSettingsRefuseADuplicateKey) {
  GameSettings s;
  // The rows differ in their first field and share the second, "star1100", which is the key that
  // must be unique.
  s.InAppProducts = {{"a", "star1100", "g", "i", 1100, 99, "d", ProductBuyType::Consumable},
                     {"b", "star1100", "g2", "i2", 1100, 99, "d", ProductBuyType::Consumable}};
  EXPECT_THROW(s.Init(), std::runtime_error);
  // The product list itself is still usable after Init has thrown; only the lookup by key was
  // refused.
  EXPECT_EQ(s.InAppProducts[0].GetMolpayDescription("R1"), "d (R1)");
  EXPECT_EQ(s.InAppProducts[0].UnknownSku(), "Editor_g");
}

TEST(StartUp, ReachabilityChangesAreAnnouncedOnceWithinHalfASecond) {
  G::Init();
  int announced = 0;
  G::EventSystem()->RegisterListener<OnInternetReachabilityChanged>(
      [&](const OnInternetReachabilityChanged&) { ++announced; });
  DeviceFacts::reachable = true;
  // One frame stands for a tenth of a second of simulated time, so no real waiting is needed.
  const auto frame = [] {
    Time::realtime += 0.1;
    Engine::Get().Frame();
  };
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(announced, 1) << "the first read finds the device online";
  DeviceFacts::reachable = false;
  // Six frames are 0.6 s, past the half second in which a change has to be noticed. A count of
  // exactly 2 also shows that an unchanged state is not announced again.
  for (int i = 0; i < 6; ++i) frame();
  EXPECT_EQ(announced, 2);
}

// Actions queued from any thread run in the application object's next frame, in order; one that fails ends
// that frame's run and leaves the rest for the next frame.
TEST(StartUp, MainThreadActionsRunInOrderAndAFailureDefersTheRest) {
  G::Init();
  std::vector<std::string> ran;
  // Joined before the frame runs, so the first action is surely queued by then. The vector needs
  // no lock, because the actions run inside Frame() on the test's own thread.
  std::thread([&] {
    ApplicationObject::ExecuteOnMainThread([&] {
      ran.push_back("first");
      // Queued while the queue is being worked off, so the run has to accept new entries during an
      // action and go on until none are left.
      ApplicationObject::ExecuteOnMainThread([&] { ran.push_back("queued by the first"); });
    });
  }).join();
  Engine::Get().Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "queued by the first"})) << "both in the same frame";

  ApplicationObject::ExecuteOnMainThread([] { throw std::runtime_error("an action fails"); });
  ApplicationObject::ExecuteOnMainThread([&] { ran.push_back("after the failure"); });
  {
    // Lives only for the one frame in which an exception is expected, so a failure in another
    // frame is not covered by it.
    ExpectExceptions expected;
    Engine::Get().Frame();
  }
  EXPECT_EQ(ran.size(), 2u) << "the failure ends the frame's run";
  Engine::Get().Frame();
  EXPECT_EQ(ran.back(), "after the failure");
  // The failed action is gone from the queue. Had it stayed, it would throw again here and the one
  // behind it would never run.
  EXPECT_EQ(ran.size(), 3u);
}

}  // namespace
}  // namespace sixfold
