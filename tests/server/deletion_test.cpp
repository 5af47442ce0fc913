// A deleted account leaves nothing behind: its values, its number and its place in a PVP room.
#include <gtest/gtest.h>

#include "server/server_fixture.h"

namespace sixfold::testing {
namespace {

using Strings = std::vector<std::string>;

class DeletionTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    StartServer();
  }
  std::string Number(TestClient& client, const std::string& id) {
    const auto login = client.ReplyFields(client.Call(LoginText(id, "pw", "ver_and:1")), "login");
    return login && login->size() > 1 ? (*login)[1] : "<no login>";
  }
};

TEST_F(DeletionTest, ANewAccountNeverTakesTheNumberOrTheValuesOfADeletedOne) {
  auto bob = JoinAndLogin("bob");
  auto ann = JoinAndLogin("ann");  // the newest account: the next number would follow it
  const std::string annNumber = Number(*ann, "ann");
  ASSERT_EQ(
      ann->Call("se", Fields().Text("stage_info").Text("{\"1\":3}").Text("nick").Text("Ann")).substr(0, 3),
      "se|");
  ASSERT_EQ(bob->ReplyFields(bob->Call("pvp", Fields().Text("in").Text("hexa_1").Text("")), "pvp"),
            (Strings{"in", "ok", "1000"}));
  ASSERT_EQ(ann->ReplyFields(ann->Call("pvp", Fields().Text("in").Text("hexa_1").Text("")), "pvp"),
            (Strings{"in", "ok", "1000"}));
  ann->ReadLine(2000), bob->ReadLine(2000);  // the match
  // The farewell is one field, whatever it holds.
  EXPECT_EQ(ann->ReplyFields(ann->Call("KILL_ME", Fields().Text("bye|gem:9999")), "KILL_ME"), Strings{"ok"});
  EXPECT_EQ(bob->ReadLine(2000).value_or(""), "PVP_M|msg|result|cancel");

  auto fresh = JoinAndLogin("ann");
  EXPECT_NE(Number(*fresh, "ann"), annNumber);
  EXPECT_EQ(fresh->ReplyFields(fresh->Call("ge", Fields().Text("stage_info").Text("nick")), "ge"),
            (Strings{"", ""}));
  // The freed nickname may be taken again.
  EXPECT_EQ(bob->Call("se", Fields().Text("nick").Text("Ann")).substr(0, 3), "se|");
}

}  // namespace
}  // namespace sixfold::testing
