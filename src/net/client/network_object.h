// The store call runner: runs the purchase layer's server calls one at a time and hands each caller the
// reply to its own request.
#pragma once

#include <functional>

#include "engine/game_object.h"
#include "net/client/net_event.h"
#include "net/client/net_st.h"

namespace sixfold {

class NetworkObject : public Component, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(NetworkObject)
  void Event(int32_t, MSG_paser*) override {}

  // callAction must send exactly one request with the given receiver as its sender. The caller starts the
  // task on one of its own objects.
  Task ProcessCall(std::function<void(Net_Event*)> callAction,
                   std::function<void(std::shared_ptr<Net_ST::QueueObj>)> resultAction);
  int32_t CallCount() const { return _callCount; }

 private:
  static Task Run(NetworkObject* self, uint64_t ticket, std::function<void(Net_Event*)> callAction,
                  std::function<void(std::shared_ptr<Net_ST::QueueObj>)> resultAction);
  int32_t _callCount = 0;
  uint64_t m_nextTicket = 0;
  uint64_t m_serving = 0;
};

}  // namespace sixfold
