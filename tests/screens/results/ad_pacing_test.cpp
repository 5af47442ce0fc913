// The pause between two interstitials after clears, online: it counts from the last ad's time, kept across
// restarts, and a date set back since never makes it longer than its length.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "base/clock.h"
#include "base/dates.h"
#include "base/settings_store.h"
#include "core/model/global_define.h"
#include "net/client/client_fixture.h"
#include "net/client/net_st.h"
#include "screens/results/game_clear_popup.h"

namespace sixfold::testing {
namespace {

class AdPacingTest : public ClientFixture {
 protected:
  void TearDown() override {
    WallClock::Move(-m_moved);
    ClientFixture::TearDown();
  }
  void MoveClock(std::chrono::seconds by) {
    WallClock::Move(by);
    m_moved += by;
  }
  std::chrono::seconds m_moved{0};
};

TEST_F(AdPacingTest, AnAdComesOnlyAfterThePauseEvenWhenTheDateWasSetBackAfterTheLastOne) {
  ASSERT_TRUE(Until([] { return Net_ST::I().IsConnect(); }));
  GameClearPopup::blockAdCount = 0;
  const auto pause = std::chrono::seconds(GlobalDefine::Public_Ad_Second());
  SettingsStore::Current().Set("LastAdShowTime", std::to_string(DateTime::Now().ticks));
  EXPECT_FALSE(GameClearPopup::CheckAdShow()) << "inside the pause";
  MoveClock(pause + std::chrono::seconds(5));
  EXPECT_TRUE(GameClearPopup::CheckAdShow()) << "after it";

  SettingsStore::Current().Set("LastAdShowTime", std::to_string(DateTime::Now().ticks));
  GameClearPopup::isChecked = false;
  MoveClock(-std::chrono::hours(24));
  EXPECT_FALSE(GameClearPopup::CheckAdShow()) << "the pause starts again from the date set back";
  MoveClock(pause + std::chrono::seconds(5));
  EXPECT_TRUE(GameClearPopup::CheckAdShow()) << "and lasts no longer than itself, not a day";
}

}  // namespace
}  // namespace sixfold::testing
