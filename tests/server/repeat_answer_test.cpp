// A request whose answer was lost is sent again by the client after its saved login on a new link: the
// server answers it with what it did the first time and does not do it twice, also across a restart, whether
// it needs a login or not. Two genuine requests alike are both done, whatever went between them.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "server/server_fixture.h"

namespace sixfold::testing {
namespace {

using Strings = std::vector<std::string>;

class RepeatAnswerTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    StartServer();
  }

  // A new account with 100 gold and the start kit's 3 clovers, logged in.
  void NewAccount() {
    m_id = "ann" + std::to_string(++m_accounts);
    m_client = JoinAndLogin(m_id);
    m_client->Call("se", Fields().Text("gold").Text("100"));
    m_filmsBefore = Films();
  }

  // The new link of a client whose last link broke: the saved login goes first.
  void Resume(const std::string& suffix = "q") {
    m_client = Connect();
    ASSERT_TRUE(m_client->ReplyFields(m_client->Call(LoginText(m_id, "pw", suffix)), "login"));
  }

  // Gold, clovers, the "score" value and the ad log's count of watched films, as the server holds them.
  std::string Holdings() {
    const auto now = m_client->ReplyFields(m_client->Call("inven", Fields().Text("now")), "inven");
    const auto score = m_client->ReplyFields(m_client->Call("ge", Fields().Text("score")), "ge");
    if (!now || now->size() < 5 || !score) return "<no reply>";
    int64_t clovers = 0;
    const auto record = nlohmann::json::parse((*now)[4]);
    for (const auto& item : record.at("item_list"))
      if (item.at("id") == 101) clovers = item.at("count");
    return (*now)[2] + " gold, " + std::to_string(clovers) + " clovers, score " + score->at(0) + ", films " +
           std::to_string(Films() - m_filmsBefore);
  }

  // The log rows belong to no account: the count since the account was made.
  int64_t Films() {
    SQLite::Database db((m_folder / "server.db").string(), SQLite::OPEN_READONLY);
    SQLite::Statement films(db, "SELECT count FROM logs WHERE kind = 'ad' AND name = 'movie_e:free_box'");
    return films.executeStep() ? films.getColumn(0).getInt64() : 0;
  }

  std::unique_ptr<TestClient> m_client;
  std::string m_id;
  int m_accounts = 0;
  int64_t m_filmsBefore = 0;
};

struct Case {
  const char* request;
  const char* once;   // what the server holds after it was done once
  const char* twice;  // and after twice
};
const Case kCases[] = {
    {"inven||buy|101:1", "70 gold, 4 clovers, score , films 0", "40 gold, 5 clovers, score , films 0"},
    {"inven||sell|101:1", "110 gold, 2 clovers, score , films 0", "120 gold, 1 clovers, score , films 0"},
    {"ad||score|5", "100 gold, 3 clovers, score 5, films 0", "100 gold, 3 clovers, score 10, films 0"},
    // A log needs no login, and its rows belong to no account: it is remembered for the account all the same.
    {"pay_ad||movie_e|free_box|1", "100 gold, 3 clovers, score , films 1",
     "100 gold, 3 clovers, score , films 2"},
};

TEST_F(RepeatAnswerTest, ARequestSentAgainAfterTheSavedLoginIsAnsweredAsBeforeAndDoneOnce) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.request);
    NewAccount();
    const std::string line = m_client->Call(c.request);
    const std::string command = line.substr(0, line.find('|'));
    const auto first = m_client->ReplyFields(line, command);
    ASSERT_TRUE(first);
    // The answer is lost with the link; the client logs in again and sends the request as it stands.
    Resume();
    EXPECT_EQ(m_client->ReplyFields(m_client->Call(c.request), command), first)
        << "the same answer, sealed for the new link";
    // Lost once more, and the server restarts meanwhile; the heartbeat, which goes out whenever the link is
    // idle, may come before the request.
    RestartServer();
    Resume();
    m_client->SendRaw(FrameLine("me"));
    m_client->Call(c.request);
    EXPECT_EQ(Holdings(), c.once);
  }
}

TEST_F(RepeatAnswerTest, GenuineRequestsAlikeAreBothDone) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.request);
    struct Way {
      const char* name;
      std::function<void()> between;
    };
    const Way ways[] = {
        {"on one link", [] {}},
        // A request that needs no login goes between them, then the link breaks.
        {"after a read of a public value and a new link",
         [this] {
           m_client->Call("ge_pu", Fields().Text("banner_time"));
           Resume();
         }},
        {"after a log and a new link",
         [this] {
           m_client->Call("log_add", Fields().Text("notice_click").Int(1));
           Resume();
         }},
        // What the client sends before a new request just like the one answered last.
        {"after another request on a new link",
         [this] {
           Resume();
           m_client->Call("inven", Fields().Text("money"));
         }},
        {"after a login of a new start", [this] { Resume("ver_and:1"); }},
    };
    for (const Way& way : ways) {
      SCOPED_TRACE(way.name);
      NewAccount();
      m_client->Call(c.request);
      way.between();
      m_client->Call(c.request);
      EXPECT_EQ(Holdings(), c.twice);
    }
  }
}

}  // namespace
}  // namespace sixfold::testing
