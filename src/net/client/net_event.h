// What receives server replies, pushes and link notices, and the weak reference the client keeps to it.
#pragma once

#include <cstdint>

#include "engine/handle.h"

namespace sixfold {

class MSG_paser;

class Net_Event {
 public:
  virtual ~Net_Event() = default;
  // The message is null for socket-state notices.
  virtual void Event(int32_t type, MSG_paser* message) = 0;
};

// A receiver that does nothing: a task makes a fresh one for each wait, so that it finds its reply again.
class ScriptNet : public Object, public Net_Event {
 public:
  void Event(int32_t, MSG_paser*) override {}
};

// A receiver held weakly: one that is an engine object and has died reads as null, so it is skipped.
class SenderRef {
 public:
  SenderRef() = default;
  SenderRef(Net_Event* sender)  // NOLINT: converts like a pointer
      : m_sender(sender) {
    if (const auto* object = dynamic_cast<const Object*>(sender)) m_identity = object->Identity();
  }
  Net_Event* Get() const { return m_identity && !Object::IsAlive(m_identity) ? nullptr : m_sender; }
  bool Empty() const { return m_sender == nullptr; }
  bool Same(const SenderRef& other) const {
    return m_sender == other.m_sender && m_identity == other.m_identity;
  }

 private:
  Net_Event* m_sender = nullptr;
  uint64_t m_identity = 0;
};

}  // namespace sixfold
