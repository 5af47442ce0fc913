// The ranking boards, the weekly start with its reward mail, and the mailbox of the stand-in server.
#include <gtest/gtest.h>

#include "server/server_fixture.h"

namespace sixfold::testing {
namespace {

using Strings = std::vector<std::string>;
constexpr const char* kRankTitle = "$@#__Rank~Mail__!%&";
constexpr int64_t kWeek = 7 * 24 * 3600;

class RankingMailTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    StartServer();
  }

  static Strings Reply(TestClient& client, std::string_view command, const Fields& fields) {
    return client.ReplyFields(client.Call(command, fields), command).value_or(Strings{"<no reply>"});
  }
  // A player with a nickname and a weekly score.
  std::unique_ptr<TestClient> Player(const std::string& id, const std::string& nick, int score) {
    auto client = JoinAndLogin(id);
    Reply(*client, "se", Fields().Text("nick").Text(nick));
    if (score > 0) Reply(*client, "ad", Fields().Text("score_week").Int(score));
    return client;
  }
  static Strings Page(TestClient& client, const std::string& board, int first, int count) {
    return Reply(client, "rank_my", Fields().Text(board).Int(first).Int(count));
  }
};

TEST_F(RankingMailTest, BoardsRankPlayersAndPlaceTheUnrankedAboveTheCount) {
  auto ann = Player("ann", "Annie", 5000);
  auto bob = Player("bob", "Bobby", 0);
  // Ann leads the three samples (4200, 3100, 1800); four players are ranked.
  EXPECT_EQ(Page(*ann, "score_week", 0, 2),
            (Strings{"1:5000", "4", "2", "Annie", "5000", "Sample Mira", "4200"}));
  EXPECT_EQ(Page(*ann, "score_week", 3, 10), (Strings{"1:5000", "4", "1", "Sample Ines", "1800"}));
  EXPECT_EQ(Page(*bob, "score_week", 0, 0), (Strings{"5:0", "4", "0"}));
  EXPECT_EQ(Reply(*bob, "ge", Fields().Text("score_week").Text("ranking_sumScore")), (Strings{"0", "0"}));
  const Strings info = Reply(*ann, "rank_msg", Fields().Text("score_week"));
  ASSERT_EQ(info.size(), 1 + 15 * 3 + 1u);
  EXPECT_EQ((Strings{info[0], info[1], info[2], info[3]}), (Strings{"15", "1위 이내", "1", "gem:500"}));
  // The clock stands on Tuesday 2023-11-14; the week starts again on Monday.
  EXPECT_EQ(info.back(), "2023-11-20-00");
  EXPECT_EQ(Reply(*ann, "rank_msg", Fields().Text("ranking_sumScore")), (Strings{"0", ""}));
  EXPECT_EQ(ann->Call("rank_my", Fields().Text("no_board").Int(0).Int(5)), "MSG|12");
}

TEST_F(RankingMailTest, TheWeeklyStartSendsEachRewardOnceAndClearsTheWeek) {
  auto ann = Player("ann", "Annie", 5000);
  Reply(*ann, "ad", Fields().Text("ranking_sumScore").Int(5000));
  m_now += kWeek;
  const Strings head = Reply(*ann, "m_l", Fields().Int(0).Int(1));
  ASSERT_EQ(head.size(), 8u);
  EXPECT_EQ(head[0], "3");  // the two welcome mails and the reward
  EXPECT_EQ(head[5], "Sixfold");
  EXPECT_EQ(head[6], kRankTitle);
  EXPECT_EQ(head[7], "rank:1,week_gem:500");
  // The reward's key is none the mailbox grants: it is received on the ranking page only.
  Reply(*ann, "m_r", Fields().Text(head[1]));
  EXPECT_EQ(Reply(*ann, "ge", Fields().Text("gem").Text("score_week").Text("ranking_sumScore")),
            (Strings{"0", "0", "5000"}));
  EXPECT_EQ(Reply(*ann, "m_l", Fields().Int(0).Int(0))[0], "3");
  m_now += kWeek;  // a week without points sends nothing
  EXPECT_EQ(Reply(*ann, "m_l", Fields().Int(0).Int(0))[0], "3");
}

TEST_F(RankingMailTest, AttachmentsAreGrantedOnceAndOnlyByReceiving) {
  auto ann = Player("ann", "Annie", 0);
  const Strings list = Reply(*ann, "m_l", Fields().Int(0).Int(20));
  ASSERT_EQ(list.size(), 1 + 2 * 7u);
  EXPECT_EQ(list[0], "2");
  const std::string gift = list[8];  // the older mail: the welcome gift
  EXPECT_EQ(list[13], "i:환영 선물");
  EXPECT_EQ(list[14], "gold:100,gem:5");
  EXPECT_EQ(list[10], "True");
  const Strings detail = Reply(*ann, "m_g", Fields().Text(gift));
  ASSERT_EQ(detail.size(), 6u);
  EXPECT_EQ(detail[3], "i:환영 선물");
  EXPECT_EQ(Reply(*ann, "m_l", Fields().Int(1).Int(1))[3], "True") << "goods not received keep the mail new";
  // The first login of the day has already granted the day's 100 gold.
  EXPECT_EQ(Reply(*ann, "ge", Fields().Text("gold").Text("gem")), (Strings{"100", "0"}));
  EXPECT_EQ(Reply(*ann, "m_r", Fields().Text(gift)), Strings{"ok"});
  EXPECT_EQ(Reply(*ann, "m_r", Fields().Text(gift)), Strings{"ok"});
  EXPECT_EQ(Reply(*ann, "ge", Fields().Text("gold").Text("gem")), (Strings{"200", "5"}));
  EXPECT_EQ(Reply(*ann, "m_l", Fields().Int(1).Int(1))[3], "False");
  Reply(*ann, "m_d", Fields().Text(gift));
  EXPECT_EQ(Reply(*ann, "m_l", Fields().Int(0).Int(0))[0], "1");
  EXPECT_EQ(ann->Call("m_g", Fields().Text(gift)), "MSG|13");
}

TEST_F(RankingMailTest, APlayersMailCarriesTheRealSenderAndNothingAttached) {
  auto ann = Player("ann", "Annie", 0);
  auto bob = Player("bob", "Bobby", 0);
  EXPECT_EQ(Reply(*bob, "m_s_nick",
                  Fields().Text("Annie").Text("Operator").Text("m:Hi").Text("Gift!").Raw("gem:999")),
            Strings{"ok"});
  const Strings head = Reply(*ann, "m_l", Fields().Int(0).Int(1));
  EXPECT_EQ((Strings{head[4], head[5], head[6], head[7]}), (Strings{"bob", "Bobby", "m:Hi", ""}));
  Reply(*ann, "m_r", Fields().Text(head[1]));
  EXPECT_EQ(Reply(*ann, "ge", Fields().Text("gem")), Strings{"0"});
  EXPECT_EQ(bob->Call("m_s_nick", Fields().Text("Annie").Text("Bobby").Text(kRankTitle).Text("x").Text("")),
            "MSG|12");
  EXPECT_EQ(bob->Call("m_s_nick", Fields().Text("Nobody").Text("Bobby").Text("m:Hi").Text("x").Text("")),
            "MSG|13");
  // Another player's mail cannot be read, received or deleted.
  EXPECT_EQ(bob->Call("m_g", Fields().Text(head[1])), "MSG|13");
  Reply(*bob, "m_d", Fields().Text(head[1]));
  EXPECT_EQ(Reply(*ann, "m_l", Fields().Int(0).Int(0))[0], "3");
}

}  // namespace
}  // namespace sixfold::testing
