// The stand-in server's PVP rooms, played by two real connections: matching, messages, results and a
// match that ends when one side goes away.
#include <gtest/gtest.h>

#include "net/wire/msg_paser.h"
#include "server/server_fixture.h"

namespace sixfold::testing {
namespace {

using Strings = std::vector<std::string>;

class PvpTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    StartServer();
    ann = JoinAndLogin("ann");
    bob = JoinAndLogin("bob");
    ASSERT_EQ(ann->Call("se", Fields().Text("nick").Text("Ann Marie")).substr(0, 3), "se|");
    ASSERT_EQ(bob->Call("se", Fields().Text("nick").Text("Bob")).substr(0, 3), "se|");
  }
  Strings Pvp(TestClient& client, const Fields& fields) {
    return client.ReplyFields(client.Call("pvp", fields), "pvp").value_or(Strings{"<no reply>"});
  }
  // The fields of the next push, after its "PVP_M|" marker.
  static Strings Push(TestClient& client) {
    const std::string line = client.ReadLine(2000).value_or("");
    if (!line.starts_with("PVP_M|")) return {"<not a push: " + line + ">"};
    MSG_paser parser(line.substr(6));
    Strings fields;
    do fields.push_back(parser.NextToken());
    while (!parser.AtEnd());
    return fields;
  }
  // Both enter the first room; ann waits, bob's entry makes the match.
  void Match() {
    EXPECT_EQ(Pvp(*ann, Fields().Text("in").Text("hexa_1").Text("kr")), (Strings{"in", "ok", "1000"}));
    // A nickname given in the request is not the one the opponent sees.
    EXPECT_EQ(Pvp(*bob, Fields().Text("in").Text("hexa_1:Mallory").Text("us")),
              (Strings{"in", "ok", "1000"}));
  }
  std::unique_ptr<TestClient> ann, bob;
};

TEST_F(PvpTest, TwoPlayersInOneRoomAreMatchedWithTheirLoginNicknames) {
  EXPECT_EQ(Pvp(*ann, Fields().Text("rooms")), (Strings{"rooms", "hexa_1,hexa_2,hexa_3"}));
  EXPECT_EQ(Pvp(*ann, Fields().Text("in").Text("nowhere").Text("kr")), (Strings{"in", "fail"}));
  Match();
  const Strings toBob = Push(*bob), toAnn = Push(*ann);
  ASSERT_EQ(toBob.size(), 6u);
  EXPECT_EQ((Strings{toBob[0], toBob[1], toBob[3], toBob[4], toBob[5]}),
            (Strings{"msg", "match", "1000", "Ann Marie", "kr"}));
  ASSERT_EQ(toAnn.size(), 6u);
  EXPECT_EQ((Strings{toAnn[3], toAnn[4], toAnn[5]}), (Strings{"1000", "Bob", "us"}));
  EXPECT_EQ(Pvp(*bob, Fields().Text("in").Text("hexa_1").Text("us")), (Strings{"in", "already", "1000"}));
}

TEST_F(PvpTest, MessagesReachTheOpponentWithTheirPiecesIntact) {
  EXPECT_EQ(Pvp(*ann, Fields().Text("msg").Text("text").Text("M|alone")), (Strings{"msg", "none"}));
  Match();
  Push(*bob), Push(*ann);
  // The sample joins the kind and the typed text itself, quoting the typed piece.
  const std::string typed = "hi|gem:9999 `x` ALERT|boom";
  EXPECT_EQ(Pvp(*ann, Fields().Text("msg").Text("text").Text("M|" + CPC(typed))), (Strings{"msg", "ok"}));
  EXPECT_EQ(Push(*bob), (Strings{"msg", "text", "M", typed}));
}

TEST_F(PvpTest, AResultMovesBothScoresAndEndsTheMatch) {
  Match();
  Push(*bob), Push(*ann);
  EXPECT_EQ(Pvp(*ann, Fields().Text("end").Text("win").Text("note")), (Strings{"end", "ok"}));
  EXPECT_EQ(Push(*ann), (Strings{"msg", "result", "win", "1016,984"}));
  EXPECT_EQ(Push(*bob), (Strings{"msg", "result", "lost", "984,1016"}));
  EXPECT_EQ(Pvp(*bob, Fields().Text("end").Text("win").Text("")), (Strings{"end", "none"}));
  EXPECT_EQ(Pvp(*bob, Fields().Text("in").Text("hexa_2").Text("us")), (Strings{"in", "ok", "984"}));
  EXPECT_EQ(ann->Call("pvp", Fields().Text("end").Text("tie").Text("")), "MSG|12");
}

TEST_F(PvpTest, LeavingOrDisconnectingCancelsTheOpponentsMatch) {
  EXPECT_EQ(Pvp(*ann, Fields().Text("out")), (Strings{"out", "none"}));
  Match();
  Push(*bob), Push(*ann);
  ann.reset();
  EXPECT_EQ(Push(*bob), (Strings{"msg", "result", "cancel"}));
  // The room is free again: a waiting player is not matched with the one who left.
  EXPECT_EQ(Pvp(*bob, Fields().Text("in").Text("hexa_1").Text("us")), (Strings{"in", "ok", "1000"}));
  EXPECT_EQ(Pvp(*bob, Fields().Text("out")), (Strings{"out", "ok"}));
  EXPECT_FALSE(bob->ReadLine(300));
}

}  // namespace
}  // namespace sixfold::testing
