/*
 * Sends pay logs, sorts their replies into verdicts, looks up recorded payments and reports
 * accepted purchases to the analytics services. SendPayLog queues a request under a fresh sender
 * and, without a verdict, can hand its record back. AwaitLateVerdict polls that same record, so a
 * late answer is found without sending the log twice. The two Run functions go through the network
 * object's call runner instead and pass on the reply itself, not a verdict.
 */
#include "platform/store/pay_log.h"

#include <fmt/format.h>

#include "device/facebook_sdk.h"
#include "net/client/network_object.h"
#include "platform/g.h"

namespace sixfold {
namespace {

void Send(Net_Event* sender, const PayLogRequest& r) {
  Net_ST::I().Call_PayLog(sender, r.payName, r.money, r.signatures, r.itemJson, r.orderId, r.payType);
}

// A result code that sending the same log again cannot change.
bool RefusedForGood(const Net_ST::QueueObj& reply) {
  // Other kinds of error say nothing about the log itself, so they count as no answer and the log
  // may be sent again.
  if (reply.IsError != Net_ST::QueueObj::ERR_TYPE::MSG) return false;
  for (ServerCode code : {ServerCode::AlreadyUsed, ServerCode::InvalidValue})
    if (reply.m_netType == int32_t(TypeOfCode(int32_t(code)))) return true;
  return false;
}

// An unfinished record is sorted out first, so its error field is not taken for an acceptance
// before a reply is in.
PayLogVerdict VerdictOf(const Net_ST::QueueObj& reply) {
  if (!reply.IsDone()) return PayLogVerdict::NoAnswer;
  if (reply.IsError == Net_ST::QueueObj::ERR_TYPE::NONE) return PayLogVerdict::Accepted;
  return RefusedForGood(reply) ? PayLogVerdict::Refused : PayLogVerdict::NoAnswer;
}

}  // namespace

Task SendPayLog(PayLogRequest request, std::shared_ptr<PayLogVerdict> verdict,
                std::shared_ptr<Net_ST::Record> unanswered) {
  auto sender = std::make_shared<ScriptNet>();
  auto result = std::make_shared<Net_ST::QueueObj>();
  Send(sender.get(), request);
  // Taken right after Send, before the first suspension: once this task waits, another call may be
  // queued and LastQueued would name that one.
  const Net_ST::Record sent = Net_ST::I().LastQueued();
  co_await Net_ST::I().Receive_Task(sender.get(), result);
  *verdict = VerdictOf(*result);
  if (*verdict == PayLogVerdict::NoAnswer && unanswered) *unanswered = sent;
}

// Counts the waits it asked for, not measured time: 60 seconds allow at most 120 waits of 0.5. The
// verdict is read after the loop, so an answer that arrives during the last wait still counts.
Task AwaitLateVerdict(Net_ST::Record unanswered, std::shared_ptr<PayLogVerdict> verdict, double seconds) {
  *verdict = PayLogVerdict::NoAnswer;
  if (!unanswered) co_return;
  // The request's own record gets its answer, or its failure after the client's last try.
  for (double waited = 0; !unanswered->IsDone() && waited < seconds; waited += 0.5)
    co_await WaitRealSeconds{0.5};
  *verdict = VerdictOf(*unanswered);
}

// Without a network object nothing is sent and the result keeps the value the caller gave it.
Task RunPayLog(PayLogRequest request, std::shared_ptr<std::shared_ptr<Net_ST::QueueObj>> result) {
  NetworkObject* runner = G::Net();
  if (!runner) co_return;
  co_await runner->ProcessCall([request](Net_Event* sender) { Send(sender, request); },
                               [result](std::shared_ptr<Net_ST::QueueObj> r) { *result = std::move(r); });
}

Task RunPayLogFind(std::string names, std::shared_ptr<std::shared_ptr<Net_ST::QueueObj>> reply) {
  NetworkObject* runner = G::Net();
  if (!runner) co_return;
  co_await runner->ProcessCall([names](Net_Event* sender) { Net_ST::I().Call_PayLog_Find(sender, names); },
                               [reply](std::shared_ptr<Net_ST::QueueObj> r) {
                                 if (r && r->IsDone() && r->IsError == Net_ST::QueueObj::ERR_TYPE::NONE &&
                                     r->m_netType == int32_t(MSG_TYPE::PAY_LOG_FIND))
                                   *reply = std::move(r);
                               });
}

void LogPurchaseEvents(const std::string& sku, const std::string& transactionId, double amountUsd) {
  const BuildSettings* build = G::BuildSettings();
  if (!build || !build->IsBrevantFamily()) return;
  // AppsFlyer gets the amount as text and needs both the build setting and a live object; the
  // Facebook event below depends on the edition alone.
  if (build->IsAppsFlyerEnabled() && G::AppsFlyer())
    G::AppsFlyer()->LogPurchase("mol", sku, transactionId, fmt::format("{}", amountUsd));
  FacebookSdk::Current().LogPurchase({amountUsd,
                                      "usd",
                                      {{"login_id", Net_ST::I().m_LoginId},
                                       {"store", "mol"},
                                       {"sku", sku},
                                       {"transaction_id", transactionId}}});
}

}  // namespace sixfold
