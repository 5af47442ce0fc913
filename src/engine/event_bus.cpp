/*
 * Takes listeners off the per-type lists and counts those left; a handler is flagged as well as
 * erased, because `Trigger` walks a copy of the list and skips the flagged ones.
 */
#include "engine/event_bus.h"

namespace sixfold {

void ScriptEventSystem::Remove(std::type_index type, const Object* owner, const std::string& key) {
  const auto it = m_eventMap.find(type);
  bool removed = false;
  if (it != m_eventMap.end()) {
    std::erase_if(it->second, [&](const std::shared_ptr<Handler>& h) {
      const bool match = h->hasOwner && h->owner.Identity() == owner->Identity() && h->key == key;
      if (match) h->removed = removed = true;
      return match;
    });
  }
  // One call removes duplicate subscriptions together, so the error means that not even one
  // matched.
  if (!removed) throw std::logic_error("No listener: " + std::string(type.name()));
}

void ScriptEventSystem::UnregisterListenerAll(const Object* owner) {
  for (auto& [type, handlers] : m_eventMap)
    std::erase_if(handlers, [&](const std::shared_ptr<Handler>& h) {
      const bool match = h->hasOwner && h->owner.Identity() == owner->Identity();
      if (match) h->removed = true;
      return match;
    });
}

size_t ScriptEventSystem::ListenerCount() const {
  size_t n = 0;
  for (const auto& [type, handlers] : m_eventMap) n += handlers.size();
  return n;
}

}  // namespace sixfold
