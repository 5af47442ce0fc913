/*
 * Runs callbacks, one under the engine's guard while its owner lives, or a copied list in order.
 */
#include "widgets/delegate.h"

#include "engine/engine.h"

namespace sixfold {

void Delegate::operator()() const {
  if (Alive()) Engine::Guard(name.empty() ? "callback" : name.c_str(), call);
}

void Invoke(const std::vector<Delegate>& list) {
  const std::vector<Delegate> copy = list;
  for (const Delegate& d : copy) d();
}

}  // namespace sixfold
