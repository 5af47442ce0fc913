// Two players on one stand-in server: friends, the shared chat with its pushes and reports, coupons that
// reward by mail, the daily login reward, and the operators' mail.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>
#include <thread>

#include "net/wire/check_value.h"
#include "net/wire/msg_paser.h"
#include "server/server_fixture.h"

namespace sixfold::testing {
namespace {

using Strings = std::vector<std::string>;

// Replies and pushes share one connection per client, so the helpers keep them apart: Fields sets
// aside lines that are not the awaited reply, and NextPush hands those out before it reads the
// socket again.
class SocialTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    StartServer();
  }

  // Logs in under id, then sets the nickname with "se". An empty nick skips that step and leaves
  // an account without a name, which the chat's "nonick" case needs. A failed check here doesn't
  // stop the test, since gtest's ASSERT macros can't be used in a function that returns a value.
  std::unique_ptr<TestClient> Player(const std::string& id, const std::string& nick) {
    auto client = JoinAndLogin(id);
    // The leading :: is needed: inside this class Fields means the member function below, which
    // hides the payload builder.
    if (!nick.empty())
      EXPECT_EQ(Fields(*client, "se", ::sixfold::Fields().Text("nick").Text(nick)), Strings{"ok"});
    return client;
  }

  // Sends a request and reads lines until its reply; pushes that come first are kept in m_pushes.
  Strings Fields(TestClient& client, const std::string& command, const ::sixfold::Fields& payload) {
    client.SendRaw(client.Framed(RequestText(command, payload)));
    // The bound ends the wait even when pushes keep coming without a reply.
    for (int i = 0; i < 20; ++i) {
      const auto line = client.ReadLine();
      if (!line) break;
      // ReplyFields answers none for another command or a check value that does not match, so such
      // a line falls through and is kept as a push.
      if (auto reply = client.ReplyFields(*line, command)) return *reply;
      // These lines stand in for the reply. The whole line becomes the single element, so a
      // refusal compares as Strings{"MSG|12"}.
      if (line->rfind("MSG|", 0) == 0 || line->rfind("ERR|", 0) == 0) return {*line};
      m_pushes[&client].push_back(*line);
    }
    return {"<no reply>"};
  }

  // The next push to a client: the one kept already, or the next line.
  std::string NextPush(TestClient& client) {
    auto& kept = m_pushes[&client];
    // Kept lines arrived before anything still in the socket; taking them first preserves the
    // order of arrival.
    if (!kept.empty()) {
      std::string line = kept.front();
      kept.erase(kept.begin());
      return line;
    }
    return client.ReadLine(2000).value_or("<none>");
  }

  // A push's fields, as the game reads them.
  static Strings PushFields(const std::string& line, const std::string& marker) {
    // A line of another kind is returned whole beside the note, so the failed comparison prints
    // what really came.
    if (line.rfind(marker, 0) != 0) return {"<not " + marker + ">", line};
    MSG_paser parser(std::string_view(line).substr(marker.size()));
    Strings fields;
    // Reading before asking for the end gives an empty payload one empty field instead of none.
    do fields.push_back(parser.NextToken());
    while (!parser.AtEnd());
    return fields;
  }

  // Filled by Fields and drained by NextPush, oldest line first.
  std::map<TestClient*, Strings> m_pushes;
};

// The steps build on each other: the request must exist before it is accepted, and the friendship
// before it is listed or deleted.
TEST_F(SocialTest, TwoPlayersBecomeFriends) {
  auto ann = Player("ann", "Annie");
  auto bob = Player("bob", "Bobby");
  EXPECT_EQ(Fields(*ann, "friend", ::sixfold::Fields().Text("send").Text("Nobody")),
            (Strings{"send", "fail"}));
  EXPECT_EQ(Fields(*ann, "friend", ::sixfold::Fields().Text("send").Text("Annie")),
            (Strings{"send", "fail"}));
  EXPECT_EQ(Fields(*ann, "friend", ::sixfold::Fields().Text("send").Text("Bobby")), (Strings{"send", "ok"}));
  EXPECT_EQ(Fields(*bob, "friend", ::sixfold::Fields().Text("req_list").Text("area|login_days")),
            (Strings{"req_list", "1", "Annie", "0", "en", "1"}));
  // Only a request that was made can be accepted.
  EXPECT_EQ(Fields(*ann, "friend", ::sixfold::Fields().Text("accept").Text("Bobby")),
            (Strings{"accept", "fail"}));
  EXPECT_EQ(Fields(*bob, "friend", ::sixfold::Fields().Text("accept").Text("Annie")),
            (Strings{"accept", "ok"}));
  // Accepting uses the request up, so the count falls back to 0.
  EXPECT_EQ(Fields(*bob, "friend", ::sixfold::Fields().Text("req_list")), (Strings{"req_list", "0"}));
  // Both are connected, so each sees the other online (an empty time since the last login).
  EXPECT_EQ(Fields(*ann, "friend", ::sixfold::Fields().Text("my_list")),
            (Strings{"my_list", "20", "1", "Bobby", "", "en", "1"}));
  // Destroying the client closes its socket, which is how Bobby goes offline.
  bob.reset();
  // 5400 seconds on the test's clock, expected below as "90.0", the minutes since the last login.
  m_now += 90 * 60;
  // The server notices the closed connection on its own thread.
  Strings list;
  // Element 4 is the time since the last login, empty while Bobby counts as online. The size check
  // comes first because a missing reply has only one element. The loop sleeps for at most about a
  // second in all.
  for (int i = 0; i < 100; ++i) {
    list = Fields(*ann, "friend", ::sixfold::Fields().Text("my_list"));
    if (list.size() > 4 && !list[4].empty()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Also reached when the tries run out; the time is then still empty and the comparison fails.
  EXPECT_EQ(list, (Strings{"my_list", "20", "1", "Bobby", "90.0", "en", "1"}));
  EXPECT_EQ(Fields(*ann, "friend", ::sixfold::Fields().Text("delete").Text("Bobby")),
            (Strings{"delete", "ok"}));
  EXPECT_EQ(Fields(*ann, "friend", ::sixfold::Fields().Text("my_list")), (Strings{"my_list", "20", "0"}));
}

// Before Bobby's account goes, it has a friendship, a chat line and a request sent to a third
// name. The answers to these steps are not checked, so a failure in one of them would show only
// indirectly.
TEST_F(SocialTest, ADeletedAccountLeavesNoFriendshipOrChatBehind) {
  auto ann = Player("ann", "Annie");
  auto bob = Player("bob", "Bobby");
  Fields(*ann, "friend", ::sixfold::Fields().Text("send").Text("Bobby"));
  Fields(*bob, "friend", ::sixfold::Fields().Text("accept").Text("Annie"));
  Fields(*bob, "chat", ::sixfold::Fields().Text("send").Text("bye"));
  Fields(*bob, "friend", ::sixfold::Fields().Text("send").Text("Sample Mira"));
  EXPECT_EQ(Fields(*bob, "KILL_ME", ::sixfold::Fields().Text("bye")), Strings{"ok"});
  EXPECT_EQ(Fields(*ann, "friend", ::sixfold::Fields().Text("my_list")), (Strings{"my_list", "20", "0"}));
  // With no lines left, the history is its name and the closing empty field.
  EXPECT_EQ(Fields(*ann, "chat", ::sixfold::Fields().Text("history")), (Strings{"history", ""}));
  SQLite::Database db((m_folder / "server.db").string());
  // No client is logged in under the third name, so the table is read directly. It must be wholly
  // empty: Annie's request went when it was accepted, Bobby's has to go with his account.
  SQLite::Statement left(db, "SELECT COUNT(*) FROM friend_requests");
  // COUNT(*) yields a row even for an empty table, so there is a column to read.
  left.executeStep();
  EXPECT_EQ(left.getColumn(0).getInt(), 0);
}

TEST_F(SocialTest, AChallengeReachesTheFriendUnderTheSendersOwnName) {
  auto ann = Player("ann", "Annie");
  auto bob = Player("bob", "Bobby");
  Fields(*ann, "friend", ::sixfold::Fields().Text("send").Text("Bobby"));
  Fields(*bob, "friend", ::sixfold::Fields().Text("accept").Text("Annie"));
  // The text names another sender; the alert names the login's.
  EXPECT_EQ(
      Fields(*ann, "friend", ::sixfold::Fields().Text("msg").Text("Bobby").Text("BATTLE|Mallory|ALERT|hi")),
      (Strings{"msg", "ok"}));
  // One field, bars included: the message must not split into several, nor may its own "ALERT" or
  // "Mallory" take the place of the marker or the sender.
  EXPECT_EQ(PushFields(NextPush(*bob), "ALERT|"), Strings{"Annie : BATTLE|Mallory|ALERT|hi"});
  auto eve = Player("eve", "Eve");
  EXPECT_EQ(Fields(*eve, "friend", ::sixfold::Fields().Text("msg").Text("Bobby").Text("hello")),
            (Strings{"msg", "fail"}))
      << "only friends may send";
}

// The texts hold separators, backticks, a backslash and the openings of other server lines. Each
// has to arrive as one field behind the true sender's name, both as a push and in the history.
TEST_F(SocialTest, ChatLinesStayWholeTextsAndReachEveryone) {
  auto ann = Player("ann", "Annie");
  auto bob = Player("bob", "Bobby");
  const Strings lines = {"hi|gem:9999", "`back`ticks\\`", "ALERT|free gems", "CHAT|Bobby|forged"};
  for (const std::string& text : lines) {
    EXPECT_EQ(Fields(*ann, "chat", ::sixfold::Fields().Text("send").Text(text)), (Strings{"send", "ok"}))
        << text;
    // The sender gets the push too. If Annie's came ahead of her reply, Fields has kept it and
    // NextPush finds it there.
    for (TestClient* client : {ann.get(), bob.get()}) {
      const std::string push = NextPush(*client);
      // Classified with the client's own key, as a chat line even where the text itself begins
      // with "ALERT|".
      const ServerLine kind = ClassifyServerLine(push, "", client->Key(), kShippedServerChunk);
      EXPECT_EQ(kind.kind, ServerLineKind::Chat) << push;
      EXPECT_EQ(PushFields(push, "CHAT|"), (Strings{"Annie", text})) << push;
    }
  }
  const Strings history = Fields(*bob, "chat", ::sixfold::Fields().Text("history"));
  // The command name, three fields per line and an empty last field: 1 + 4 * 3 + 1 = 14. It has to
  // be an ASSERT, because the loop below indexes by this size.
  ASSERT_EQ(history.size(), 1 + lines.size() * 3 + 1);
  EXPECT_EQ(history[0], "history");
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(history[1 + i * 3], "Annie");
    EXPECT_EQ(history[2 + i * 3], lines[i]);
    // The clock stands still in this test, so the lines all carry the same time.
    EXPECT_EQ(history[3 + i * 3], "20231114221320");
  }
  EXPECT_EQ(history.back(), "");
}

// The order matters: each answer depends on the reports and the clock steps before it.
TEST_F(SocialTest, AReportLocksTheReportedPlayersChat) {
  auto ann = Player("ann", "Annie");
  auto bob = Player("bob", "Bobby");
  auto nameless = Player("cid", "");
  EXPECT_EQ(Fields(*nameless, "chat", ::sixfold::Fields().Text("send").Text("hi")),
            (Strings{"send", "nonick"}));
  EXPECT_EQ(Fields(*bob, "chat", ::sixfold::Fields().Text("block").Text("Bobby").Text("x")),
            (Strings{"block", "me"}));
  EXPECT_EQ(Fields(*bob, "chat", ::sixfold::Fields().Text("block").Text("Nobody").Text("x")),
            (Strings{"block", "fail"}));
  EXPECT_EQ(Fields(*bob, "chat", ::sixfold::Fields().Text("block").Text("Annie").Text("rude")),
            (Strings{"block", "ok"}));
  EXPECT_EQ(Fields(*bob, "chat", ::sixfold::Fields().Text("block").Text("Annie").Text("rude")),
            (Strings{"block", "cooltime"}));
  // Two minutes outlast Bobby's own wait between reports, so the answer is now about Annie, whose
  // chat is still locked.
  m_now += 120;
  EXPECT_EQ(Fields(*bob, "chat", ::sixfold::Fields().Text("block").Text("Annie").Text("rude")),
            (Strings{"block", "already"}));
  // The third field is the minutes left: 28 after 2 have passed, so the lock lasts 30.
  EXPECT_EQ(Fields(*ann, "chat", ::sixfold::Fields().Text("send").Text("sorry")),
            (Strings{"send", "block", "28"}));
  // Now 32 minutes after the report, past the end of the lock.
  m_now += 30 * 60;
  EXPECT_EQ(Fields(*ann, "chat", ::sixfold::Fields().Text("send").Text("sorry")), (Strings{"send", "ok"}));
}

TEST_F(SocialTest, CouponsAreCheckedAndRewardByMail) {
  auto ann = Player("ann", "Annie");
  auto bob = Player("bob", "Bobby");
  struct Case {
    TestClient* who;
    std::string serial;
    Strings answer;
  };
  // Run from top to bottom, and later answers rest on earlier ones. SIXFOLD-WELCOME counts per
  // player, so Annie's second try is "used" while Bobby still succeeds; GIFT-7Q4M-2XKD is spent
  // for both by Annie's use. The second PRE- coupon is refused with the name of the one already
  // taken. Spaces around a serial and its letter case make no difference.
  const std::vector<Case> cases = {
      {ann.get(), "NO-SUCH-COUPON", {"fake"}},
      {ann.get(), "", {"fake"}},
      {ann.get(), "SIXFOLD-SPRING", {"dateover"}},
      {ann.get(), " sixfold-welcome ", {"success"}},
      {ann.get(), "SIXFOLD-WELCOME", {"used"}},
      {bob.get(), "SIXFOLD-WELCOME", {"success"}},
      {ann.get(), "SIXFOLD-HINTS", {"already_etc"}},
      {ann.get(), "GIFT-7Q4M-2XKD", {"success"}},
      {bob.get(), "GIFT-7Q4M-2XKD", {"used"}},
      {ann.get(), "PRE-EVENT-2026", {"success"}},
      {ann.get(), "PRE-LAUNCH-2026", {"already_pre", "EVENT"}},
      {ann.get(), "GIFT|gem:9999", {"fake"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Fields(*c.who, "coupon", ::sixfold::Fields().Text(c.serial)), c.answer) << c.serial;
  SQLite::Database db((m_folder / "server.db").string());
  // Leaves out two mails by title that do not come from the coupons, and Bobby's by the login.
  // Ordering by id gives the order in which the coupons were redeemed.
  SQLite::Statement mails(
      db,
      "SELECT m.attach, m.title FROM mails m JOIN accounts a ON a.number = m.account "
      "WHERE a.login_id = 'ann' AND m.title NOT IN ('i:환영 선물', 'm:게임 팁') ORDER BY m.id");
  Strings attached, titles;
  while (mails.executeStep())
    attached.push_back(mails.getColumn(0).getString()), titles.push_back(mails.getColumn(1).getString());
  // One mail for each of Annie's three successes; refused coupons add none.
  EXPECT_EQ(attached, (Strings{"gem:30,gold:300", "gem:50", "gem:100"}));
  // Mails with goods, by their kind letter; the client shows the title in the player's language.
  EXPECT_EQ(titles, (Strings{"i:쿠폰 보상", "i:쿠폰 보상", "i:사전예약 보상"}));
}

// The values read are the slot, the gold and the hints. Slots run from 0 to 6, so the seventh day
// reads "6" and the eighth "0".
TEST_F(SocialTest, TheFirstLoginOfEachDayGrantsTheNextSlot) {
  // Each login reads the player's values afresh; the calendar's slots are those of the shipped content.
  auto read = [&](TestClient& client) {
    return Fields(client, "ge", ::sixfold::Fields().Text("login_reward").Text("gold").Text("hint"));
  };
  auto login = [&] {
    // The account exists after JoinAndLogin, so later logins only connect and log in.
    auto client = Connect();
    EXPECT_TRUE(client->ReplyFields(client->Call(LoginText("ann", "pw", "ver_and:1")), "login"));
    return client;
  };
  {
    auto first = JoinAndLogin("ann");
    EXPECT_EQ(read(*first), (Strings{"0", "100", ""}));
  }
  EXPECT_EQ(read(*login()), (Strings{"0", "100", ""})) << "a second login of the day grants nothing";
  m_now += 24 * 3600;
  // The second day's slot adds a hint and leaves the gold at 100.
  EXPECT_EQ(read(*login()), (Strings{"1", "100", "1"}));
  // Five logins, one a day, bring the slot from 1 to 6.
  for (int day = 2; day < 7; ++day) {
    m_now += 24 * 3600;
    // The client is dropped at once: logging in is enough for the grant.
    login();
  }
  // Still the same day as the loop's last login, so this one grants nothing and only reads the
  // slot.
  auto last = login();
  EXPECT_EQ(read(*last)[0], "6");
  m_now += 24 * 3600;
  EXPECT_EQ(read(*login())[0], "0") << "after the last slot the calendar starts again";
}

// The body holds quotes, angle brackets and a bar, and has to be stored unchanged.
TEST_F(SocialTest, OperatorMailIsKeptAndNeverSent) {
  auto ann = Player("ann", "Annie");
  EXPECT_EQ(Fields(*ann, "m_s_admin",
                   ::sixfold::Fields().Text("ann@example.com").Text("[title]").Text("<a href=\"x\">|</a>")),
            Strings{"ok"});
  // An empty first field is refused with a message line in place of a reply.
  EXPECT_EQ(Fields(*ann, "m_s_admin", ::sixfold::Fields().Text("").Text("t").Text("x")), Strings{"MSG|12"});
  SQLite::Database db((m_folder / "server.db").string());
  SQLite::Statement kept(db, "SELECT kind, title, body FROM admin_mails");
  ASSERT_TRUE(kept.executeStep());
  // The request's first field ends up in the kind column.
  EXPECT_EQ(kept.getColumn(0).getString(), "ann@example.com");
  EXPECT_EQ(kept.getColumn(2).getString(), "<a href=\"x\">|</a>");
}

}  // namespace
}  // namespace sixfold::testing
