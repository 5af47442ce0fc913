/*
 * Dispatches the plug-in's calls by method name and turns each outcome into one event text. The
 * two payment methods open a sheet; when the player confirms, the reference joins a stored set,
 * and "paymentQuery" later looks in that same set. Every event passes through Send, which numbers
 * it and hands it to onEvent if a listener is set.
 */
#include "device/molpay_handler.h"

#include <fmt/format.h>

#include <set>

#include "base/fresh_state.h"
#include "base/log.h"
#include "base/settings_store.h"
#include "base/text.h"
#include "device/payment_sheet.h"

namespace sixfold {

namespace {
int g_payments = 0;  // numbers the stand-in's payments, from 1 in each fresh start

// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(MolPayHandler::onEvent, MolPayHandler::pinStars, g_payments);
  return true;
}();
}  // namespace

namespace {

// The references of the settled payments, joined by "^": the service knows them for good, so they are kept
// in the stored settings and outlive a restart.
constexpr const char* kPaidKey = "Phone.MolPay.Paid";

// Empty pieces are skipped, so an empty reference never counts as paid, and a store with nothing
// in it gives an empty set.
std::set<std::string> Paid() {
  std::set<std::string> paid;
  for (const std::string& reference : Split(SettingsStore::Current().GetString(kPaidKey, ""), '^'))
    if (!reference.empty()) paid.insert(reference);
  return paid;
}

// Settling the same reference twice writes nothing the second time. The set keeps the text sorted:
// "B7" settled after "C2" is stored as "B7^C2".
void SetPaid(const std::string& reference) {
  std::set<std::string> paid = Paid();
  if (!paid.insert(reference).second) return;
  SettingsStore::Current().Set(kPaidKey, Join(std::vector<std::string>(paid.begin(), paid.end()), "^"));
}

// A missing parameter reads as empty text, so callers may leave out trailing ones.
std::string Arg(const std::vector<std::string>& args, size_t i) { return i < args.size() ? args[i] : ""; }

void Send(const std::string& event, bool ok, const std::string& info, const std::string& reference,
          const std::string& currency, const std::string& amount, const std::string& virtualAmount,
          const std::string& customer) {
  // f0 is the success flag, f1 the code, f3 the reference, f4 the payment number, f6 the amount,
  // f8 the stars and f9 the customer. The number goes up for failures and queries too, so a
  // payment followed by its query gives SIM-MOL-1 and SIM-MOL-2.
  const std::string text = fmt::format("{}::{}||{}||{}||{}||SIM-MOL-{}||{}||{}||2026-01-01 00:00:00||{}||{}",
                                       event, ok ? "1" : "0", ok ? "00" : "11", info, reference, ++g_payments,
                                       currency, amount, virtualAmount, customer);
  if (MolPayHandler::onEvent) MolPayHandler::onEvent(text);
}

}  // namespace

void MolPayHandler::CallStatic(const std::string& method, const std::vector<std::string>& args) {
  if (method == "init" || method == "initTest") {
    LogInfo("MolPay stand-in started");
    return;
  }
  const std::string reference = Arg(args, 0);
  if (method == "pay") {
    const std::string amount = Arg(args, 1), currency = Arg(args, 2), customer = Arg(args, 3);
    PaymentSheet::Ask("MolPay", Arg(args, 4), amount + " " + currency, [=](SheetAnswer answer) {
      const bool ok = answer == SheetAnswer::Bought;
      // Stored before the event goes out, so a listener that queries at once finds the payment.
      if (ok) SetPaid(reference);
      Send("pay", ok, ok ? "Paid (simulated)" : "Not paid (simulated)", reference, currency, amount, "0",
           customer);
    });
  } else if (method == "payWithOutAmount") {
    const std::string customer = Arg(args, 1), name = Arg(args, 2);
    // Copied when the call comes, so the stars shown on the sheet are the stars granted, even if
    // pinStars changes while it is open.
    const int stars = pinStars;
    PaymentSheet::Ask("MolPay PIN", fmt::format("{} {}", stars, name), "PIN card", [=](SheetAnswer answer) {
      const bool ok = answer == SheetAnswer::Bought;
      if (ok) SetPaid(reference);
      Send("payWithOutAmount", ok, ok ? "Paid (simulated)" : "Not paid (simulated)", reference, "USD", "0",
           ok ? std::to_string(stars) : "0", customer);
    });
  } else if (method == "paymentQuery") {
    // Decided now, not when the answer is sent: a payment settled in between is still reported as
    // unknown.
    const bool ok = Paid().count(reference) > 0;
    StandInLater(
        [=] { Send("paymentQuery", ok, ok ? "Paid" : "Unknown payment", reference, "USD", "0", "0", ""); });
  }
}

}  // namespace sixfold
