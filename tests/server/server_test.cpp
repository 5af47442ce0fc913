// The stand-in server over real loopback sockets: accounts, values, money, notices, and what it refuses.
#include <gtest/gtest.h>

#include "net/wire/platform_token.h"

#include <thread>

#include "net/wire/check_value.h"
#include "server/server_fixture.h"

namespace sixfold::testing {
namespace {

using Strings = std::vector<std::string>;

class ServerTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    StartServer();
  }

  // "ge" answers with one value per name in the order asked, so the result can be compared with a
  // plain list. A refusal or an error line becomes the marker field.
  Strings Get(TestClient& client, const Strings& names) {
    Fields fields;
    for (const auto& name : names) fields.Text(name);
    return client.ReplyFields(client.Call("ge", fields), "ge").value_or(Strings{"<no reply>"});
  }
};

// The inner block ends the first client before the restart, so what the second login reads can
// have come only from the database file.
TEST_F(ServerTest, SavedValuesOutliveARestart) {
  {
    auto client = JoinAndLogin("ann");
    // The whole line is compared here: command, check value, payload. The check is computed from
    // the connection's key, the server's chunk and the payload "ok".
    EXPECT_EQ(client->Call("se", Fields().Text("stage_info").Text("{\"1\":3}").Text("gem").Text("12")),
              "se|" + std::to_string(CheckValue(client->Key(), kShippedServerChunk, "ok")) + "|ok");
  }
  RestartServer();
  auto client = Connect();
  const auto login = client->ReplyFields(client->Call(LoginText("ann", "pw", "ver_and:1")), "login");
  ASSERT_TRUE(login);
  ASSERT_EQ(login->size(), 12u);
  EXPECT_EQ((*login)[0], "ann");
  EXPECT_EQ((*login)[6], "12");  // gems
  // Two triples of count, seconds until the next one, and maximum: 5 of 5 for "heart" and 3 of 3
  // for "heart2", with no wait as both are full.
  EXPECT_EQ((*login)[8], "5:0:5:3:0:3");
  // A name that was never saved answers with an empty field, not with an error.
  EXPECT_EQ(Get(*client, {"stage_info", "gem", "never_saved"}), (Strings{"{\"1\":3}", "12", ""}));
}

// Refusals come as MSG lines: 15 for a name or id already taken, 13 for something not found, 18
// for a failed login, 12 for a bad value and 1 for an unknown command. Bobby has to exist before
// the table runs, since several cases collide with him or read from him.
TEST_F(ServerTest, ExpectedOutcomesComeAsResultsAndChangeNothing) {
  auto other = JoinAndLogin("bob");
  ASSERT_EQ(other->Call("se", Fields().Text("nick").Text("Bobby")).substr(0, 3), "se|");
  auto client = JoinAndLogin("ann");
  ASSERT_EQ(client->Call("se", Fields().Text("nick").Text("Annie").Text("gem").Text("7")).substr(0, 3),
            "se|");
  struct Case {
    std::string request;
    std::string answer;
  };
  // The save of gem 50 with the taken nickname has its valid pair first, so it proves that a
  // refused "se" saves none of its pairs. The "ad" cases start from 7 gems: 7 + 2147483647 passes
  // the largest 32-bit count, and 7 - 8 falls below zero.
  const std::vector<Case> cases = {
      {JoinText("bob", "x"), "MSG|15"},
      {LoginText("nobody", "pw", "ver_and:1"), "MSG|13"},
      {LoginText("bob", "wrong", "ver_and:1"), "MSG|18"},
      {LoginText("sample-account-1", "", "ver_and:1"), "MSG|18"},
      {RequestText("se", Fields().Text("gem").Text("50").Text("nick").Text("Bobby")), "MSG|15"},
      {RequestText("se", Fields().Text("gem").Text("many")), "MSG|12"},
      {RequestText("se", Fields().Text("gem")), "MSG|12"},
      {RequestText("ad", Fields().Text("gem").Int(2147483647)), "MSG|12"},
      {RequestText("ad", Fields().Text("gem").Int(-8)), "MSG|12"},
      {RequestText("ad", Fields().Text("gem").Text("1e3")), "MSG|12"},
      {RequestText("ge_n", Fields().Text("Nobody").Text("gem")), "MSG|13"},
      // Another player's e-mail address and push id are theirs alone.
      {RequestText("ge_n", Fields().Text("Bobby").Text("e_mail")), "MSG|12"},
      {RequestText("ge_n", Fields().Text("Bobby").Text("push_id")), "MSG|12"},
      {RequestText("ge_pu", Fields().Text("no_such_value")), "MSG|13"},
      {RequestText("no_such_command", Fields().Text("hi")), "MSG|1"},
  };
  // All cases share one logged-in connection. The refused joins and logins among them must leave
  // Ann's session as it was, or the later cases and the final read would get ERR|11.
  for (const Case& c : cases) EXPECT_EQ(client->Call(c.request), c.answer) << c.request;
  EXPECT_EQ(Get(*client, {"nick", "gem"}), (Strings{"Annie", "7"}));
  // Setting one's own nickname again succeeds.
  EXPECT_TRUE(client->ReplyFields(client->Call("se", Fields().Text("nick").Text("Annie")), "se"));
  // The same lookup by nickname that is refused for the private values works for a public one.
  EXPECT_EQ(client->ReplyFields(client->Call("ge_n", Fields().Text("Bobby").Text("nick")), "ge_n"),
            Strings{"Bobby"});
}

TEST_F(ServerTest, BrokenLinesGetErrorsAndChangeNothing) {
  auto client = JoinAndLogin("ann");
  // One off from the right value, so it is wrong for certain; the cast wraps 65535 to 0 and keeps
  // it in range.
  const uint16_t wrongCheck = uint16_t(CheckValue(client->Key(), kShippedServerChunk, "gem|9") + 1);
  // A check that is wrong or no number gives ERR|0. A line without fields or without a command
  // gives ERR|2, and so does the last case: it is sealed correctly, so the check passes and the
  // refusal comes from the byte 0xff, which never occurs in UTF-8.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"se|" + std::to_string(wrongCheck) + "|gem|9", "ERR|0"},
      {"se|x|gem|9", "ERR|0"},
      {"se", "ERR|2"},
      {"|1|gem|9", "ERR|2"},
      {SealLine(RequestText("se", Fields().Text("gem").Text("9\xff")), client->Key(), kShippedServerChunk)
           .line,
       "ERR|2"},
  };
  for (const auto& [line, answer] : cases) {
    // These lines are framed as they stand, because Call would seal them with a matching check
    // value.
    client->SendRaw(FrameLine(line));
    EXPECT_EQ(client->ReadLine().value_or(""), answer) << line;
  }
  // Answering here also shows that the five broken lines left the connection open and logged in.
  EXPECT_EQ(Get(*client, {"gem"}), Strings{"0"});

  // A connection without a login is refused both reading and saving, even though its lines are
  // well formed.
  auto stranger = Connect();
  EXPECT_EQ(stranger->Call("ge", Fields().Text("gem")), "ERR|11");
  EXPECT_EQ(stranger->Call("se", Fields().Text("gem").Text("5")), "ERR|11");
}

// Unquoted, "a|gem|99" would read as a value followed by a second pair that sets the gems to 99.
// The gems staying at 0 shows that it travelled as one field.
TEST_F(ServerTest, QuotedFreeTextStaysOneField) {
  auto client = JoinAndLogin("ann");
  ASSERT_TRUE(client->ReplyFields(client->Call("se", Fields().Text("cs_msg").Text("a|gem|99")), "se"));
  EXPECT_EQ(Get(*client, {"cs_msg", "gem"}), (Strings{"a|gem|99", "0"}));
  ASSERT_TRUE(client->ReplyFields(client->Call("se", Fields().Text("cs_msg").Text("x`|`y\\")), "se"));
  // The separator and backquotes inside survive, but the trailing backslash is lost in quoting, so
  // the value read back is one character shorter.
  EXPECT_EQ(Get(*client, {"cs_msg"}), (Strings{"x`|`y"}));
}

// The quoting would carry these characters, as it does for "cs_msg"; the refusal is a rule for
// nicknames alone. Letters outside ASCII are allowed.
TEST_F(ServerTest, ANicknameWithASeparatorOrControlCharacterIsRefused) {
  auto client = JoinAndLogin("ann");
  for (const char* bad : {"a|gem|99", "tab\tname", "line\nbreak"})
    EXPECT_EQ(client->Call("se", Fields().Text("nick").Text(bad)), "MSG|12") << bad;
  EXPECT_EQ(Get(*client, {"nick"}), (Strings{""}));
  EXPECT_TRUE(client->ReplyFields(client->Call("se", Fields().Text("nick").Text("미라")), "se"));
}

TEST_F(ServerTest, OneAnswerForEachRequestInOrderAndNoneForHeartbeats) {
  auto client = JoinAndLogin("ann");
  // Three requests and two heartbeats arrive in one piece; the answers come in the order asked.
  client->SendRaw(client->Framed(RequestText("ad", Fields().Text("hint").Int(2))) + FrameLine("me") +
                  client->Framed(RequestText("nonsense")) + FrameLine("me") +
                  client->Framed(RequestText("ge", Fields().Text("hint"))));
  // "ad" answers with the name and the new total, 0 + 2. The "ge" sent in the same piece must
  // already see it, and the unknown command between them must not stop the line.
  EXPECT_EQ(client->ReplyFields(client->ReadLine().value_or(""), "ad"), (Strings{"hint", "2"}));
  EXPECT_EQ(client->ReadLine().value_or(""), "MSG|1");
  EXPECT_EQ(client->ReplyFields(client->ReadLine().value_or(""), "ge"), Strings{"2"});
  // Three requests have had their three answers; a further line would be an answer to a heartbeat.
  EXPECT_FALSE(client->ReadLine(200));
  client->SendRaw(FrameLine("exit"));
  EXPECT_TRUE(client->Closed());
}

TEST_F(ServerTest, ASecondLoginTellsTheFirstOne) {
  auto first = JoinAndLogin("ann");
  auto second = Connect();
  ASSERT_TRUE(second->ReplyFields(second->Call(LoginText("ann", "pw", "ver_and:1")), "login"));
  // This line comes unasked, pushed by the other connection's login. Reading it here leaves the
  // stream clear for the answer to "ge", which shows that the first connection is still open but
  // no longer logged in.
  EXPECT_EQ(first->ReadLine().value_or(""), "MSG|4");
  EXPECT_EQ(first->Call("ge", Fields().Text("gem")), "ERR|11");
  // The saved login comes again on one connection with "q" in place of the version.
  EXPECT_TRUE(second->ReplyFields(second->Call(LoginText("ann", "pw", "q")), "login"));
  // Logging in again on the connection that already holds the account must not send it the MSG|4
  // meant for a displaced one.
  EXPECT_FALSE(second->ReadLine(200));
}

TEST_F(ServerTest, AnOversizedLineClosesTheConnectionUnapplied) {
  auto client = JoinAndLogin("ann");
  // The value alone fills kMaxLineBytes, so with the command and the name the line is sure to
  // exceed it.
  client->SendRaw(
      client->Framed(RequestText("se", Fields().Text("big").Text(std::string(kMaxLineBytes, 'x')))));
  EXPECT_EQ(client->ReadLine().value_or(""), "ERR|2");
  EXPECT_TRUE(client->Closed());
  // The old connection is gone, so a new one has to check that nothing was saved.
  auto again = Connect();
  ASSERT_TRUE(again->ReplyFields(again->Call(LoginText("ann", "pw", "q")), "login"));
  EXPECT_EQ(Get(*again, {"big"}), Strings{""});
}

// A heart takes 540 seconds to charge, and the clock moves only when the test moves it, so the
// remainders are exact. Spending 2 of 5 leaves 3 and starts a full wait: "3:540:5".
TEST_F(ServerTest, HeartsChargeWithTime) {
  auto client = JoinAndLogin("ann");
  EXPECT_EQ(client->ReplyFields(client->Call("ad", Fields().Text("heart").Int(-2)), "ad"),
            (Strings{"heart", "3"}));
  EXPECT_EQ(Get(*client, {"heart"}), Strings{"3:540:5"});
  m_now += 600;
  // After 600 seconds one heart has charged and 60 seconds count towards the next, which leaves
  // 540 - 60 = 480: "4:480:5".
  const auto money = client->ReplyFields(client->Call("inven", Fields().Text("money")), "inven");
  // The gold is the first day's login reward.
  EXPECT_EQ(money, (Strings{"money", "0", "100", "4:480:5:3:0:3",
                            R"({"item_list":[{"count":3,"id":101},{"count":1,"id":102}],"max":30})"}));
  // The remaining 480 seconds fill the fifth heart, and at the maximum the wait reads 0.
  m_now += 480;
  EXPECT_EQ(Get(*client, {"heart"}), Strings{"5:0:5"});
  // Only 3 of the second kind are there, so taking 4 would go below zero and is refused.
  EXPECT_EQ(client->Call("ad", Fields().Text("heart2").Int(-4)), "MSG|12");
}

TEST_F(ServerTest, AccountsLinkLogInSociallyAndGo) {
  // The platform id is derived from the token, so g1 belongs to "token-1" and g2 to "token-2". A
  // social login has to present the token that yields the id it names.
  const std::string g1 = PlatformIdOfToken("token-1"), g2 = PlatformIdOfToken("token-2");
  auto client = JoinAndLogin("ann");
  EXPECT_EQ(client->ReplyFields(client->Call("li", Fields().Text("google").Text(g1)), "li"), Strings{"ok"});
  auto other = JoinAndLogin("bob");
  // A platform id can be linked to one account; Ann holds g1, so Bob is refused.
  EXPECT_EQ(other->Call("li", Fields().Text("google").Text(g1)), "MSG|15");

  auto social = Connect();
  // The id alone, or with another account's token, enters nothing.
  for (const char* token : {"", "token-2"})
    EXPECT_EQ(social->Call("login_s", Fields().Text("google").Text(g1).Text(token).Text("en").Text("x").Raw(
                                          "ver_and:1")),
              "MSG|18");
  const auto login = social->ReplyFields(
      social->Call("login_s",
                   Fields().Text("google").Text(g1).Text("token-1").Text("en").Text("x").Raw("ver_and:1")),
      "login_s");
  ASSERT_TRUE(login);
  // The social login enters the account the id is linked to, under its own id, and displaces Ann's
  // password login as any second login does.
  EXPECT_EQ((*login)[0], "ann");
  EXPECT_EQ(client->ReadLine().value_or(""), "MSG|4");
  // Ending the account also ends the session on this connection. The password login afterwards
  // gets 13, not found, instead of the 18 of a wrong password.
  EXPECT_EQ(social->ReplyFields(social->Call("KILL_ME", Fields().Text("bye")), "KILL_ME"), Strings{"ok"});
  EXPECT_EQ(social->Call("ge", Fields().Text("gem")), "ERR|11");
  EXPECT_EQ(social->Call(LoginText("ann", "pw", "ver_and:1")), "MSG|13");
  // A social account made at the join is entered by its link.
  auto fresh = Connect();
  // g2 was never linked above, so it is free to be both the new account's id and its link; the
  // password stays empty.
  EXPECT_TRUE(fresh->ReplyFields(
      fresh->Call(
          "jo",
          Fields().Text(g2).Text("").Text("google").Text(g2).Text("").Text("").Int(0).Text("pc").Text("")),
      "jo"));
  EXPECT_TRUE(fresh->ReplyFields(
      fresh->Call("login_s",
                  Fields().Text("google").Text(g2).Text("token-2").Text("en").Text("x").Raw("ver_and:1")),
      "login_s"));
}

TEST_F(ServerTest, NoticesAndPublicValuesNeedNoLogin) {
  auto client = Connect();
  // The reply holds the notice's text and its version. Asked again with that version, the server
  // leaves the text empty, so a client fetches a notice once.
  const auto notice =
      client->ReplyFields(client->Call("pv", Fields().Text("notice1").Text("").Text("ko")), "pv");
  ASSERT_TRUE(notice);
  EXPECT_NE((*notice)[0].find("Sixfold"), std::string::npos);
  EXPECT_EQ(
      client->ReplyFields(client->Call("pv", Fields().Text("notice1").Text((*notice)[1]).Text("ko")), "pv"),
      (Strings{"", (*notice)[1]}));
  EXPECT_EQ(client->ReplyFields(client->Call("ge_pu", Fields().Text("ver_and")), "ge_pu"),
            (Strings{"ver_and", "1"}));
  const auto goods = client->ReplyFields(client->Call("ge_pu", Fields().Text("login_goods")), "ge_pu");
  ASSERT_TRUE(goods);
  // Two leading fields, then seven pairs.
  EXPECT_EQ(goods->size(), 2u + 2 * 7);
  const auto name = client->ReplyFields(client->Call("ge_pu", Fields().Text("my_name")), "ge_pu");
  ASSERT_TRUE(name);
  // The name the server proposes must be free, so a join with it succeeds at once.
  EXPECT_TRUE(client->ReplyFields(client->Call(JoinText((*name)[1], "pw")), "jo"));
  EXPECT_EQ(client->ReplyFields(client->Call("log_add", Fields().Text("clicks").Int(1)), "log_add"),
            Strings{"ok"});
}

TEST_F(ServerTest, TheOfferWallAndTheEventBannersComeFromTheContent) {
  auto client = Connect();
  const auto version = client->ReplyFields(client->Call("offerwall", Fields().Text("ver")), "offerwall");
  ASSERT_TRUE(version);
  EXPECT_EQ(*version, (Strings{"ver", "1"}));
  const auto list =
      client->ReplyFields(client->Call("offerwall", Fields().Text("list").Text("google")), "offerwall");
  ASSERT_TRUE(list);
  // Two leading fields, then four entries of five fields. Entry i starts at 2 + 5 * i, so the last
  // entry's second field is at 2 + 15 + 1 = 18.
  ASSERT_EQ(list->size(), 2u + 5 * 4);
  EXPECT_EQ((*list)[1], "4");
  EXPECT_EQ((*list)[2 + 5 * 3 + 1], "comingsoon");
  EXPECT_TRUE((*list)[2 + 3].ends_with("orbit_bakery.png"));
  // Text quotes the separator, so "event_urls|small" arrives as one field that holds both the name
  // and the wanted size; the answer repeats the name alone.
  const auto small = client->ReplyFields(client->Call("ge_pu", Fields().Text("event_urls|small")), "ge_pu");
  ASSERT_TRUE(small);
  EXPECT_EQ((*small)[0], "event_urls");
  EXPECT_EQ(small->size(), 2u + 3 * 3);
  const auto big =
      client->ReplyFields(client->Call("ge_pu", Fields().Text("event_urls|big_google")), "ge_pu");
  ASSERT_TRUE(big);
  EXPECT_EQ((*big)[1], "2");
  // An unknown subcommand gets no "offerwall" reply, hence the empty optional.
  EXPECT_EQ(client->ReplyFields(client->Call("offerwall", Fields().Text("what")), "offerwall"), std::nullopt);
}

class ServerSteppedTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    StartServer(false);
  }
};

// No thread of its own: the server answers only while the client's waits step it.
TEST_F(ServerSteppedTest, RunsInStepWithTheFramesOfItsHost) {
  // The join and login already depend on stepping: the client polls the server while it waits for
  // each answer.
  auto client = JoinAndLogin("ann");
  ASSERT_TRUE(client);
  EXPECT_TRUE(client->ReplyFields(client->Call("se", Fields().Text("hint").Text("3")), "se"));
  // Sending does not wait for an answer, so the request lies unread during the sleep. The test
  // then takes the host's part and steps the server itself before it reads.
  client->SendRaw(client->Framed(RequestText("ge", Fields().Text("hint"))));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  for (int i = 0; i < 5; ++i) m_server->Poll();
  EXPECT_EQ(client->ReplyFields(client->ReadLine().value_or(""), "ge"), Strings{"3"});
}

}  // namespace
}  // namespace sixfold::testing
