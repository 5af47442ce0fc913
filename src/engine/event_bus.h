// The program's typed publish-and-subscribe bus: one list of listeners for each event record type. Listeners
// are held weakly by their owner, so an owner that is gone is skipped; the list may change while an event is
// raised.
#pragma once

#include <any>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/handle.h"
#include "engine/task.h"

namespace sixfold {

class ScriptEventSystem {
 public:
  // A method of an owner that takes the event, or none.
  template <typename T, typename C>
  void RegisterListener(C* owner, void (C::*method)(const T&), std::string text = "handler") {
    Add<T>(owner, KeyOf(method), std::move(text),
           [owner, method](const void* e) { (owner->*method)(*static_cast<const T*>(e)); });
  }
  template <typename T, typename C>
  void RegisterListener(C* owner, void (C::*method)(), std::string text = "handler") {
    Add<T>(owner, KeyOf(method), std::move(text), [owner, method](const void*) { (owner->*method)(); });
  }
  // A callback that belongs to no object.
  template <typename T>
  void RegisterListener(std::function<void(const T&)> callback, std::string text = "callback") {
    Add<T>(nullptr, text, text, [callback](const void* e) { callback(*static_cast<const T*>(e)); });
  }

  // Calls every listener of T in the order of subscription. A listener that fails ends the raising, and its
  // error goes to the caller.
  template <typename T>
  void Trigger(const T& value) {
    const auto it = m_eventMap.find(std::type_index(typeid(T)));
    if (it == m_eventMap.end()) return;
    const std::vector<std::shared_ptr<Handler>> handlers = it->second;  // the list may change meanwhile
    for (const auto& h : handlers) {
      if (h->removed || (h->hasOwner && !h->owner.Get())) continue;
      h->call(&value);
    }
  }

  // Removes every subscription of that method of that owner; fails when there is none.
  template <typename T, typename C, typename M>
  void UnregisterListener(C* owner, M C::* method) {
    Remove(std::type_index(typeid(T)), owner, KeyOf(method));
  }
  // Removes every subscription of an owner, of every type. Never fails.
  void UnregisterListenerAll(const Object* owner);
  size_t ListenerCount() const;

 private:
  struct Handler {
    Weak<Object> owner;
    bool hasOwner = false;
    std::string key, text;
    std::function<void(const void*)> call;
    bool removed = false;
  };
  template <typename M>
  static std::string KeyOf(M method) {
    std::string key(sizeof(M), '\0');
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }
  template <typename T>
  void Add(Object* owner, std::string key, std::string text, std::function<void(const void*)> call) {
    auto h = std::make_shared<Handler>();
    h->owner = Weak<Object>(owner);
    h->hasOwner = owner != nullptr;
    h->key = std::move(key);
    h->text = std::move(text);
    h->call = std::move(call);
    m_eventMap[std::type_index(typeid(T))].push_back(std::move(h));
  }
  void Remove(std::type_index type, const Object* owner, const std::string& key);
  std::map<std::type_index, std::vector<std::shared_ptr<Handler>>> m_eventMap;
};

// Calls a completion callback when it is set; answers whether it was.
template <typename... A>
bool InvokeIfNotNull(const std::function<void(A...)>& callback, A... args) {
  if (!callback) return false;
  callback(args...);
  return true;
}

// Waits for seconds of the physics clock (the game clock here).
struct WaitForFixedSeconds : WaitSeconds {
  explicit WaitForFixedSeconds(double s) : WaitSeconds{s} {}
};

}  // namespace sixfold
