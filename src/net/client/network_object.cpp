#include "net/client/network_object.h"

namespace sixfold {

Task NetworkObject::ProcessCall(std::function<void(Net_Event*)> callAction,
                                std::function<void(std::shared_ptr<Net_ST::QueueObj>)> resultAction) {
  return Run(this, m_nextTicket++, std::move(callAction), std::move(resultAction));
}

Task NetworkObject::Run(NetworkObject* self, uint64_t ticket, std::function<void(Net_Event*)> callAction,
                        std::function<void(std::shared_ptr<Net_ST::QueueObj>)> resultAction) {
  Weak<NetworkObject> runner(self);
  ++self->_callCount;
  // Tickets keep the waiting calls in the order they were made.
  while (runner && runner->m_serving != ticket) co_await WaitFrame{};
  if (!runner) co_return;
  auto result = std::make_shared<Net_ST::QueueObj>();
  Net_ST& net = Net_ST::I();
  const Net_ST::Record before = net.LastQueued();
  if (callAction) callAction(runner.Get());
  const Net_ST::Record sent = net.LastQueued();
  // The wait is for this call's own request: a late reply to an earlier call is never taken for it.
  co_await net.Receive_Record(sent != before ? sent : nullptr, result);
  if (resultAction) resultAction(result);
  if (runner) {
    --runner->_callCount;
    ++runner->m_serving;
  }
}

}  // namespace sixfold
