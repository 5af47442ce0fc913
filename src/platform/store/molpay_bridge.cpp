/*
 * Turns MolPay requests into named plug-in calls with text parameters, and the plug-in's text
 * events back into result records. A request goes through Await, which puts a completion into the
 * slot of its kind, sends the call and then yields frame by frame until that completion has run.
 * OnEvent splits the answer, picks the slot by the event's name and lets Complete empty and run
 * it. The slots live in the one bridge object that Instance creates and keeps across scenes.
 */
#include "platform/store/molpay_bridge.h"

#include <fmt/format.h>
#include <utility>

#include <charconv>
#include <cmath>
#include <limits>

#include "base/dates.h"
#include "base/log.h"
#include "base/text.h"
#include "device/molpay_handler.h"
#include "engine/engine.h"
#include "net/client/net_st.h"
#include "platform/application_object.h"
#include "platform/build_settings.h"
#include "platform/g.h"
#include "platform/json_helper.h"

namespace sixfold {

namespace MolPay {

// Through the locator's serializer, so that the text the server keeps never depends on whether the start-up
// has installed the defaults yet.
std::string PayResultData::ToJson() const { return G::JsonSerializer()->Serialize(*this); }

std::string GenerateReferenceId() {
  // Two ids made within one tick would be the same: each is at least one tick after the last.
  static int64_t last = 0;
  int64_t ticks = DateTime::Now().ticks;
  // With last at 500 and the clock still at 500, or set back to 480, the new id gets 501. The
  // memory of the last tick lasts only as long as the process.
  if (ticks <= last) ticks = last + 1;
  last = ticks;
  return Net_ST::I().m_LoginId + "_" + std::to_string(ticks);
}

std::string GetCustomerId() { return Net_ST::I().m_LoginId; }

}  // namespace MolPay

MolPayAndroid* MolPayAndroid::Instance() {
  if (MolPayAndroid* live = _instance.Get()) return live;
  GameObject* object = Engine::Get().CreateRoot("_MolPay");
  object->KeepAcrossScenes();
  auto* bridge = object->AddComponent<MolPayAndroid>();
  _instance = Weak<MolPayAndroid>(bridge);
  // The bridge is looked up again for each event, so one that arrives after the object is gone is
  // dropped and touches no dead pointer.
  MolPayHandler::onEvent = [](const std::string& data) {
    if (MolPayAndroid* live = _instance.Get()) live->OnEvent(data);
  };
  return bridge;
}

void MolPayAndroid::CallAndroidNative(const std::string& methodName, std::vector<std::string> parameters) {
  // The lambda owns copies of the name and the parameters, because it may run after the caller's
  // strings are gone.
  ApplicationObject::ExecuteOnMainThread([methodName, parameters = std::move(parameters)] {
    MolPayHandler::CallStatic(methodName, parameters);
  });
}

void MolPayAndroid::Init(const std::string& secretKey, const std::string& applicationCode) {
  // Every build type except Public starts the plug-in by its test entry.
  CallAndroidNative(BuildSettings::Build() == BuildType::Public ? "init" : "initTest",
                    {secretKey, applicationCode});
}

Task MolPayAndroid::Await(Completion* slot, Completion completeAction, std::string method,
                          std::vector<std::string> args) {
  // The flag is shared because both the task and the completion in the slot use it, and either may
  // outlive the other.
  auto done = std::make_shared<bool>(false);
  *slot = [done, completeAction](MolPay::PayResultData r) {
    *done = true;
    if (completeAction) completeAction(std::move(r));
  };
  // Sent only after the slot is filled, so that even an immediate answer finds its completion.
  Instance()->CallAndroidNative(method, std::move(args));
  while (!*done) co_await WaitFrame{};
}

Task MolPayAndroid::Pay(MolPay::PayData d, Completion completeAction) {
  // The plug-in takes its parameters by position, so their order matters. Amount goes out as a
  // whole number, without a decimal point.
  return Await(&_payCompleteAction, std::move(completeAction), "pay",
               {d.ReferenceId, std::to_string(d.Amount), d.CurrencyCode, d.CustomerId, d.Description});
}

Task MolPayAndroid::PayWithOutAmount(MolPay::PayWithOutAmountData d, Completion completeAction) {
  // fmt writes "." whatever the device's number format.
  return Await(&_payWithOutAmountCompleteAction, std::move(completeAction), "payWithOutAmount",
               {d.ReferenceId, d.CustomerId, d.VirtualCurrencyName,
                fmt::format("{:.2f}", d.VirtualCurrencyRate), d.Description});
}

Task MolPayAndroid::PaymentQuery(MolPay::PaymentQueryData d, Completion completeAction) {
  return Await(&_paymentQueryCompleteAction, std::move(completeAction), "paymentQuery", {d.ReferenceId});
}

// An event reads "name::field||field||...". For example "pay::1||00||ok::x" gives the event "pay"
// and the fields "1", "00" and "ok": whatever follows a second "::" is cut off. An event with a
// name nobody knows is ignored.
void MolPayAndroid::OnEvent(const std::string& data) {
  const size_t mark = data.find("::");
  const std::string event = data.substr(0, mark);
  std::string rest = mark == std::string::npos ? "" : data.substr(mark + 2);
  if (const size_t second = rest.find("::"); second != std::string::npos) rest.resize(second);
  std::vector<std::string> fields;
  // Empty fields are kept, because the later ones are read by position: "1||||A" gives "1", "" and
  // "A". An empty text gives a single empty field.
  for (size_t start = 0;;) {
    const size_t bar = rest.find("||", start);
    fields.push_back(rest.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 2;
  }
  if (event == "pay")
    Complete(_payCompleteAction, BuildPayResultData(fields), "OnPayCompleted");
  else if (event == "payWithOutAmount")
    Complete(_payWithOutAmountCompleteAction, BuildPayResultData(fields), "OnPayWithOutAmountCompleted");
  else if (event == "paymentQuery")
    Complete(_paymentQueryCompleteAction, BuildPayResultData(fields), "OnPaymentQueryCompleted");
}

void MolPayAndroid::Complete(Completion& slot, const MolPay::PayResultData& r, const char* what) {
  // The slot is emptied before the action runs, so a repeated event finds nothing to call and the
  // action may start a request of the same kind without losing its new completion.
  if (auto action = std::exchange(slot, nullptr)) action(r);
  if (BuildSettings::Build() != BuildType::Test) return;
  std::string line = fmt::format("{}: {}", what, r.IsSuccess ? "True" : "False");
  // A payment's answer is written out in full.
  if (std::string_view(what) == "OnPayCompleted")
    line += fmt::format(
        "\nResult: {}\nResultInfo: {}\nReferenceId: {}\nAmount: {}\nCurrencyCode: {}\nCustomerId: {}"
        "\nVirtualCurrencyAmount: {}\nPamentStatusDate: {}\nPaymentId: {}",
        r.Result, r.ResultInfo, r.ReferenceId, r.Amount, r.CurrencyCode, r.CustomerId,
        r.VirtualCurrencyAmount, r.PamentStatusDate, r.PaymentId);
  LogInfo("{}", line);
}

MolPay::PayResultData MolPayAndroid::BuildPayResultData(const std::vector<std::string>& args) {
  const auto f = [&](size_t i) { return i < args.size() ? args[i] : std::string(); };
  MolPay::PayResultData r;
  r.IsSuccess = f(0) == "1";
  r.Result = f(1);
  r.ResultInfo = f(2);
  r.ReferenceId = f(3);
  r.PaymentId = f(4);
  r.CurrencyCode = f(5);
  r.Amount = ParseInt(f(6));
  r.PamentStatusDate = f(7);
  // The fraction is cut off and the range checked before the cast, since converting a double that
  // int32_t cannot hold is undefined. "12.9" becomes 12, while "-3" and "3000000000" become 0.
  const double amount = std::trunc(ParseDouble(f(8)));
  r.VirtualCurrencyAmount =
      amount >= 0 && amount <= double(std::numeric_limits<int32_t>::max()) ? int32_t(amount) : 0;
  r.CustomerId = f(9);
  return r;
}

// The qualified name reaches the free function; the bare one would find this method and call
// itself.
int32_t MolPayAndroid::ParseInt(const std::string& text) { return sixfold::ParseInt(text).value_or(0); }

double MolPayAndroid::ParseDouble(const std::string& text) {
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text has to be a number: "12.5x" and " 12" give 0. The parser accepts "inf" and
  // "nan", which the finite test turns into 0 as well.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return 0;
  return v;
}

}  // namespace sixfold
