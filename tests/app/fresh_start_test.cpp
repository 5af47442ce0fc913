// A fresh start, as each test gets one: nothing the last test started, set or stored is left.
#include <gtest/gtest.h>

#include <chrono>

#include "base/clock.h"
#include "base/fresh_state.h"
#include "base/settings_store.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/task.h"
#include "engine/time.h"
#include "net/client/net_st.h"
#include "platform/g.h"
#include "ui/hub/input_events.h"
#include "ui/options/stored_options.h"

namespace sixfold {
namespace {

TEST(FreshStart, LeavesNothingOfWhatCameBefore) {
  // Everything changed up to the restore is looked at again after it. The asserts show that a
  // change really took hold, so that a later check cannot pass just because nothing had moved.
  G::Init();
  ASSERT_TRUE(G::IsInitialized());
  GlobalInputManager::Get();
  Net_ST::I().INVEN_GOLD = 77;
  STD::I().SetOPTION_BGM(false);
  ASSERT_FALSE(STD::I().OPTION_BGM());
  DeviceFacts::reachable = false;
  WallClock::Move(std::chrono::hours(5));
  Engine::Get().Frame();
  ASSERT_GT(Time::frameCount, 0);

  RestoreFreshState();
  EXPECT_TRUE(Engine::Get().Roots().empty()) << "the managers and the input hub's object are gone";
  EXPECT_EQ(tasks::RunningCount(), 0u);
  EXPECT_FALSE(G::IsInitialized()) << "the start-up runs again";
  EXPECT_TRUE(SettingsStore::Current().Keys().empty()) << "the settings in use start empty";
  EXPECT_TRUE(STD::I().OPTION_BGM()) << "the options are read again, from the fresh settings";
  // The object is asked for again and not held in a reference from before the restore, so the
  // check sees what the next test would get.
  EXPECT_EQ(Net_ST::I().INVEN_GOLD, 0);
  EXPECT_TRUE(DeviceFacts::reachable);
  EXPECT_EQ(WallClock::Offset(), std::chrono::seconds(0));
  EXPECT_EQ(Time::frameCount, 0);
  // This call makes the hub's object, so it has to come after the check that no roots are left.
  GlobalInputManager::Get();
  EXPECT_TRUE(Engine::Get().Find("GlobalInputManagerSlave")) << "the input hub comes again with its object";
}

}  // namespace
}  // namespace sixfold
