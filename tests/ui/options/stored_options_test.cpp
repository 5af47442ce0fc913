/*
 * Checks how the stored options turn saved text into values and back, over a guarded store that
 * lives in memory. It covers the defaults, the exact text that counts as on, and the event raised
 * by the push switch.
 */
#include "ui/options/stored_options.h"

#include <gtest/gtest.h>

#include "base/settings_store.h"
#include "net/client/net_st.h"
#include "net/store/guarded_store.h"
#include "platform/application_object.h"
#include "platform/g.h"

namespace sixfold {
namespace {

TEST(StoredOptions, FreshDefaultsExactFlagsAndThePushEvent) {
  auto settings = SettingsStore::InMemory();
  GuardedStore guarded(*settings, "device-1");
  GuardedStore::SetCurrent(&guarded);
  Net_ST::SAVETEXT("OPTION_FX", "True");
  STD& options = STD::I();
  EXPECT_TRUE(options.OPTION_BGM());
  EXPECT_FALSE(options.OPTION_FX()) << "only the exact text \"true\" is on";
  EXPECT_FALSE(options.MAINMENU_POLICY());
  EXPECT_EQ(options.PLAYING_STAGE(), "- / -");
  EXPECT_EQ(options.PLAYING_RANK(), 0);
  EXPECT_EQ(options.PLAYING_POINT(), 100);
  int raised = 0;
  G::EventSystem()->RegisterListener<OnPushStateChanged>([&](const OnPushStateChanged&) { ++raised; });
  options.SetOPTION_NOTI(false);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Net_ST::LOADTEXT("OPTION_NOTI", ""), "false");
  NetHooks::setNick("ann");
  EXPECT_EQ(options.m_myNick, "ann");
  // The store is a local object, so the current pointer must be cleared before it goes out of
  // scope.
  GuardedStore::SetCurrent(nullptr);
}

}  // namespace
}  // namespace sixfold
