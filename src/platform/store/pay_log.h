// The purchase layer's two server calls: the pay log of a completed payment and the look-up of recorded
// payments. Each pay log waits under a sender of its own, so that a late reply to one payment is never
// taken for the verdict of the next.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/task.h"
#include "net/client/net_st.h"
#include "platform/store_types.h"

namespace sixfold {

struct PayLogRequest {
  std::string payName;
  int32_t money = 0;
  std::string signatures, itemJson, orderId, payType;
};

// What the server made of a pay log.
enum class PayLogVerdict {
  NoAnswer,  // no reply within the wait, or an error or a result code that may pass: it may be sent again
  Accepted,  // recorded (now or before, as this same payment)
  Refused,   // refused for good: its order id belongs to another payment, or the log is malformed
};

// Sends the pay log and waits up to 5 s for the verdict. With no verdict by then, `unanswered` (when given)
// holds the request: the client goes on writing it on new links, so its verdict may still come.
Task SendPayLog(PayLogRequest request, std::shared_ptr<PayLogVerdict> verdict,
                std::shared_ptr<Net_ST::Record> unanswered = nullptr);
// Waits up to `seconds` more for the verdict of a pay log that had none within its wait.
Task AwaitLateVerdict(Net_ST::Record unanswered, std::shared_ptr<PayLogVerdict> verdict, double seconds);
// How long a store goes on waiting for a late verdict: longer than the client's tries of one request take.
constexpr double kLateVerdictSeconds = 60;

// What the game does with a purchase that the server accepted after its buyer was told that it was not
// confirmed yet: it credits the product. Left unset, such a purchase waits for the next restore.
struct StoreHooks {
  static inline std::function<void(const PaymentResult&)> delivered;
};
// The same through the store call runner (one call at a time); `result` is empty when there was none.
Task RunPayLog(PayLogRequest request, std::shared_ptr<std::shared_ptr<Net_ST::QueueObj>> result);
// The look-up through the store call runner; `reply` holds the look-up reply, or stays empty on an error or
// a time-out.
Task RunPayLogFind(std::string names, std::shared_ptr<std::shared_ptr<Net_ST::QueueObj>> reply);

// After a payment the server accepted, in the Brevant editions: the attribution's purchase (when the edition
// starts attribution) and the social network's purchase event, in US dollars.
void LogPurchaseEvents(const std::string& sku, const std::string& transactionId, double amountUsd);

}  // namespace sixfold
