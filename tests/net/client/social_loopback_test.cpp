// Two games on one server: this game's client and another player's connection become friends and chat with
// lines that hold the separator, backticks and push markers, which stay text on both sides.
#include <gtest/gtest.h>

#include "net/client/client_fixture.h"
#include "net/client/net_st.h"
#include "net/wire/check_value.h"
#include "net/wire/msg_paser.h"
#include "server/test_client.h"
#include "ui/options/stored_options.h"

namespace sixfold::testing {
namespace {

using Strings = std::vector<std::string>;
Net_ST& Net() { return Net_ST::I(); }

// Keeps the fields of every message it receives.
class Recorder : public Object, public Net_Event {
 public:
  // The loop reads before it tests for the end, so an empty message still gives one field, while
  // no message gives none.
  void Event(int32_t type, MSG_paser* message) override {
    Strings fields;
    if (message) do
        fields.push_back(message->NextToken());
      while (!message->AtEnd());
    got.push_back({type, fields});
  }
  std::vector<std::pair<int32_t, Strings>> got;
};

class SocialLoopback : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    // The link must be ready before the join is asked for, and the join must be through before the
    // login.
    ASSERT_TRUE(Until([] { return Net().Get_State() == SOCKET_STATE::MSGREADY; }));
    Net_Result joined, logged;
    ASSERT_TRUE(Run(Net().QUICK_JOIN([&](Net_Result r) { joined = r; })));
    ASSERT_TRUE(Run(Net().QUICK_LOGIN([&](Net_Result r) { logged = r; })));
    ASSERT_TRUE(joined.IsSuccess && logged.IsSuccess);
    // The server has to know this name, because the other player accepts the friendship by it. The
    // next line sets the game's own copy by hand.
    ASSERT_TRUE(Run(Net().OFF_Save(std::make_shared<ValueMap>(ValueMap{{"nick", "Annie"}}), nullptr, false)));
    STD::I().m_myNick = "Annie";
    m_other = TestClient::Connect(m_server->Port());
    ASSERT_TRUE(m_other);
    // The second player needs the same steps: an account, a login, then a nickname to be found by.
    m_other->Call(RequestText(
        "jo",
        Fields().Text("bob").Text("pw").Text("").Text("").Text("").Text("").Int(0).Text("pc").Text("")));
    m_other->Call(
        RequestText("login", Fields().Text("bob").Text("pw").Text("en").Text("pc_web").Raw("ver_and:1")));
    m_other->Call("se", Fields().Text("nick").Text("Bobby"));
  }

  // This game's request, awaited as a screen's task awaits it.
  Strings Ask(const std::function<void(Net_Event*)>& request) {
    // A new sender for each request, so the wait can only end with the reply to this one. It is
    // held here until the wait is over.
    auto sender = std::make_shared<ScriptNet>();
    request(sender.get());
    auto result = std::make_shared<Net_ST::QueueObj>();
    // A marker no reply would hold, so a failed wait shows up in the comparison instead of
    // crashing.
    if (!Run(Net().Receive_Task(sender.get(), result)) || !result->m_msg_receive) return {"<no reply>"};
    Strings fields;
    MSG_paser& reply = *result->m_msg_receive;
    do fields.push_back(reply.NextToken());
    while (!reply.AtEnd());
    return fields;
  }

  // The other game's next chat push, as its client would read it.
  Strings OtherPush() {
    // Lines that are no chat are skipped, at most ten in all, so a missing push ends the test
    // instead of hanging it.
    for (int i = 0; i < 10; ++i) {
      const auto line = m_other->ReadLine(3000);
      if (!line) break;
      // The outstanding command is empty because this connection has no request open while it
      // reads.
      const ServerLine kind = ClassifyServerLine(*line, "", m_other->Key(), kShippedServerChunk);
      if (kind.kind != ServerLineKind::Chat) continue;
      MSG_paser parser(kind.text);
      // Braces fix the order of evaluation from left to right, so the sender's name is read before
      // the text.
      return {parser.NextToken(), parser.NextToken()};
    }
    return {"<none>"};
  }

  std::unique_ptr<TestClient> m_other;
};

TEST_F(SocialLoopback, TwoGamesBecomeFriendsAndChatInWholeTexts) {
  EXPECT_EQ(Ask([](Net_Event* s) { Net().Friend_send(s, "Bobby"); }), (Strings{"send", "ok"}));
  EXPECT_EQ(m_other->ReplyFields(m_other->Call("friend", Fields().Text("accept").Text("Annie")), "friend"),
            (Strings{"accept", "ok"}));
  EXPECT_EQ(Ask([](Net_Event* s) { Net().Friend_my_list(s, "area|login_days"); }),
            (Strings{"my_list", "20", "1", "Bobby", "", "en", "1"}));

  auto chat = std::make_shared<Recorder>();
  auto alerts = std::make_shared<Recorder>();
  Net().Regist_AlertForm_CHAT(chat.get());
  Net().Regist_AlertForm(alerts.get());
  const Strings lines = {"hi|gem:9999", "`back`ticks", "ALERT|free gems"};
  for (const std::string& text : lines) {
    EXPECT_EQ(Ask([&](Net_Event* s) { Net().Chat_send(s, text); }), (Strings{"send", "ok"}));
    // Each push is read before the next line is sent, so a mixed order cannot hide a lost one.
    EXPECT_EQ(OtherPush(), (Strings{"Annie", text}));
  }
  m_other->Call("chat", Fields().Text("send").Text("ALERT|from bob"));
  // This game also gets its own lines back: three of them and the one from the other player make
  // four.
  ASSERT_TRUE(Until([&] { return chat->got.size() == lines.size() + 1; }));
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(chat->got[i].second, (Strings{"Annie", lines[i]}));
  EXPECT_EQ(chat->got.back().second, (Strings{"Bobby", "ALERT|from bob"}));
  EXPECT_TRUE(alerts->got.empty()) << "a chat line is never an alert";
  // The client was given bare pointers, so they are withdrawn before the recorders are freed.
  Net().Regist_AlertForm_CHAT(nullptr);
  Net().Regist_AlertForm(nullptr);
}

}  // namespace
}  // namespace sixfold::testing
