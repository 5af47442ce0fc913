// What lives as long as the program (singletons, hooks, the stand-ins' set answers, caches of tables) can be
// put back as the program found it when it started: each owner registers how, beside its state. A program
// that runs many independent parts in one process, as the test programs do, puts it all back between them.
#pragma once

#include <functional>
#include <memory>

namespace sixfold {

// When a way of putting state back runs: first the objects go (their last calls may still reach the
// services), then the connections and servers, then the services and singletons, then plain values.
enum class FreshOrder { Objects, Connections, Services, Values };

// Registers a way to put some state back. Within one order the newest registered runs first.
void OnFreshState(FreshOrder order, std::function<void()> reset);

// Keeps the variables' present values, their initial ones when called while the program starts, to put back.
template <typename... T>
void KeepInitialValues(T&... variables) {
  (OnFreshState(FreshOrder::Values, [&variables, kept = variables] { variables = kept; }), ...);
}

// One object for the program, made on first use and made anew on the first use after a fresh start.
template <typename T>
class Renewed {
 public:
  template <typename Make>
  T& Get(Make&& make) {
    if (!m_object) {
      m_object = make();
      if (!m_registered) OnFreshState(FreshOrder::Services, [this] { m_object.reset(); });
      m_registered = true;
    }
    return *m_object;
  }

 private:
  std::unique_ptr<T> m_object;
  bool m_registered = false;
};

// Runs every registered way, in order. A way registered while its own order runs waits for the next time.
void RestoreFreshState();

}  // namespace sixfold
