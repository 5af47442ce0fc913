// The three stores against the stand-in server over loopback: bought, cancelled, refused by the server and
// the server silent; the loading cover; the pay log counted once; the MolPay answer fields.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <set>

#include "base/fresh_state.h"
#include "device/facebook_sdk.h"
#include "device/payment_sheet.h"
#include "engine/device.h"
#include "net/client/client_fixture.h"
#include "net/client/net_st.h"
#include "platform/g.h"
#include "platform/store/install_stores.h"
#include "platform/store/molpay_store.h"
#include "platform/store/one_store.h"
#include "platform/store/pay_log.h"

namespace sixfold::testing {
namespace {

Net_ST& Net() { return Net_ST::I(); }

template <PublisherType Edition>
class StoreFixture : public ClientFixture {
 protected:
  void SetUp() override {
    G::hooks().edition = Edition;
    FacebookStandIn::purchases.clear();
    InstallStores();
    StoreManager::Hooks::openCover = [this](GameObject*) {
      ++m_covers;
      return [this] { --m_covers; };
    };
    ClientFixture::SetUp();
    ASSERT_TRUE(Until([] { return Net().Get_State() == SOCKET_STATE::MSGREADY; }));
    Net_Result joined, logged;
    ASSERT_TRUE(Run(Net().QUICK_JOIN([&](Net_Result r) { joined = r; })));
    ASSERT_TRUE(Run(Net().QUICK_LOGIN([&](Net_Result r) { logged = r; })));
    ASSERT_TRUE(joined.IsSuccess && logged.IsSuccess);
    Frames(30);  // the store's first answers (product lists) arrive
  }
  void TearDown() override {
    PaymentSheet::answer = StandInPayment::Sheet;
    StoreHooks::delivered = nullptr;
    ClientFixture::TearDown();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Buys with the cover and waits for the answer; none when the store stays silent.
  std::vector<PaymentResult> Buy(const std::string& key, int frames = 900) {
    auto answers = std::make_shared<std::vector<PaymentResult>>();
    G::Store()->BuyItem(key, m_owner->gameObject(), [answers](PaymentResult r) { answers->push_back(r); });
    Until([&] { return !answers->empty(); }, frames);
    Frames(5);
    return *answers;
  }
  // Restores and waits for its end: each product reported, and how the run ended (none if it did not).
  void Restore(std::vector<RestoreProductParam>& restored, std::optional<StoreRestoreResult>& end,
               int frames) {
    restored.clear(), end.reset();
    G::Store()->Restore([&](StoreRestoreResult r) { end = r; },
                        [&](RestoreProductParam p) { restored.push_back(p); });
    Until([&] { return end.has_value(); }, frames);
  }
  // The server's records: name, money and store of each payment.
  std::vector<std::string> Payments() {
    SQLite::Database db((m_folder / "server.db").string(), SQLite::OPEN_READONLY);
    SQLite::Statement q(db, "SELECT name, money, store FROM payments ORDER BY number");
    std::vector<std::string> rows;
    while (q.executeStep())
      rows.push_back(q.getColumn(0).getString() + ":" + q.getColumn(1).getString() + ":" +
                     q.getColumn(2).getString());
    return rows;
  }
  // Another player's payment with the order id that the stand-in's next payment takes, so that the server
  // refuses it.
  void TakeOrderId(const std::string& store, const std::string& orderId) {
    PaymentSheet::nextOrderId = orderId;
    SQLite::Database db((m_folder / "server.db").string(), SQLite::OPEN_READWRITE);
    db.exec(
        "INSERT INTO payments(account, name, money, signature, item_json, order_id, store, time) "
        "VALUES(9999, "
        "'x', 0, '', '', '" +
        orderId + "', '" + store + "', 0)");
  }
  int m_covers = 0;
};

using BillingStore = StoreFixture<PublisherType::Plessimar>;
using MolPayStore = StoreFixture<PublisherType::Brevantmolpay>;
using OneStore = StoreFixture<PublisherType::Ostrevelonstore>;

TEST_F(BillingStore, BoughtCountsOnceCancelledAndUnknownFailAndTheCoverAlwaysGoes) {
  EXPECT_TRUE(G::Store()->IsLoaded());
  EXPECT_EQ(G::Store()->GetMolPayStore(), nullptr);
  PaymentSheet::answer = StandInPayment::Buy;
  auto answers = Buy("star1100");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].IsSuccess);
  EXPECT_EQ(answers[0].Message, "Success");
  EXPECT_EQ(answers[0].InAppProductKey, "star1100");
  EXPECT_EQ(Payments(), std::vector<std::string>{"sixfold_star_1100:1100:google"}) << "two logs, one payment";
  EXPECT_EQ(m_covers, 0);
  answers = Buy("star1100");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].IsSuccess) << "the next payment has an order id of its own";
  EXPECT_EQ(Payments().size(), 2u);
  EXPECT_TRUE(FacebookStandIn::purchases.empty()) << "purchase events belong to the Brevant editions";

  PaymentSheet::answer = StandInPayment::Cancel;
  answers = Buy("star5500");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].IsSuccess);
  EXPECT_EQ(answers[0].Message, "Cancelled by the player : State Failed");

  answers = Buy("no-such-product");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].Message, "Store Not Available");
  EXPECT_EQ(Payments().size(), 2u);
  EXPECT_EQ(m_covers, 0);
}

TEST_F(BillingStore, RefusedByTheServerOrSilentPaysNothingAndAStandInSilenceKeepsTheCover) {
  PaymentSheet::answer = StandInPayment::Buy;
  TakeOrderId("google", "SIM-BILL-1");
  auto answers = Buy("star1100");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].IsSuccess);
  EXPECT_EQ(answers[0].Message, "NULL : State Failed") << "the service was told the check failed";

  StopServer();
  answers = Buy("star1100", 1500);
  ASSERT_EQ(answers.size(), 1u) << "a silent server is a refusal after the wait";
  EXPECT_FALSE(answers[0].IsSuccess);
  EXPECT_EQ(m_covers, 0);

  PaymentSheet::answer = StandInPayment::Silent;
  answers = Buy("star1100", 120);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(m_covers, 1) << "a store that never answers leaves its cover";
}

// A paid purchase without a verdict is answered as not confirmed and stays unfinished with the phone's store;
// the next restore logs it again and delivers it once, and a refused one is refunded without delivery.
TEST_F(BillingStore, APurchaseWithoutAVerdictIsDeliveredOnceByTheNextRestore) {
  PaymentSheet::answer = StandInPayment::Buy;
  StopServer();
  auto answers = Buy("star1100", 1500);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].IsSuccess);
  EXPECT_TRUE(answers[0].IsPending) << answers[0].Message;
  EXPECT_EQ(answers[0].InAppProductKey, "star1100");
  EXPECT_EQ(m_covers, 0);
  Frames(3900);  // the late wait ends without a verdict
  StartServer();
  ASSERT_TRUE(Until([] { return Net().Get_State() == SOCKET_STATE::MSGREADY; }, 900));
  std::vector<RestoreProductParam> restored;
  std::optional<StoreRestoreResult> end;
  Restore(restored, end, 900);
  ASSERT_TRUE(end && end->IsSuccess);
  ASSERT_EQ(restored.size(), 1u);
  EXPECT_TRUE(restored[0].IsSuccess);
  EXPECT_EQ(restored[0].InAppProductKey, "star1100");
  EXPECT_EQ(Payments(), std::vector<std::string>{"sixfold_star_1100:1100:google"});
  Restore(restored, end, 900);
  EXPECT_TRUE(end && end->IsSuccess);
  EXPECT_TRUE(restored.empty()) << "delivered once";

  TakeOrderId("google", "SIM-BILL-2");
  StopServer();
  answers = Buy("star1100", 1500);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].IsPending);
  Frames(3900);
  StartServer();
  ASSERT_TRUE(Until([] { return Net().Get_State() == SOCKET_STATE::MSGREADY; }, 900));
  Restore(restored, end, 900);
  ASSERT_EQ(restored.size(), 1u);
  EXPECT_FALSE(restored[0].IsSuccess) << "another payment holds the order id";
  Restore(restored, end, 900);
  EXPECT_TRUE(restored.empty()) << "a refused purchase is refunded";
}

// The server comes back within the minute after the buyer heard "not confirmed": the verdict of the same
// queued pay log decides. Accepted, the pack goes to the game once and the purchase is finished; refused,
// it is refunded and nothing is credited. Either way a later restore has nothing left to hand back.
TEST_F(BillingStore, ALateVerdictWithinTheMinuteDecidesThePendingPurchase) {
  std::vector<PaymentResult> delivered;
  StoreHooks::delivered = [&](const PaymentResult& r) { delivered.push_back(r); };
  PaymentSheet::answer = StandInPayment::Buy;
  struct Case {
    const char* orderIdTaken;  // another player's payment holds the order id: the server refuses it
    size_t deliveries;
  };
  for (const Case& c : {Case{nullptr, 1}, Case{"SIM-BILL-LATE", 0}}) {
    SCOPED_TRACE(c.orderIdTaken ? "refused" : "accepted");
    delivered.clear();
    if (c.orderIdTaken) TakeOrderId("google", c.orderIdTaken);
    const size_t paymentsBefore = Payments().size();
    StopServer();
    const auto answers = Buy("star1100", 1500);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].IsSuccess);
    EXPECT_TRUE(answers[0].IsPending) << answers[0].Message;
    EXPECT_EQ(m_covers, 0);
    EXPECT_TRUE(delivered.empty()) << "nothing before the verdict";
    Frames(600);  // ten seconds more without a server, well inside the minute
    StartServer();
    Until([&] { return !delivered.empty(); }, 3000);
    Frames(300);
    ASSERT_EQ(delivered.size(), c.deliveries);
    if (c.deliveries) {
      EXPECT_TRUE(delivered[0].IsSuccess);
      EXPECT_EQ(delivered[0].InAppProductKey, "star1100");
      EXPECT_EQ(Payments().size(), paymentsBefore + 1) << "one payment for the queued log";
    } else {
      EXPECT_EQ(Payments().size(), paymentsBefore);
    }
    std::vector<RestoreProductParam> restored;
    std::optional<StoreRestoreResult> end;
    Restore(restored, end, 900);
    ASSERT_TRUE(end && end->IsSuccess);
    EXPECT_TRUE(restored.empty()) << "finished or refunded: nothing left unfinished";
    EXPECT_EQ(delivered.size(), c.deliveries) << "the restore credits nothing more";
  }
}

// A non-consumable is owned once bought; a restore asks the server about each restored purchase and reports
// every one of them, also when the server does not answer.
TEST_F(BillingStore, AnOwnedProductIsNotSoldAgainAndEveryRestoredOneIsReported) {
  const std::string key = "InAppProductNonConsumableTest";
  PaymentSheet::answer = StandInPayment::Buy;
  for (const std::string& bought : {key, std::string("star1100")}) {
    const auto first = Buy(bought);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_TRUE(first[0].IsSuccess) << bought;
  }
  auto answers = Buy(key);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].IsSuccess && answers[0].IsAlreadyPurchased);
  EXPECT_EQ(answers[0].Message, "Already Purchased");
  EXPECT_EQ(Payments().size(), 2u) << "no second payment";
  std::optional<bool> owned;
  ASSERT_TRUE(Run(G::Store()->ProcessCheckPurchased(key, [&](bool o) { owned = o; })));
  EXPECT_EQ(owned, true);

  std::vector<RestoreProductParam> restored;
  std::optional<StoreRestoreResult> end;
  const auto restore = [&](int frames) { Restore(restored, end, frames); };
  restore(900);
  ASSERT_TRUE(end && end->IsSuccess);
  ASSERT_EQ(restored.size(), 1u) << "the consumables bought are not restored";
  EXPECT_EQ(restored[0].InAppProductKey, key);
  EXPECT_TRUE(restored[0].IsSuccess);
  EXPECT_EQ(restored[0].Message, "Success");

  StopServer();
  restore(1500);
  ASSERT_TRUE(end && end->IsSuccess) << "the run still completes";
  ASSERT_EQ(restored.size(), 1u);
  EXPECT_FALSE(restored[0].IsSuccess);
  EXPECT_EQ(restored[0].Message, "Verification Failed");
}

TEST_F(MolPayStore, ProductAndPinPaymentAreLoggedAndOnlyThePinCreditsStars) {
  MolPayStoreManager* molpay = G::Store()->GetMolPayStore();
  ASSERT_NE(molpay, nullptr);
  PaymentSheet::answer = StandInPayment::Buy;
  auto answers = Buy("star1100");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].IsSuccess);
  EXPECT_EQ(answers[0].Message, "Paid (simulated)");

  std::vector<MolPay::MolPinPayResult> pins;
  molpay->BuyMolPinPay(100, "Star", [&](MolPay::MolPinPayResult r) { pins.push_back(r); });
  ASSERT_TRUE(Until([&] { return !pins.empty(); }));
  EXPECT_TRUE(pins[0].IsSuccess);
  EXPECT_EQ(pins[0].VirtualCurrencyAmount, 250);
  EXPECT_EQ(Payments(), (std::vector<std::string>{"star1100:1100:mol", "MolPinPayItem:2500:mol"}));
  // Each accepted payment is reported to the social network in dollars, with the player's login id.
  ASSERT_EQ(FacebookStandIn::purchases.size(), 2u);
  EXPECT_DOUBLE_EQ(FacebookStandIn::purchases[0].amount, 0.99);
  EXPECT_EQ(FacebookStandIn::purchases[0].currency, "usd");
  const auto& first = FacebookStandIn::purchases[0].parameters;
  EXPECT_EQ(first.at("login_id"), Net().m_LoginId);
  EXPECT_EQ(first.at("store"), "mol");
  EXPECT_EQ(first.at("sku"), "sixfold_star_1100");
  EXPECT_FALSE(first.at("transaction_id").empty());
  EXPECT_DOUBLE_EQ(FacebookStandIn::purchases[1].amount, 2.5);
  EXPECT_EQ(FacebookStandIn::purchases[1].parameters.at("sku"), "MolPinPayItem");
  Net().Call_InvenMoney(nullptr);
  ASSERT_TRUE(Until([] { return Net().INVEN_GEM == 250; }));

  PaymentSheet::answer = StandInPayment::Cancel;
  answers = Buy("star5500");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].Message, "MolPay Failed");
  pins.clear();
  molpay->BuyMolPinPay(100, "Star", [&](MolPay::MolPinPayResult r) { pins.push_back(r); });
  ASSERT_TRUE(Until([&] { return !pins.empty(); }));
  EXPECT_FALSE(pins[0].IsSuccess);
  EXPECT_EQ(pins[0].Message, "MolPinPay Failed");
  EXPECT_EQ(Payments().size(), 2u);
  EXPECT_EQ(FacebookStandIn::purchases.size(), 2u) << "a failed payment reports no purchase";
}

// A payment MolPay settled whose verdict never came is kept on the device: the buyer hears that it is not
// confirmed yet, and the next restore reports it again and hands it over once. A PIN payment alike gets its
// stars from the server once.
TEST_F(MolPayStore, APaymentWithoutAVerdictIsKeptAndHandedOverOnceByTheNextRestore) {
  PaymentSheet::answer = StandInPayment::Buy;
  StopServer();
  auto answers = Buy("star1100", 1500);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].IsSuccess);
  EXPECT_TRUE(answers[0].IsPending) << answers[0].Message;
  EXPECT_EQ(answers[0].InAppProductKey, "star1100");
  std::vector<MolPay::MolPinPayResult> pins;
  G::Store()->GetMolPayStore()->BuyMolPinPay(100, "Star",
                                             [&](MolPay::MolPinPayResult r) { pins.push_back(r); });
  ASSERT_TRUE(Until([&] { return !pins.empty(); }, 1500));
  EXPECT_FALSE(pins[0].IsSuccess);
  EXPECT_TRUE(pins[0].IsPending) << pins[0].Message;
  Frames(3900);  // the late waits end without a verdict
  StartServer();
  ASSERT_TRUE(Until([] { return Net().Get_State() == SOCKET_STATE::MSGREADY; }, 900));
  std::vector<RestoreProductParam> restored;
  std::optional<StoreRestoreResult> end;
  Restore(restored, end, 1500);
  ASSERT_TRUE(end && end->IsSuccess);
  std::vector<std::pair<std::string, bool>> got;
  for (const auto& p : restored) got.emplace_back(p.InAppProductKey, p.IsSuccess);
  EXPECT_EQ(got, (std::vector<std::pair<std::string, bool>>{{"star1100", true}, {"MolPinPayItem", true}}));
  EXPECT_EQ(Payments(), (std::vector<std::string>{"star1100:1100:mol", "MolPinPayItem:2500:mol"}));
  ASSERT_TRUE(Until([] { return Net().INVEN_GEM == 250; })) << "the PIN payment's stars, read back";
  Restore(restored, end, 900);
  EXPECT_TRUE(end && end->IsSuccess);
  EXPECT_TRUE(restored.empty()) << "handed over once";
  Frames(60);
  Net().Call_InvenMoney(nullptr);
  Frames(60);
  EXPECT_EQ(Net().INVEN_GEM, 250) << "credited once";
}

// The server comes back within the minute after the buyer heard "not confirmed": the late verdict hands the
// pack to the game once. A restore made while that verdict is awaited leaves the payment to it, and one after
// it has nothing left to report.
TEST_F(MolPayStore, ALateVerdictWithinTheMinuteHandsThePackOverOnce) {
  std::vector<PaymentResult> delivered;
  StoreHooks::delivered = [&](const PaymentResult& r) { delivered.push_back(r); };
  PaymentSheet::answer = StandInPayment::Buy;
  StopServer();
  const auto answers = Buy("star1100", 1500);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].IsPending) << answers[0].Message;
  EXPECT_TRUE(delivered.empty()) << "nothing before the verdict";
  Frames(600);
  StartServer();
  std::vector<RestoreProductParam> restored;
  std::optional<StoreRestoreResult> end;
  Restore(restored, end, 3000);
  ASSERT_TRUE(end && end->IsSuccess);
  EXPECT_TRUE(restored.empty()) << "the payment is its report's to hand over";
  Until([&] { return !delivered.empty(); }, 3000);
  Frames(300);
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_TRUE(delivered[0].IsSuccess);
  EXPECT_EQ(delivered[0].InAppProductKey, "star1100");
  EXPECT_EQ(Payments(), std::vector<std::string>{"star1100:1100:mol"});
  Restore(restored, end, 900);
  ASSERT_TRUE(end && end->IsSuccess);
  EXPECT_TRUE(restored.empty());
  EXPECT_EQ(delivered.size(), 1u);
}

// A non-consumable counts as owned once MolPay confirms one of its recorded payments; a restore reports it
// once.
TEST_F(MolPayStore, ANonConsumableIsOwnedOnceAPaymentIsConfirmedAndRestoredOnce) {
  const std::string key = "InAppProductNonConsumableTest";
  PaymentSheet::answer = StandInPayment::Buy;
  auto answers = Buy(key);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].IsSuccess && !answers[0].IsAlreadyPurchased);
  {
    // An earlier payment that MolPay does not know heads the server's list: the next one is tried.
    SQLite::Database db((m_folder / "server.db").string(), SQLite::OPEN_READWRITE);
    db.exec(
        "INSERT INTO payments(number, account, name, money, signature, item_json, order_id, store, time) "
        "SELECT -1, account, name, money, '', '', 'unknown-ref', 'mol', 0 FROM payments WHERE name = '" +
        key + "'");
  }
  PaymentSheet::answer = StandInPayment::Silent;  // a new payment would never be answered
  answers = Buy(key);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].IsSuccess && answers[0].IsAlreadyPurchased);
  EXPECT_EQ(answers[0].Message, "Already Purchased");

  std::vector<RestoreProductParam> restored;
  std::optional<StoreRestoreResult> end;
  const auto restore = [&](int frames) { Restore(restored, end, frames); };
  restore(900);
  ASSERT_TRUE(end && end->IsSuccess);
  ASSERT_EQ(restored.size(), 1u) << "one report for the product, not one for each payment";
  EXPECT_EQ(restored[0].InAppProductKey, key);
  EXPECT_TRUE(restored[0].IsSuccess);

  StopServer();
  restore(1500);
  ASSERT_TRUE(end);
  EXPECT_FALSE(end->IsSuccess) << "a look-up without a reply restores nothing";
  EXPECT_TRUE(restored.empty());
}

// A payment the server did not answer is kept and reported again, without a new payment, until it is
// accepted; one the server refuses for good is dropped, so that the product can be bought anew.
TEST_F(OneStore, AnUnansweredPaymentIsReportedAgainAndARefusedOneIsDropped) {
  EXPECT_TRUE(G::Store()->IsPurchaseEnabled());
  EXPECT_EQ(G::Store()->GetLocalizedPrice("star1100"), "\uFFE6 1100");
  const std::string kept = "verificationOnesixfold_star_1100";
  PaymentSheet::answer = StandInPayment::Buy;
  StopServer();
  auto answers = Buy("star1100", 1500);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].IsSuccess);
  EXPECT_EQ(answers[0].Message, "Store Not Available");
  EXPECT_FALSE(Net_ST::LOADTEXT(kept, "").empty());

  StartServer();
  PaymentSheet::answer = StandInPayment::Silent;  // a new payment would never be answered
  answers = Buy("star1100", 3000);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].IsSuccess);
  EXPECT_EQ(answers[0].Message, "Success");
  EXPECT_TRUE(Net_ST::LOADTEXT(kept, "").empty());
  EXPECT_EQ(Payments(), std::vector<std::string>{"sixfold_star_1100:1100:onestore"});

  PaymentSheet::answer = StandInPayment::Buy;
  TakeOrderId("onestore", "SIM-ONE-TAKEN");
  answers = Buy("star1100");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].IsSuccess) << "another player's order id";
  EXPECT_TRUE(Net_ST::LOADTEXT(kept, "").empty()) << "a refused answer is not replayed for ever";
  answers = Buy("star1100");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].IsSuccess) << "a new payment";
  EXPECT_EQ(Payments().size(), 3u);

  PaymentSheet::answer = StandInPayment::Cancel;
  answers = Buy("star1100");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].Message, "Store Not Available");
  EXPECT_EQ(m_covers, 0);
}

// A non-consumable bought from the ONE store stays in its history: it is not paid for again and is restored.
TEST_F(OneStore, ABoughtDurableIsNotSoldAgainAndIsRestored) {
  const std::string key = "InAppProductNonConsumableTest";
  PaymentSheet::answer = StandInPayment::Buy;
  auto answers = Buy(key);
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_TRUE(answers[0].IsSuccess);
  PaymentSheet::answer = StandInPayment::Silent;  // a new payment would never be answered
  answers = Buy(key);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].IsSuccess && answers[0].IsAlreadyPurchased);
  std::vector<RestoreProductParam> restored;
  std::optional<StoreRestoreResult> end;
  G::Store()->Restore([&](StoreRestoreResult r) { end = r; },
                      [&](RestoreProductParam p) { restored.push_back(p); });
  ASSERT_TRUE(Until([&] { return end.has_value(); }));
  EXPECT_TRUE(end->IsSuccess);
  ASSERT_EQ(restored.size(), 1u);
  EXPECT_EQ(restored[0].InAppProductKey, "sixfold_test_nonconsumable") << "the ONE store names its own id";
  EXPECT_TRUE(restored[0].IsSuccess);
}

// The purchase history decides what is owned: a paid entry of a kind other than consumable. A restore reports
// every entry and then its end; a failed history ends it as failed.
TEST_F(OneStore, HistoryEntriesAreRestoredEachAndOnlyPaidDurablesCountAsOwned) {
  OneStoreIapManager* store = OneStoreIapManager::Instance();
  std::vector<RestoreProductParam> restored;
  std::vector<StoreRestoreResult> ends;
  const auto restore = [&] {
    restored.clear(), ends.clear();
    G::Store()->Restore([&](StoreRestoreResult r) { ends.push_back(r); },
                        [&](RestoreProductParam p) { restored.push_back(p); });
  };
  const std::string history =
      R"({"method":"request_purchase_history","result":{"code":"0000","message":"","product":[)"
      R"({"id":"a","kind":"consumable","status":{"code":"PH00"}},)"
      R"({"id":"b","kind":"non-consumable","status":{"code":"PH00"}},)"
      R"({"id":"c","kind":"non-consumable","status":{"code":"PH01"}},)"
      R"({"id":"d","kind":"","status":{"code":"PH00"}}]}})";
  restore();
  store->CommandResponse(history);  // before the stand-in's own, empty answer
  ASSERT_EQ(restored.size(), 4u);
  std::vector<std::pair<std::string, bool>> got;
  for (const auto& p : restored) got.emplace_back(p.InAppProductKey, p.IsSuccess);
  EXPECT_EQ(got, (std::vector<std::pair<std::string, bool>>{
                     {"a", false}, {"b", true}, {"c", false}, {"d", false}}));
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_TRUE(ends[0].IsSuccess);
  Frames(10);
  EXPECT_EQ(ends.size(), 1u) << "the stand-in's later answer finds the restore over";

  restore();
  store->CommandError("history unavailable");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_FALSE(ends[0].IsSuccess);
  EXPECT_TRUE(restored.empty());

  std::vector<bool> owned;
  m_owner->StartTask(G::Store()->ProcessCheckPurchased("star1100", [&](bool o) { owned.push_back(o); }));
  store->CommandResponse(R"({"method":"request_purchase_history","result":{"code":"0000","product":[)"
                         R"({"id":"sixfold_star_1100","kind":"non-consumable","status":{"code":"PH00"}},)"
                         R"({"id":"sixfold_star_1100","kind":"non-consumable","status":{"code":"PH00"}}]}})");
  EXPECT_EQ(owned, std::vector<bool>{true}) << "answered once";
}

TEST(MolPayBridge, AnswerFieldsReadSafely) {
  struct Case {
    std::vector<std::string> fields;
    bool ok;
    int32_t amount, stars;
  };
  const std::vector<Case> cases = {
      {{"1", "OK", "Paid", "r1", "p9", "USD", "99", "2020-01-01", "0", "c1"}, true, 99, 0},
      {{"true", "OK", "", "", "", "", "x", "", "250.9"}, false, 0, 250},
      {{"1"}, true, 0, 0},
      {{"1", "", "", "", "", "", "", "", "-5", ""}, true, 0, 0},
      {{"1", "", "", "", "", "", "", "", "1e20", ""}, true, 0, 0},
      {{"1", "", "", "", "", "", "", "", "nan", ""}, true, 0, 0},
  };
  for (const Case& c : cases) {
    const auto r = MolPayAndroid::BuildPayResultData(c.fields);
    EXPECT_EQ(r.IsSuccess, c.ok);
    EXPECT_EQ(r.Amount, c.amount);
    EXPECT_EQ(r.VirtualCurrencyAmount, c.stars);
  }
  MolPay::PayResultData paid;
  paid.IsSuccess = true;
  paid.ReferenceId = "r";
  paid.VirtualCurrencyAmount = 250;
  EXPECT_EQ(paid.ToJson(), R"({"IsSuccess":true,"ReferenceId":"r","VirtualCurrencyAmount":250})");
}

// The stand-ins' order ids: none shared by two payments, whether of one start, of a later start of the same
// game, or of another device.
TEST(StandInOrderIds, NoTwoPaymentsShareOne) {
  const std::string kept = DeviceFacts::deviceId;
  std::set<std::string> ids;
  int made = 0;
  for (const char* device : {"9298107c0000", "9298107c0000", "bd1d555e0000"}) {
    RestoreFreshState();  // a new start of the game
    DeviceFacts::deviceId = device;
    for (const char* mark : {"SIM-BILL", "SIM-BILL", "SIM-ONE"}) {
      ++made;
      const std::string id = PaymentSheet::NewOrderId(mark);
      EXPECT_TRUE(id.starts_with(std::string(mark) + "-" + std::string(device).substr(0, 8) + "-")) << id;
      ids.insert(id);
    }
  }
  EXPECT_EQ(ids.size(), size_t(made));
  DeviceFacts::deviceId = kept;
}

}  // namespace
}  // namespace sixfold::testing
