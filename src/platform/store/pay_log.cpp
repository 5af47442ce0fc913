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
  if (reply.IsError != Net_ST::QueueObj::ERR_TYPE::MSG) return false;
  for (ServerCode code : {ServerCode::AlreadyUsed, ServerCode::InvalidValue})
    if (reply.m_netType == int32_t(TypeOfCode(int32_t(code)))) return true;
  return false;
}

}  // namespace

Task SendPayLog(PayLogRequest request, std::shared_ptr<PayLogVerdict> verdict) {
  auto sender = std::make_shared<ScriptNet>();
  auto result = std::make_shared<Net_ST::QueueObj>();
  Send(sender.get(), request);
  co_await Net_ST::I().Receive_Task(sender.get(), result);
  if (!result->IsDone())
    *verdict = PayLogVerdict::NoAnswer;
  else if (result->IsError == Net_ST::QueueObj::ERR_TYPE::NONE)
    *verdict = PayLogVerdict::Accepted;
  else
    *verdict = RefusedForGood(*result) ? PayLogVerdict::Refused : PayLogVerdict::NoAnswer;
}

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
