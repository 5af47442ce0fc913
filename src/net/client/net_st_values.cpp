// The player's values offline: local copies in the guarded settings, a list of names waiting for upload,
// and the wallet that the money replies and the offline values keep up to date.
#include <nlohmann/json.hpp>

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "net/client/net_st.h"

namespace sixfold {
namespace {

constexpr std::string_view kUpList = "PRIVATE_UP_LIST";

std::string LocalKey(std::string_view name) { return "PRIVATE_VALUE_" + std::string(name); }

void StoreUploadList(const std::vector<std::string>& names) { Net_ST::SAVETEXT(kUpList, Join(names, ",")); }

const char* ErrorKindName(Net_ST::QueueObj::ERR_TYPE kind) {
  switch (kind) {
    case Net_ST::QueueObj::ERR_TYPE::ERR: return "ERR";
    case Net_ST::QueueObj::ERR_TYPE::MSG: return "MSG";
    default: return "NONE";
  }
}

// The values of the pending names as they go out, so that a success can tell which are still current.
struct UploadBatch {
  std::vector<std::pair<std::string, std::string>> sent;
  std::string text;
};

UploadBatch BuildUpload() {
  UploadBatch batch;
  Fields pairs;
  for (const std::string& name : Net_ST::UploadList()) {
    std::string value = Net_ST::LOADTEXT(LocalKey(name), "");
    pairs.Text(name).Text(value);
    batch.sent.emplace_back(name, std::move(value));
  }
  batch.text = pairs.Str();
  return batch;
}

// Only the names whose local copy still equals what went out leave the list: a save made while the upload
// was in flight waits for the next one.
void AfterUpload(const UploadBatch& batch) {
  std::vector<std::string> names = Net_ST::UploadList();
  std::erase_if(names, [&](const std::string& name) {
    const auto it =
        std::find_if(batch.sent.begin(), batch.sent.end(), [&](const auto& p) { return p.first == name; });
    return it != batch.sent.end() && Net_ST::LOADTEXT(LocalKey(name), "") == it->second;
  });
  StoreUploadList(names);
}

bool SetInt(int32_t& field, std::string_view text) {
  const auto value = ParseInt(text);
  if (value) field = *value;
  return value.has_value();
}

}  // namespace

std::vector<std::string> Net_ST::UploadList() {
  std::vector<std::string> names = Split(LOADTEXT(kUpList, ""), ',');
  std::erase(names, std::string());
  return names;
}

Task Net_ST::WaitOwn(std::shared_ptr<ScriptNet> sender, std::string command,
                     std::shared_ptr<QueueObj> result) {
  result->Init(sender.get(), int32_t(MSG_TYPE::NONE), "");
  const SenderRef ref(sender.get());
  double budget = 4;
  for (;;) {
    Net_ST& net = I();
    const auto it = std::find_if(net.m_replyQueue.begin(), net.m_replyQueue.end(), [&](const Record& r) {
      return r->m_sender.Same(ref) && StartsWith(r->m_msg_send, command);
    });
    if (it != net.m_replyQueue.end()) {
      result->DeepCopy(**it);
      net.m_replyQueue.erase(it);
      co_return;
    }
    budget -= 0.1;
    co_await WaitRealSeconds{0.1};
    if (budget <= 0) co_return;  // the result stays without a reply
  }
}

// Sends the pending values and waits for the answer; the list keeps its names on error or time-out.
Task Net_ST::Upload(bool isHush, std::string failureText) {
  const UploadBatch batch = BuildUpload();
  if (batch.sent.empty()) co_return;
  auto sender = std::make_shared<ScriptNet>();
  if (isHush)
    I().Call_PrivateValSet_Hush(sender.get(), batch.text);
  else
    I().Call_PrivateValSet(sender.get(), batch.text);
  auto result = std::make_shared<QueueObj>();
  co_await I().WaitOwn(sender, isHush ? "se_hush|" : "se|", result);
  if (!result->IsDone()) co_return;
  if (result->IsError != QueueObj::ERR_TYPE::NONE) {
    LogError("{}{}", failureText, result->m_netType);
    co_return;
  }
  AfterUpload(batch);
}

Task Net_ST::OFF_Save(std::shared_ptr<ValueMap> data, std::function<void()> completeAction, bool isHush) {
  Net_ST& net = I();
  std::vector<std::string> names = UploadList();
  if (data) {
    for (const auto& [name, value] : data->Items()) {
      SAVETEXT(LocalKey(name), value);
      if (name == "gem") SetInt(net.INVEN_GEM, value);
      if (name == "gold") SetInt(net.INVEN_GOLD, value);
      if (name == "heart") SetInt(net.INVEN_HEART, value);
      if (name == "heart2") SetInt(net.INVEN_HEART2, value);
      if (name == "hint") SetInt(net.INVEN_HINT, value);
      if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
  }
  StoreUploadList(names);
  if (net.IsConnect() && !names.empty() && !net.m_Q_LoginMsg.empty())
    co_await net.Upload(isHush, "네트워크 에러 OFF_Save :");
  if (completeAction) completeAction();
}

Task Net_ST::OFF_Load(std::shared_ptr<ValueMap> data, std::function<void()> completeAction, bool isHush) {
  Net_ST& net = I();
  if (net.IsConnect() && !net.m_Q_LoginMsg.empty()) {
    co_await net.Upload(isHush, "네트워크 에러 OFF_Load 1 :");
    std::vector<std::string> names;
    if (data)
      for (const auto& item : data->Items()) names.push_back(item.first);
    if (!names.empty()) {
      auto sender = std::make_shared<ScriptNet>();
      Fields joined;
      for (const std::string& name : names) joined.Text(name);
      net.Call_PrivateValGet(sender.get(), joined.Str());
      auto result = std::make_shared<QueueObj>();
      co_await net.WaitOwn(sender, "ge|", result);
      if (result->IsDone() && result->IsError == QueueObj::ERR_TYPE::NONE) {
        MSG_paser& reply = *result->m_msg_receive;
        const std::vector<std::string> pending = UploadList();
        for (auto& [name, value] : data->Items()) {
          const std::string field = reply.NextToken();
          // A value still waiting for upload is newer here than on the server.
          if (std::find(pending.begin(), pending.end(), name) != pending.end()) {
            value = LOADTEXT(LocalKey(name), value);
            continue;
          }
          value = field;
          SAVETEXT(LocalKey(name), value);
        }
        if (completeAction) completeAction();
        co_return;
      }
      if (result->IsDone()) LogError("네트워크 에러 OFF_Load 2 :{}", ErrorKindName(result->IsError));
    }
  }
  if (data) net.LocalFill(*data);
  if (completeAction) completeAction();
}

void Net_ST::LocalFill(ValueMap& data) {
  for (auto& [name, value] : data.Items()) {
    value = LOADTEXT(LocalKey(name), value);
    if (name == "nick") {
      if (NetHooks::setNick) NetHooks::setNick(value);
    } else if (name == "gem") {
      SetInt(INVEN_GEM, value);
    } else if (name == "gold") {
      SetInt(INVEN_GOLD, value);
    } else if (name == "heart" || name == "heart2") {
      const bool first = name == "heart";
      int32_t& count = first ? INVEN_HEART : INVEN_HEART2;
      int32_t& max = first ? INVEN_HEART_MAX : INVEN_HEART2_MAX;
      const auto setSeconds = [&](int32_t s) { first ? SetINVEN_HEART_SEC(s) : SetINVEN_HEART2_SEC(s); };
      if (value.find(':') != std::string::npos) {
        const auto parts = Split(value, ':');
        const auto seconds = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
        if (!SetInt(count, parts[0]) || !seconds) continue;
        setSeconds(*seconds + 2);
        if (parts.size() > 2) SetInt(max, parts[2]);
      } else if (SetInt(count, value)) {
        max = count;
        setSeconds(540);
      }
    }
  }
}

// A money reply keeps the local copies of the currencies in step, unless they wait for upload: a reward
// that the server granted is not overwritten by an older local value after an offline start.
// The server's money becomes the local copy, unless a local value waits for upload: that one is what the
// server will hold once it goes, so the wallet keeps showing it. A money answer to a request queued before
// the local save would otherwise put back the figure the save replaced.
void Net_ST::RefreshLocalMoney() {
  const auto pending = UploadList();
  const auto keep = [&](std::string_view name, int32_t& field) {
    if (std::find(pending.begin(), pending.end(), name) == pending.end())
      SAVETEXT(LocalKey(name), std::to_string(field));
    else
      SetInt(field, LOADTEXT(LocalKey(name), std::to_string(field)));
  };
  keep("gem", INVEN_GEM);
  keep("gold", INVEN_GOLD);
}

void Net_ST::Inven_DataUpdate(MSG_paser& message) {
  const auto need = [](std::optional<int32_t> v) {
    if (!v) throw std::runtime_error("not a number");
    return *v;
  };
  try {
    INVEN_GEM = need(ParseInt(message.NextToken()));
    INVEN_GOLD = need(ParseInt(message.NextToken()));
    RefreshLocalMoney();
    const auto hearts = Split(message.NextToken(), ':');
    const auto part = [&](size_t i) { return need(i < hearts.size() ? ParseInt(hearts[i]) : std::nullopt); };
    INVEN_HEART = part(0);
    SetINVEN_HEART_SEC(part(1) + 2);
    INVEN_HEART_MAX = part(2);
    INVEN_HEART2 = part(3);
    SetINVEN_HEART2_SEC(part(4) + 2);
    INVEN_HEART2_MAX = part(5);
    const std::string inventory = message.NextToken();
    if (!inventory.empty()) JSON_INVEN_NOW = nlohmann::json::parse(inventory).dump();
  } catch (const std::exception&) {
    LogError("Net_ST.Inven_DataUpdate : 재화 편집중 에러 발생!!!  프로토콜 변경이 의심됩니다.");
  }
}

void Net_ST::ParseInventory(const Record& record, MSG_paser& parser) {
  const std::string sub = parser.NextToken();
  if (sub == "db") {
    const std::string text = parser.NextToken();
    const std::string version = parser.NextToken();
    if (!text.empty() && LOADTEXT("INVEN_VER", "") != version) {
      SAVETEXT("INVEN_VER", version);
      SAVETEXT("INVEN_TEXT", text);
    }
    DIC_JSON_PRICE_DB.clear();
    const auto catalogue = nlohmann::json::parse(LOADTEXT("INVEN_TEXT", " "));
    for (const auto& item : catalogue) DIC_JSON_PRICE_DB[item.at("uid").get<int32_t>()] = item.dump();
    parser.SetText("ok", 0);
  } else if (sub == "now" || sub == "money") {
    Inven_DataUpdate(parser);
    parser.SetText("ok", 0);
  } else if (sub == "buy" || sub == "add" || sub == "use" || sub == "sell" || sub == "del") {
    const std::string result = parser.NextToken();
    if (result == "ok") Inven_DataUpdate(parser);
    parser.SetText(result, 0);
  } else {
    LogError("인벤 정보 오류 :{}", parser.GetText());
    parser.SetText("fail", 0);
  }
}

int32_t Net_ST::HeartSeconds(int32_t count, int32_t max, const DateTime& charge, bool& called) {
  if (count >= max) return 0;
  const double seconds = charge.SecondsSince(DateTime::Now());
  if (seconds >= 0) return int32_t(seconds);
  if (!called) {
    called = true;
    Call_InvenMoney(nullptr);
  }
  return 0;
}

int32_t Net_ST::INVEN_HEART_SEC() {
  return HeartSeconds(INVEN_HEART, INVEN_HEART_MAX, m_Time_Heart_Charge, m_isCallHeart);
}
int32_t Net_ST::INVEN_HEART2_SEC() {
  return HeartSeconds(INVEN_HEART2, INVEN_HEART2_MAX, m_Time_Heart2_Charge, m_isCallHeart2);
}
void Net_ST::SetINVEN_HEART_SEC(int32_t seconds) {
  m_Time_Heart_Charge = DateTime::Now().AddSeconds(seconds);
  m_isCallHeart = false;
}
void Net_ST::SetINVEN_HEART2_SEC(int32_t seconds) {
  m_Time_Heart2_Charge = DateTime::Now().AddSeconds(seconds);
  m_isCallHeart2 = false;
}

std::string Net_ST::Json_minify(std::string_view text) {
  std::string out;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      out += c;
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
      out += c;
    } else if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
      out += c;
    }
  }
  return out;
}

}  // namespace sixfold
