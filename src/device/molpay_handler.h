// The MolPay payment plug-in, as a stand-in: its static methods, called by name with text parameters, and
// its answers, sent as the text "event::f0||f1||...||f9" to the object that listens. Answers come on the
// main thread, later than the call. No money moves. The payments it settled stay in the stored settings, as
// the service remembers them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sixfold {

class MolPayHandler {
 public:
  // Where the plug-in's "OnEvent" messages go.
  static inline std::function<void(const std::string&)> onEvent;
  // The stars a PIN payment buys when the player confirms it.
  static inline int pinStars = 250;

  // "init", "initTest", "pay", "payWithOutAmount" and "paymentQuery".
  static void CallStatic(const std::string& method, const std::vector<std::string>& args);
};

}  // namespace sixfold
