#include "base/fresh_state.h"

#include <array>
#include <mutex>
#include <utility>
#include <vector>

namespace sixfold {
namespace {
struct Registry {
  std::mutex lock;
  std::array<std::vector<std::function<void()>>, 4> resets;
};

// Made on first use, so that registrations made while the program starts find it whatever their order.
Registry& Resets() {
  static Registry* registry = new Registry();
  return *registry;
}
}  // namespace

void OnFreshState(FreshOrder order, std::function<void()> reset) {
  Registry& r = Resets();
  std::lock_guard hold(r.lock);
  r.resets[size_t(order)].push_back(std::move(reset));
}

void RestoreFreshState() {
  Registry& r = Resets();
  for (size_t order = 0; order < r.resets.size(); ++order) {
    std::vector<std::function<void()>> resets;
    {
      std::lock_guard hold(r.lock);
      resets = r.resets[order];
    }
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
  }
}

}  // namespace sixfold
