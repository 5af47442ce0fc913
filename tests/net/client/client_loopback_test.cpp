// The client against the stand-in server over real loopback sockets: the quick account, saves, restarts of
// both sides and loads; and a seeded run with split, late and cut-off lines, busy answers and restarts.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "base/random.h"
#include "base/text.h"
#include "engine/device.h"
#include "net/client/client_fixture.h"
#include "net/client/net_st.h"
#include "ui/options/stored_options.h"

namespace sixfold::testing {
namespace {

Net_ST& Net() { return Net_ST::I(); }

class ClientLoopback : public ClientFixture {
 protected:
  bool Connected() {
    return Until([] { return Net().Get_State() == SOCKET_STATE::MSGREADY; });
  }
  bool JoinAndLogin() {
    Net_Result joined, logged;
    if (!Run(Net().QUICK_JOIN([&](Net_Result r) { joined = r; }))) return false;
    if (!Run(Net().QUICK_LOGIN([&](Net_Result r) { logged = r; }))) return false;
    return joined.IsSuccess && logged.IsSuccess;
  }
  bool Save(ValueMap values) {
    bool done = false;
    return Run(Net().OFF_Save(
               std::make_shared<ValueMap>(std::move(values)), [&] { done = true; }, false)) &&
           done;
  }
  // What the screens do after a refused saved login: log in again once the link is up.
  void KeepLoggedIn() {
    if (Net().IsConnect() && Net().m_Q_LoginMsg.empty()) Run(Net().QUICK_LOGIN(nullptr));
  }
  ValueMap Load(ValueMap defaults) {
    auto data = std::make_shared<ValueMap>(std::move(defaults));
    EXPECT_TRUE(Run(Net().OFF_Load(data, nullptr, false)));
    return *data;
  }
  // The game quits and starts again on the same data folder: the link and the login are gone, the stored
  // settings stay. The local copies are made stale, so that what a load gives can only come from the server.
  void RestartClient(const std::vector<std::string>& names) {
    Net().Exit();
    for (const std::string& name : names) Net_ST::SAVETEXT("PRIVATE_VALUE_" + name, "stale");
    ASSERT_TRUE(m_settings->Flush(true));
  }
};

TEST_F(ClientLoopback, JoinLoginSaveRestartBothAndLoad) {
  ASSERT_TRUE(Connected());
  ASSERT_TRUE(JoinAndLogin());
  EXPECT_FALSE(Net_ST::LOADTEXT("LOGIN_UID", "").empty());
  EXPECT_FALSE(Net().m_LoginId.empty());
  // A value with a separator, a backtick and a trailing backslash stays one field and sets nothing else.
  const std::string stage = R"({"s":[1,2]}|gem|99`x)";
  ASSERT_TRUE(Save({{"stage_info", stage}, {"gold", "345"}, {"nick", "a:gem{99"}}));
  EXPECT_TRUE(Net_ST::UploadList().empty()) << "an answered upload empties the list";
  EXPECT_EQ(Net().INVEN_GOLD, 345);

  RestartClient({"stage_info", "gold", "nick"});
  StopServer();
  StartServer();
  ASSERT_TRUE(Connected());
  Net_Result logged;
  ASSERT_TRUE(Run(Net().QUICK_LOGIN([&](Net_Result r) { logged = r; })));
  ASSERT_TRUE(logged.IsSuccess);
  EXPECT_EQ(STD::I().m_myNick, "a:gem{99") << "the login reply carries the nickname";
  const ValueMap loaded = Load({{"stage_info", ""}, {"gold", ""}, {"nick", ""}, {"gem", "7"}});
  EXPECT_EQ(*loaded.Find("stage_info"), stage);
  EXPECT_EQ(*loaded.Find("gold"), "345");
  EXPECT_EQ(*loaded.Find("nick"), "a:gem{99");
  EXPECT_NE(*loaded.Find("gem"), "99") << "the nickname did not set gems";
}

TEST_F(ClientLoopback, OfflineSavesWaitAndGoUpWithTheNextOnlineSave) {
  ASSERT_TRUE(Connected());
  ASSERT_TRUE(JoinAndLogin());
  DeviceFacts::reachable = false;
  Until([] { return !Net().IsConnect(); }, 120);
  ASSERT_TRUE(Save({{"stage_info", "offline"}}));
  EXPECT_EQ(Net_ST::UploadList(), std::vector<std::string>{"stage_info"});
  DeviceFacts::reachable = true;
  ASSERT_TRUE(Until([] { return Net().IsConnect(); }));
  ASSERT_TRUE(Save({{"cs_msg", "mp:1"}}));
  EXPECT_TRUE(Net_ST::UploadList().empty());
  RestartClient({"stage_info"});
  Net().OFF_Set_Quick_Login();
  ASSERT_TRUE(Run(Net().QUICK_LOGIN(nullptr)));
  EXPECT_EQ(*Load({{"stage_info", ""}}).Find("stage_info"), "offline");
}

TEST_F(ClientLoopback, AMoneyReplyRefreshesTheLocalCurrenciesUnlessTheyWait) {
  ASSERT_TRUE(Connected());
  ASSERT_TRUE(JoinAndLogin());
  ASSERT_TRUE(Save({{"gem", "40"}}));
  Net_ST::SAVETEXT("PRIVATE_VALUE_gem", "1");
  bool answered = false;
  struct Receiver : ScriptNet {
    bool* flag;
    void Event(int32_t type, MSG_paser*) override {
      if (type == int32_t(MSG_TYPE::INVEN_MONEY)) *flag = true;
    }
  } receiver;
  receiver.flag = &answered;
  Net().Call_InvenMoney(&receiver);
  ASSERT_TRUE(Until([&] { return answered; }));
  EXPECT_EQ(Net().INVEN_GEM, 40);
  EXPECT_EQ(Net_ST::LOADTEXT("PRIVATE_VALUE_gem", ""), "40");
}

// What this device earned offline goes up as its own change: the gold, hints and clears that the server
// gained meanwhile (another phone's purchase, its clears) stay.
TEST_F(ClientLoopback, OfflineChangesGoUpOnTopOfWhatTheServerGainedMeanwhile) {
  ASSERT_TRUE(Connected());
  ASSERT_TRUE(JoinAndLogin());
  const ValueMap start = Load({{"gold", "0"}, {"hint", "0"}});
  const int64_t gold = ParseInt64(*start.Find("gold")).value_or(0);
  const int64_t hints = ParseInt64(*start.Find("hint")).value_or(0);
  DeviceFacts::reachable = false;
  Until([] { return !Net().IsConnect(); }, 120);
  ASSERT_TRUE(Save({{"gold", std::to_string(gold + 3)},
                    {"hint", std::to_string(hints + 1)},
                    {"stage_info", R"({"version":"2","StarCount":[{"ChapterId":"1","Data":"3"}]})"}}));
  DeviceFacts::reachable = true;
  ASSERT_TRUE(Until([] { return Net().IsConnect(); }));
  KeepLoggedIn();
  // The other phone, meanwhile: 100 gold, 2 hints and the next two stages.
  Net().Call_PrivateValAdd(nullptr, "gold", 100);
  Net().Call_PrivateValAdd(nullptr, "hint", 2);
  Net().Call_PrivateValSet(nullptr, "stage_info",
                           R"({"version":"2","StarCount":[{"ChapterId":"1","Data":"023"}]})");
  ASSERT_TRUE(Save({}));
  EXPECT_TRUE(Net_ST::UploadList().empty());
  EXPECT_EQ(Net().INVEN_GOLD, gold + 103) << "the wallet shows what the server holds";
  EXPECT_EQ(Net().INVEN_HINT, hints + 3);
  RestartClient({"gold", "hint", "stage_info"});
  Net().OFF_Set_Quick_Login();
  ASSERT_TRUE(Run(Net().QUICK_LOGIN(nullptr)));
  const ValueMap loaded = Load({{"gold", ""}, {"hint", ""}, {"stage_info", ""}});
  EXPECT_EQ(*loaded.Find("gold"), std::to_string(gold + 103));
  EXPECT_EQ(*loaded.Find("hint"), std::to_string(hints + 3));
  EXPECT_EQ(nlohmann::json::parse(*loaded.Find("stage_info"))["StarCount"][0]["Data"], "323");
}

// An upload whose answer never came (its link lost three times, or the game killed) is kept as sent; the next
// upload counts its change once, by whether the server holds the figure it sent.
TEST_F(ClientLoopback, AnUploadWhoseAnswerNeverCameCountsOnceWhetherOrNotItWasMade) {
  ASSERT_TRUE(Connected());
  ASSERT_TRUE(JoinAndLogin());
  struct Case {
    const char* what;
    const char* sent;  // the figure sent and its change
    int64_t wanted;
  };
  // The server holds 60 gold each time, and this device saved 5 more since.
  for (const Case& c : {Case{"it was made", "60:10", 65}, Case{"it was not", "75:15", 80}}) {
    SCOPED_TRACE(c.what);
    bool answered = false;
    struct Receiver : ScriptNet {
      bool* flag;
      void Event(int32_t, MSG_paser*) override { *flag = true; }
    } receiver;
    receiver.flag = &answered;
    Net().Call_PrivateValSet(&receiver, "gold", "60");
    ASSERT_TRUE(Until([&] { return answered; }));
    Net_ST::SAVETEXT("PRIVATE_SENT_gold", c.sent);
    Net_ST::SAVETEXT("PRIVATE_CHANGE_gold", "5");
    Net_ST::SAVETEXT("PRIVATE_UP_LIST", "gold");
    ASSERT_TRUE(Save({}));
    EXPECT_TRUE(Net_ST::UploadList().empty());
    Net_ST::SAVETEXT("PRIVATE_VALUE_gold", "stale");
    EXPECT_EQ(*Load({{"gold", ""}}).Find("gold"), std::to_string(c.wanted));
  }
}

// A seeded run of saves through a relay that splits and delays lines, cuts connections part way through a
// request, answers busy in the server's place, and restarts the server: once the faults stop and the
// pending values are flushed, the server holds the last value saved under every name.
TEST_F(ClientLoopback, SeededRunEndsWithTheLastValueSavedUnderEveryName) {
  const std::vector<std::string> names = {"stage_info", "chapter_info", "gem", "nick", "cs_msg"};
  const std::vector<std::string> alphabet = {"a", "b", "|", "`", "\\", ":", "{", "\"", " ", "한"};
  ASSERT_TRUE(Connected());
  ASSERT_TRUE(JoinAndLogin());
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    Random random;
    random.Seed(seed);
    m_relay->SetFaults({40, 8, 8});
    std::map<std::string, std::string> saved;
    for (int step = 0; step < 60 && !HasFatalFailure(); ++step) {
      const int action = random.Range(0, 12);
      if (action == 0) {
        StopServer();
        StartServer();
        continue;
      }
      if (action == 1) {
        for (int i = random.Range(0, 90); i > 0; --i) Frame();
        continue;
      }
      ValueMap values;
      for (int i = random.Range(1, 4); i > 0; --i) {
        const std::string& name = names[size_t(random.Range(0, int32_t(names.size())))];
        std::string value = name == "gem" ? std::to_string(random.Range(0, 100000)) : "v";
        if (name != "gem")
          for (int c = random.Range(0, 16); c > 0; --c) {
            const std::string& letter = alphabet[size_t(random.Range(0, 10))];
            // The server refuses a nickname with the separator or a quoting character.
            if (name != "nick" || (letter != "|" && letter != "`" && letter != "\\")) value += letter;
          }
        values[name] = value;
      }
      for (const auto& [name, value] : values.Items()) saved[name] = value;
      KeepLoggedIn();
      ASSERT_TRUE(Save(values));
    }
    m_relay->SetFaults({});
    for (int tries = 0; tries < 20 && !Net_ST::UploadList().empty(); ++tries) {
      ASSERT_TRUE(Until([] { return Net().IsConnect(); }));
      KeepLoggedIn();
      ASSERT_TRUE(Save({}));
    }
    ASSERT_TRUE(Net_ST::UploadList().empty());
    ValueMap wanted;
    for (const auto& [name, value] : saved) {
      wanted[name] = "";
      Net_ST::SAVETEXT("PRIVATE_VALUE_" + name, "stale");
    }
    const ValueMap loaded = Load(wanted);
    for (const auto& [name, value] : saved) {
      // A quoted value loses its trailing backslashes on the way: the server keeps what the field reads as.
      EXPECT_EQ(*loaded.Find(name), MSG_paser(CPC(value)).NextToken()) << name;
    }
  }
}

}  // namespace
}  // namespace sixfold::testing
