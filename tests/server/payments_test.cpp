// The pay log on the server: one payment a row, the same log again answered alike, and every other log with
// a recorded order id refused with no row and no "ok".
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include "server/server_fixture.h"

namespace sixfold::testing {
namespace {

// The defaults make one complete purchase, so a test can copy it and change a single field, and a
// refusal then points to that field. The order id stands both in itemJson and in orderId; a case
// that changes one must decide about the other.
struct PayLog {
  std::string name = "sixfold_star_1100";
  int money = 1100;
  std::string signature = "receipt-1", itemJson = R"({"orderId":"A-1"})", orderId = "A-1", store = "google";
};

class ServerPaymentsTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    StartServer();
    m_ann = JoinAndLogin("ann");
    m_bob = JoinAndLogin("bob");
  }
  // Returns the raw answer line, because a refusal is compared whole while an acceptance is parsed
  // by ReplyFields.
  static std::string Pay(TestClient& client, const PayLog& p) {
    return client.Call(
        "pay",
        Fields().Text(p.name).Int(p.money).Text(p.signature).Text(p.itemJson).Text(p.orderId).Text(p.store));
  }
  // The recorded payments as "login:order id:store", oldest first.
  std::vector<std::string> Rows() {
    // Opens its own read-only connection, so the check sees what has reached the file and cannot
    // alter it.
    SQLite::Database db((m_folder / "server.db").string(), SQLite::OPEN_READONLY);
    SQLite::Statement q(
        db,
        "SELECT a.login_id, p.order_id, p.store FROM payments p JOIN accounts a ON a.number = "
        "p.account ORDER BY p.number");
    std::vector<std::string> rows;
    while (q.executeStep())
      rows.push_back(q.getColumn(0).getString() + ":" + q.getColumn(1).getString() + ":" +
                     q.getColumn(2).getString());
    return rows;
  }
  std::unique_ptr<TestClient> m_ann, m_bob;
};

TEST_F(ServerPaymentsTest, TheSameLogCountsOnceAndAnyOtherUseOfItsOrderIdIsRefused) {
  const PayLog first;
  // An ASSERT, since each later case needs A-1 to be recorded already.
  ASSERT_EQ(m_ann->ReplyFields(Pay(*m_ann, first), "pay"), std::vector<std::string>{"ok"});
  EXPECT_EQ(m_ann->ReplyFields(Pay(*m_ann, first), "pay"), std::vector<std::string>{"ok"})
      << "the second log of one purchase is the same payment";

  PayLog otherProduct = first, otherMoney = first, otherReceipt = first, otherData = first;
  otherProduct.name = "sixfold_star_5500";
  otherMoney.money = 5500;
  otherReceipt.signature = "receipt-2";
  otherData.itemJson = R"({"orderId":"A-1","again":true})";
  struct Case {
    const char* what;
    TestClient* client;
    PayLog log;
  };
  // Each copy differs from the recorded log in one respect, the sender or one field, and keeps
  // order id A-1 and store google.
  for (const Case& c :
       {Case{"another player", m_bob.get(), first}, Case{"another product", m_ann.get(), otherProduct},
        Case{"another price", m_ann.get(), otherMoney}, Case{"another receipt", m_ann.get(), otherReceipt},
        Case{"other purchase data", m_ann.get(), otherData}})
    EXPECT_EQ(Pay(*c.client, c.log), "MSG|15") << c.what << " with a recorded order id";

  // Bob was refused A-1 under google above; only the store differs here, so store and order id
  // together identify a payment.
  PayLog otherStore = first;
  otherStore.store = "onestore";
  EXPECT_EQ(m_bob->ReplyFields(Pay(*m_bob, otherStore), "pay"), std::vector<std::string>{"ok"})
      << "order ids are the store's own";
  // Eight logs were sent: two alike, five refused and one for the other store. Two rows prove that
  // neither the repeat nor a refusal left one.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"ann:A-1:google", "bob:A-1:onestore"}));
}

}  // namespace
}  // namespace sixfold::testing
