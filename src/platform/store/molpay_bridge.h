// The bridge to the MolPay plug-in: each request becomes a call of the plug-in's static method, made on the
// main thread, and each answer, an "OnEvent" message to "_MolPay", becomes a result record for the task
// that waits for it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/task.h"

namespace sixfold::MolPay {

struct PayData {
  std::string ReferenceId;
  int32_t Amount = 0;
  std::string CurrencyCode, CustomerId, Description;
};
struct PayWithOutAmountData {
  std::string ReferenceId, CustomerId, VirtualCurrencyName;
  float VirtualCurrencyRate = 0;
  std::string Description;
};
struct PaymentQueryData {
  std::string ReferenceId;
};
struct PayResultData {
  bool IsSuccess = false;
  std::string Result, ResultInfo, ReferenceId, PaymentId, CurrencyCode;
  int32_t Amount = 0;
  std::string PamentStatusDate;
  int32_t VirtualCurrencyAmount = 0;
  std::string CustomerId;
  template <class Fields>
  void JsonFields(Fields& f) {
    f("IsSuccess", IsSuccess), f("Result", Result), f("ResultInfo", ResultInfo),
        f("ReferenceId", ReferenceId);
    f("PaymentId", PaymentId), f("CurrencyCode", CurrencyCode), f("Amount", Amount);
    f("PamentStatusDate", PamentStatusDate), f("VirtualCurrencyAmount", VirtualCurrencyAmount);
    f("CustomerId", CustomerId);
  }
  // Its JSON form as the program writes JSON: the fields in order, those at their default left out.
  std::string ToJson() const;
};
struct MolPinPayResult {
  bool IsSuccess = false;
  int32_t VirtualCurrencyAmount = 0;
  std::string Message;
  bool IsPending = false;  // paid, with the server's verdict not in yet: the stars follow it
};

std::string GenerateReferenceId();
std::string GetCustomerId();

}  // namespace sixfold::MolPay

namespace sixfold {

class MolPayAndroid : public Component {
 public:
  SIXFOLD_CONTROLLER(MolPayAndroid)
  using Completion = std::function<void(MolPay::PayResultData)>;
  static MolPayAndroid* Instance();

  void Init(const std::string& secretKey, const std::string& applicationCode);
  Task Pay(MolPay::PayData payData, Completion completeAction);
  Task PayWithOutAmount(MolPay::PayWithOutAmountData payData, Completion completeAction);
  Task PaymentQuery(MolPay::PaymentQueryData payData, Completion completeAction);
  void OnEvent(const std::string& data);

  // The ten answer fields; a missing one reads as empty and a number that is not one, or is impossible, as 0.
  static MolPay::PayResultData BuildPayResultData(const std::vector<std::string>& args);
  static int32_t ParseInt(const std::string& text);
  static double ParseDouble(const std::string& text);

 private:
  static Task Await(Completion* slot, Completion completeAction, std::string method,
                    std::vector<std::string> args);
  void CallAndroidNative(const std::string& methodName, std::vector<std::string> parameters);
  void Complete(Completion& slot, const MolPay::PayResultData& result, const char* what);
  Completion _payCompleteAction, _payWithOutAmountCompleteAction, _paymentQueryCompleteAction;
  static inline Weak<MolPayAndroid> _instance;
};

}  // namespace sixfold
