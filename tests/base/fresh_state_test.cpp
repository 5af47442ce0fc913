// Putting the program's state back: kept values return to what they were when kept, the objects' way first
// and plain values last.
#include "base/fresh_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sixfold {
namespace {

TEST(FreshState, PutsBackWhatWasKeptObjectsFirstAndValuesLast) {
  // What is registered stays for the program's life, so the state it reaches does too.
  static int count = 3;
  static std::string name = "kept";
  static std::vector<std::string> order;
  static const bool registered = [] {
    KeepInitialValues(count, name);
    OnFreshState(FreshOrder::Values, [] { order.push_back("values"); });
    OnFreshState(FreshOrder::Services, [] { order.push_back("services"); });
    OnFreshState(FreshOrder::Objects, [] { order.push_back("objects"); });
    return true;
  }();
  ASSERT_TRUE(registered);
  count = 9, name = "changed";
  order.clear();
  RestoreFreshState();
  EXPECT_EQ(count, 3);
  EXPECT_EQ(name, "kept");
  EXPECT_EQ(order, (std::vector<std::string>{"objects", "services", "values"}));
}

}  // namespace
}  // namespace sixfold
