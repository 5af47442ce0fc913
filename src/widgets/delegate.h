// A named callback bound weakly to its owner: calling it after the owner is gone does nothing. Buttons,
// tweens and popups keep lists of these; the name is what playtest taps by.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"

namespace sixfold {

struct Delegate {
  std::string name;
  Weak<Object> owner;  // none: a callback that belongs to no object
  bool hasOwner = false;
  std::function<void()> call;

  template <typename T, typename F>
  static Delegate Bound(std::string name, T* owner, F&& f) {
    return Delegate{std::move(name), Weak<Object>(owner), true, std::forward<F>(f)};
  }
  static Delegate Free(std::string name, std::function<void()> f) {
    return Delegate{std::move(name), {}, false, f};
  }
  bool Alive() const { return call && (!hasOwner || owner.Get()); }
  void operator()() const;
};

// Calls each live delegate of a list; the list may change while it is walked.
void Invoke(const std::vector<Delegate>& list);

}  // namespace sixfold

// A delegate that calls a method of `this`, named after the method.
#define HANDLER(method) ::sixfold::Delegate::Bound(#method, this, [this] { this->method(); })
// The same for another object.
#define HANDLER_OF(object, method) \
  ::sixfold::Delegate::Bound(#method, (object), [target = (object)] { target->method(); })
