// The push token's trip to the game server: it waits for a logged-in link and is sent again until the server
// takes it.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "app/phone_wiring.h"
#include "engine/time.h"
#include "net/client/client_fixture.h"
#include "net/client/net_st.h"

namespace sixfold::testing {
namespace {

class PushIdTest : public ClientFixture {
 protected:
  // The value the server keeps as the player's "push_id"; empty when it keeps none.
  std::string StoredPushId() {
    SQLite::Database db((m_folder / "server.db").string(), SQLite::OPEN_READONLY);
    SQLite::Statement q(db, "SELECT value FROM player_values WHERE name = 'push_id'");
    return q.executeStep() ? q.getColumn(0).getString() : "";
  }
};

TEST_F(PushIdTest, TheTokenWaitsForTheLoginAndIsSentAgainAfterARefusal) {
  Net_ST& net = Net_ST::I();
  ASSERT_TRUE(Until([&] { return net.Get_State() == SOCKET_STATE::MSGREADY; }));
  m_owner->StartTask(ProcessSendPushIdToServer("token-0"));
  Net_Result joined;
  ASSERT_TRUE(Run(net.QUICK_JOIN([&](Net_Result r) { joined = r; })));
  ASSERT_TRUE(joined.IsSuccess);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(StoredPushId(), "") << "connected but not logged in: nothing is sent";
  Net_Result logged;
  ASSERT_TRUE(Run(net.QUICK_LOGIN([&](Net_Result r) { logged = r; })));
  ASSERT_TRUE(logged.IsSuccess);
  ASSERT_TRUE(Until([&] { return StoredPushId() == "token-0"; }));

  // A busy server refuses the next token (and, reconnecting, the saved login); once the player is logged in
  // again the token goes again, 5 s after the refusal.
  m_relay->SetFaults({0, 0, 100});
  const double refused = Time::realtime;
  m_owner->StartTask(ProcessSendPushIdToServer("token-1"));
  for (int i = 0; i < 30; ++i) Frame();
  m_relay->SetFaults({});
  ASSERT_TRUE(Until([&] { return net.Get_State() == SOCKET_STATE::MSGREADY; }));
  ASSERT_TRUE(Run(net.QUICK_LOGIN([&](Net_Result r) { logged = r; })));
  ASSERT_TRUE(logged.IsSuccess);
  ASSERT_TRUE(Until([&] { return StoredPushId() == "token-1"; }, 1200));
  EXPECT_GE(Time::realtime - refused, 5.0);
}

}  // namespace
}  // namespace sixfold::testing
