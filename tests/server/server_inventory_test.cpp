// The server's inventory, its selling, the prize draws and the values that start afresh each day.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "server/server_fixture.h"

namespace sixfold::testing {
namespace {

using Strings = std::vector<std::string>;

class ServerInventoryTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    StartServer();
    m_client = JoinAndLogin("ann");
  }

  // An answer that does not read as a reply to the command becomes one marker field, so a
  // comparison fails with a readable value instead of an empty optional being read.
  Strings Reply(std::string_view command, const Fields& payload) {
    return m_client->ReplyFields(m_client->Call(command, payload), command).value_or(Strings{"<no reply>"});
  }
  // Gold and the items held, as "inven||now" answers them.
  std::pair<int64_t, std::map<int, int64_t>> State() {
    const Strings now = Reply("inven", Fields().Text("now"));
    EXPECT_EQ(now.size(), 5u);
    std::map<int, int64_t> items;
    // EXPECT does not leave the function, so this return keeps the indexing below in range; the
    // caller then sees no gold and no items.
    if (now.size() < 5) return {};
    const auto record = nlohmann::json::parse(now[4]);
    EXPECT_EQ(record.at("max"), 30);
    for (const auto& entry : record.at("item_list")) items[entry.at("id")] = entry.at("count");
    return {*ParseInt64(now[2]), items};
  }

  std::unique_ptr<TestClient> m_client;
};

TEST_F(ServerInventoryTest, DrawsGrantWhatTheyNameAndSellingPaysTheCatalogue) {
  const Strings list = Reply("gacha_msg", Fields().Text("normal"));
  ASSERT_GE(list.size(), 3u);
  // The first field counts the entries and two fields follow for each, so a count of 10 means 21
  // fields.
  EXPECT_EQ(list.size(), 1 + 2 * size_t(*ParseInt(list[0])));

  // A new account holds its start items; every draw grants exactly the entries its answer names.
  auto [gold0, items0] = State();
  EXPECT_EQ(items0, (std::map<int, int64_t>{{101, 3}, {102, 1}}));
  std::map<int, int64_t> granted;
  for (int i = 0; i < 150; ++i) {
    const Strings won = Reply("gacha", Fields().Text("normal"));
    ASSERT_EQ(won.size(), 1u);
    // An answer such as "101:2,3:1" adds 2 to granted[101] and 1 to granted[3]. Id 0 stands for
    // gold, 3 for hints, and ids above 3 for inventory items, which is how the sums are compared
    // below.
    for (const std::string& entry : Split(won[0], ',')) {
      const auto pair = Split(entry, ':');
      granted[*ParseInt(pair[0])] += *ParseInt64(pair[1]);
    }
  }
  auto [gold, items] = State();
  EXPECT_EQ(gold, gold0 + granted[0]);
  // Indexing the map yields 0 if no draw gave a hint, which matches the "0" of an untouched
  // counter.
  EXPECT_EQ(Reply("ge", Fields().Text("hint")), Strings{std::to_string(granted[3])});
  for (const auto& [id, count] : granted)
    if (id > 3) EXPECT_EQ(items[id], items0[id] + count) << id;
  // The sale below needs two units in hand.
  ASSERT_GE(items[101], 2);

  // Selling pays gold per unit and takes the units; too many, an unsellable item or a malformed count change
  // nothing.
  EXPECT_EQ(Reply("inven", Fields().Text("sell").Raw("101:2"))[1], "ok");
  auto [goldAfter, itemsAfter] = State();
  // Two units at 10 gold each.
  EXPECT_EQ(goldAfter, gold + 20);
  EXPECT_EQ(itemsAfter[101], items[101] - 2);
  for (const std::string bad : {"101:999", "104:1", "101:0", "101:-1", "101", "999:1", "101:x"})
    EXPECT_EQ(Reply("inven", Fields().Text("sell").Raw(bad)), (Strings{"sell", "fail"})) << bad;
  // Compared once after all the refused sales, so a change made by one of them shows here.
  EXPECT_EQ(State(), std::make_pair(goldAfter, itemsAfter));
}

// The last field is the catalogue's version. An empty version asks for the rows; sending the
// received one back gives an empty middle field and the same version.
TEST_F(ServerInventoryTest, CatalogueComesOnlyWhenTheGameCopyIsOlder) {
  const Strings fresh = Reply("inven", Fields().Text("db").Text(""));
  ASSERT_EQ(fresh.size(), 3u);
  const auto rows = nlohmann::json::parse(fresh[1]);
  ASSERT_FALSE(rows.empty());
  EXPECT_TRUE(rows[0].contains("sell_gold"));
  EXPECT_EQ(Reply("inven", Fields().Text("db").Text(fresh[2])), (Strings{"db", "", fresh[2]}));
}

TEST_F(ServerInventoryTest, UnknownGachaIsRefused) {
  EXPECT_EQ(m_client->Call("gacha", Fields().Text("nothing")), "MSG|12");
  EXPECT_EQ(m_client->Call("gacha_msg", Fields().Text("")), "MSG|12");
}

// A full day on the clock reaches the next date whatever the hour. The second value, saved in the
// same request, shows that only the daily one starts afresh.
TEST_F(ServerInventoryTest, DailyRouletteReadsZeroOnANewDay) {
  EXPECT_EQ(Reply("ge", Fields().Text("daily_roulette")), Strings{"0"});
  ASSERT_EQ(Reply("se", Fields().Text("daily_roulette").Text("2").Text("roulette_value").Text("7")),
            Strings{"ok"});
  EXPECT_EQ(Reply("ge", Fields().Text("daily_roulette").Text("roulette_value")), (Strings{"2", "7"}));
  m_now += 24 * 3600;
  EXPECT_EQ(Reply("ge", Fields().Text("daily_roulette").Text("roulette_value")), (Strings{"0", "7"}));
}

}  // namespace
}  // namespace sixfold::testing
