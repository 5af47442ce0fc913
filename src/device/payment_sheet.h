// The buy-or-cancel sheet that the store stand-ins show in place of a real payment screen, and the order ids
// they give their payments. The sheet says plainly that the payment is simulated and that no money is
// charged. A test tells the stand-ins how to answer instead of the player: bought, cancelled, failed, or
// never.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace sixfold {

enum class StandInPayment { Sheet, Buy, Cancel, Fail, Silent };

// What a simulated payment ended as.
enum class SheetAnswer { Bought, Cancelled, Failed };

struct PaymentSheet {
  // How every store stand-in answers a payment: Sheet lets the player choose.
  static inline StandInPayment answer = StandInPayment::Sheet;

  // Shows the sheet for one product (or answers as told); `done` runs once, on a later frame, unless the
  // stand-ins are told to stay silent.
  static void Ask(const std::string& store, const std::string& product, const std::string& price,
                  std::function<void(SheetAnswer)> done);
  static bool IsShowing();
  // Presses the sheet's buy or cancel button, as a player would.
  static void Press(bool buy);

  // The order id of a new payment, unique to it as a real store's is: the store's mark, this device's id and
  // a random part, so that no two payments of any players or starts share one.
  static std::string NewOrderId(const std::string& mark);
  // For tests: the order id that the next payment takes instead.
  static inline std::optional<std::string> nextOrderId;
};

// Runs the work on the main thread, one frame after the call: the stand-ins never answer within a call.
void StandInLater(std::function<void()> work);

}  // namespace sixfold
