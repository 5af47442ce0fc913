// The shop's purchases on the server: items of the catalogue and packages, each whole or not at all.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "server/server_fixture.h"

namespace sixfold::testing {
namespace {

using Strings = std::vector<std::string>;

class ServerShopTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    StartServer();
    m_client = JoinAndLogin("ann");
  }

  Strings Reply(std::string_view command, const Fields& payload) {
    return m_client->ReplyFields(m_client->Call(command, payload), command).value_or(Strings{"<no reply>"});
  }
  void SetMoney(const std::string& gem, const std::string& gold) {
    ASSERT_EQ(Reply("se", Fields().Text("gem").Text(gem).Text("gold").Text(gold)), Strings{"ok"});
  }
  struct State {
    int64_t gem = 0, gold = 0;
    std::map<int, int64_t> items;
    std::string hint;
    bool operator==(const State&) const = default;
  };
  State Now() {
    const Strings now = Reply("inven", Fields().Text("now"));
    State state;
    if (now.size() < 5) return state;
    state.gem = *ParseInt64(now[1]);
    state.gold = *ParseInt64(now[2]);
    const auto record = nlohmann::json::parse(now[4]);
    for (const auto& entry : record.at("item_list")) state.items[entry.at("id")] = entry.at("count");
    state.hint = Reply("ge", Fields().Text("hint")).at(0);
    return state;
  }

  std::unique_ptr<TestClient> m_client;
};

TEST_F(ServerShopTest, ItemPurchaseTakesThePriceAndGrantsTheUnits) {
  const int64_t owned = Now().items[101];  // a new account's start items
  SetMoney("10", "50");
  const Strings bought = Reply("inven", Fields().Text("buy").Raw("101:1"));
  ASSERT_EQ(bought.size(), 6u);
  EXPECT_EQ(bought[1], "ok");
  EXPECT_EQ(bought[3], "20");  // 50 gold less 30
  State state = Now();
  EXPECT_EQ(state.gold, 20);
  EXPECT_EQ(state.items[101], owned + 1);

  // Gems come before gold: item 105 costs 5 stars.
  EXPECT_EQ(Reply("inven", Fields().Text("buy").Raw("105:2"))[1], "ok");
  state = Now();
  EXPECT_EQ(state.gem, 0);
  EXPECT_EQ(state.items[105], 2);

  // Too little money, an item not for sale on its own, an unknown id or a malformed amount change nothing.
  for (const std::string bad :
       {"101:1", "105:1", "103:1", "999:1", "101:0", "101:-2", "101", "x:1", "101:100"})
    EXPECT_EQ(Reply("inven", Fields().Text("buy").Raw(bad)), (Strings{"buy", "fail"})) << bad;
  EXPECT_EQ(Now(), state);
}

TEST_F(ServerShopTest, PackagesAreListedAndBoughtWhole) {
  const Strings list = Reply("pakage", Fields().Text("db"));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], "db");
  const auto packages = nlohmann::json::parse(list[1]);
  ASSERT_GE(packages.size(), 2u);
  EXPECT_EQ(packages[1].at("pid"), "rainbow");
  EXPECT_TRUE(packages[1].at("date_limite").is_string());

  const int64_t owned = Now().items[101];  // a new account's start items
  SetMoney("25", "0");
  const Strings bought = Reply("pakage", Fields().Text("buy").Text("rainbow"));
  ASSERT_EQ(bought.size(), 6u);
  EXPECT_EQ(bought[1], "ok");
  State state = Now();
  EXPECT_EQ(state.gem, 5);
  EXPECT_EQ(state.items[105], 3);
  EXPECT_EQ(state.items[101], owned + 2);

  // Too few stars, or an unknown package: refused, nothing changes.
  EXPECT_EQ(Reply("pakage", Fields().Text("buy").Text("rainbow")), (Strings{"buy", "fail"}));
  EXPECT_EQ(Reply("pakage", Fields().Text("buy").Text("nothing")), (Strings{"buy", "fail"}));
  EXPECT_EQ(Now(), state);
}

TEST_F(ServerShopTest, AGrantRefusedHalfwayKeepsThePrice) {
  // The second item of the package would pass its count's limit: the stars it cost and the first item's
  // grant are taken back.
  SetMoney("100", "0");
  ASSERT_EQ(Reply("pakage", Fields().Text("buy").Text("rainbow"))[1], "ok");
  // Counts near the limit come from gifts over a long time; here straight from the database.
  SQLite::Database(m_folder / "server.db", SQLite::OPEN_READWRITE)
      .exec("UPDATE inventory SET count = 2147483647 WHERE id = 101");
  const State full = Now();
  ASSERT_EQ(full.items.at(101), 2147483647);
  EXPECT_EQ(Reply("pakage", Fields().Text("buy").Text("rainbow")), (Strings{"buy", "fail"}));
  EXPECT_EQ(Now(), full);
  EXPECT_EQ(full.gem, 80);
}

}  // namespace
}  // namespace sixfold::testing
