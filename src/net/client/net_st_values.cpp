// The player's values offline: local copies in the guarded settings, a list of names waiting for upload,
// and the wallet that the money replies and the offline values keep up to date.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <map>
#include <optional>

#include "base/log.h"
#include "base/text.h"
#include "net/client/net_st.h"
#include "net/client/value_merge.h"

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

bool SetInt(int32_t& field, std::string_view text) {
  const auto value = ParseInt(text);
  if (value) field = *value;
  return value.has_value();
}

// A counted value's change made on this device and not yet on the server.
std::string ChangeKey(std::string_view name) { return "PRIVATE_CHANGE_" + std::string(name); }
// An upload whose outcome is not known yet: a counted value's figure sent and the change it carried, or a
// record's text sent.
std::string SentKey(std::string_view name) { return "PRIVATE_SENT_" + std::string(name); }
// A record's text as the server held it when this device last read or wrote it.
std::string BaseKey(std::string_view name) { return "PRIVATE_BASE_" + std::string(name); }

int64_t Change(std::string_view name) {
  return ParseInt64(Net_ST::LOADTEXT(ChangeKey(name), "0")).value_or(0);
}
void SetChange(std::string_view name, int64_t change) {
  if (change != Change(name)) Net_ST::SAVETEXT(ChangeKey(name), std::to_string(change));
}

struct Sent {
  int64_t value = 0, change = 0;
};
std::optional<Sent> LoadSent(std::string_view name) {
  const auto parts = Split(Net_ST::LOADTEXT(SentKey(name), ""), ':');
  const auto value = parts.size() == 2 ? ParseInt64(parts[0]) : std::nullopt;
  const auto change = parts.size() == 2 ? ParseInt64(parts[1]) : std::nullopt;
  if (!value || !change) return std::nullopt;
  return Sent{*value, *change};
}
// This device's change still to go up, beside a server figure: an upload whose answer never came counts
// as still to go when the server does not hold the figure it sent.
int64_t PendingChange(std::string_view name, int64_t held) {
  const auto sent = LoadSent(name);
  return Change(name) + (sent && sent->value != held ? sent->change : 0);
}
void ForgetSent(std::string_view name) {
  if (!Net_ST::LOADTEXT(SentKey(name), "").empty()) Net_ST::SAVETEXT(SentKey(name), "");
}

int32_t* WalletField(Net_ST& net, std::string_view name) {
  if (name == "gem") return &net.INVEN_GEM;
  if (name == "gold") return &net.INVEN_GOLD;
  if (name == "hint") return &net.INVEN_HINT;
  return nullptr;
}

int32_t ToCount(int64_t value) { return int32_t(std::clamp<int64_t>(value, 0, INT32_MAX)); }

// One pending value as it goes out, so that its outcome can tell what the server now holds.
struct UploadItem {
  std::string name, local, value;
  int64_t change = 0;
};
using UploadBatch = std::vector<UploadItem>;

// The upload's text, made when it is written, right after the read of the server's figures that went
// before it: the counted values as the server's figure and this device's change, the records merged with
// the server's, the others as saved here.
std::optional<std::string> BuildUpload(const Net_ST::Record& read, const std::vector<std::string>& readNames,
                                       bool isHush, UploadBatch& batch, Net_ST::QueueObj& upload) {
  std::map<std::string, std::string, std::less<>> server;
  if (!readNames.empty()) {
    if (!read || !read->IsDone() || read->IsError != Net_ST::QueueObj::ERR_TYPE::NONE) return std::nullopt;
    MSG_paser reply = *read->m_msg_receive;
    for (const std::string& name : readNames) server[name] = reply.NextToken();
  }
  const std::vector<std::string> names = Net_ST::UploadList();
  Fields pairs;
  for (const std::string& name : names) {
    UploadItem item{name, Net_ST::LOADTEXT(LocalKey(name), ""), {}, 0};
    const auto there = server.find(name);
    // Saved after the read was asked for: it goes with the next upload, which reads it first.
    if ((IsCountedValue(name) || IsMergedRecord(name)) && there == server.end()) continue;
    if (IsCountedValue(name)) {
      const int64_t held = ParseInt64(there->second).value_or(0);
      const int64_t change = PendingChange(name, held);
      item.change = change;
      item.value = std::to_string(ToCount(held + change));
      Net_ST::SAVETEXT(SentKey(name), item.value + ":" + std::to_string(change));
      SetChange(name, 0);
    } else if (IsMergedRecord(name)) {
      // After an upload whose answer never came, the server's record is the base only if it was made.
      std::string base = Net_ST::LOADTEXT(BaseKey(name), "");
      if (const std::string sent = Net_ST::LOADTEXT(SentKey(name), ""); !sent.empty()) {
        if (sent == there->second) base = sent;
        ForgetSent(name);
      }
      item.value = MergeRecord(name, base, there->second, item.local);
    } else {
      item.value = item.local;
    }
    pairs.Text(name).Text(item.value);
    batch.push_back(std::move(item));
  }
  // An upload before it took everything: there is nothing left to send.
  upload.m_skipIsDone = batch.empty();
  if (batch.empty()) return std::nullopt;
  return RequestText(isHush ? "se_hush" : "se", Fields().Raw(pairs.Str()));
}

// What the server answered to the upload. A name leaves the list once the server holds what this device
// has; a value changed while the upload was out waits for the next one.
void UploadAnswered(const Net_ST::QueueObj& upload, const UploadBatch& batch) {
  Net_ST& net = Net_ST::I();
  const bool made = upload.IsError == Net_ST::QueueObj::ERR_TYPE::NONE;
  // Lost with its link, or refused when it went again after a link that may have carried it: the next
  // upload finds out from the server's figure whether it was made.
  const bool unsure = upload.m_lost || (!made && upload.m_tries > 1);
  std::vector<std::string> names = Net_ST::UploadList();
  for (const UploadItem& item : batch) {
    if (IsCountedValue(item.name) && !Net_ST::LOADTEXT(SentKey(item.name), "").empty()) {
      if (unsure) continue;
      ForgetSent(item.name);
      const int64_t change = Change(item.name);
      if (!made) {
        SetChange(item.name, change + item.change);
        continue;
      }
      const std::string local = std::to_string(ToCount(*ParseInt64(item.value) + change));
      Net_ST::SAVETEXT(LocalKey(item.name), local);
      if (int32_t* field = WalletField(net, item.name)) SetInt(*field, local);
      if (change == 0) std::erase(names, item.name);
      continue;
    }
    if (unsure && IsMergedRecord(item.name)) Net_ST::SAVETEXT(SentKey(item.name), item.value);
    if (!made) continue;
    const bool unchanged = Net_ST::LOADTEXT(LocalKey(item.name), "") == item.local;
    if (IsMergedRecord(item.name)) {
      Net_ST::SAVETEXT(BaseKey(item.name), item.value);
      if (!unchanged) continue;
      if (item.value != item.local) {
        Net_ST::SAVETEXT(LocalKey(item.name), item.value);
        if (NetHooks::recordMerged) NetHooks::recordMerged(item.name, item.value);
      }
    }
    if (unchanged) std::erase(names, item.name);
  }
  StoreUploadList(names);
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

// Reads the server's figures of the pending counted values and records, then sends the pending values
// right behind that read, and waits for the answer. What the answer means is taken in when it comes, even
// after the wait has given up.
Task Net_ST::Upload(bool isHush, std::string failureText) {
  const std::vector<std::string> pending = UploadList();
  if (pending.empty()) co_return;
  std::vector<std::string> readNames;
  for (const std::string& name : pending)
    if (IsCountedValue(name) || IsMergedRecord(name)) readNames.push_back(name);
  auto sender = std::make_shared<ScriptNet>();
  Record read;
  if (!readNames.empty()) {
    Fields joined;
    for (const std::string& name : readNames) joined.Text(name);
    Call_PrivateValGet(sender.get(), joined.Str());
    read = m_lastQueued;
  }
  if (isHush)
    Call_PrivateValSet_Hush(sender.get(), "");
  else
    Call_PrivateValSet(sender.get(), "");
  auto batch = std::make_shared<UploadBatch>();
  m_lastQueued->m_build = [read, readNames, isHush, batch](QueueObj& upload) {
    return BuildUpload(read, readNames, isHush, *batch, upload);
  };
  m_lastQueued->m_outcome = [batch](const QueueObj& upload) { UploadAnswered(upload, *batch); };
  auto result = std::make_shared<QueueObj>();
  co_await I().WaitOwn(sender, isHush ? "se_hush|" : "se|", result);
  if (result->IsDone() && result->IsError != QueueObj::ERR_TYPE::NONE)
    LogError("{}{}", failureText, result->m_netType);
}

Task Net_ST::OFF_Save(std::shared_ptr<ValueMap> data, std::function<void()> completeAction, bool isHush) {
  Net_ST& net = I();
  std::vector<std::string> names = UploadList();
  if (data) {
    for (const auto& [name, value] : data->Items()) {
      // A counted value keeps the change this save makes, to go up on top of the server's figure. Without
      // a local copy nothing was ever read or saved here: the figure grew from nothing on this device.
      if (const auto next = ParseInt64(value); next && IsCountedValue(name)) {
        const auto previous = ParseInt64(LOADTEXT(LocalKey(name), ""));
        SetChange(name, Change(name) + *next - previous.value_or(0));
      }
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
          if (IsMergedRecord(name)) SAVETEXT(BaseKey(name), field);
          // A counted value is the server's figure and this device's change still to go up.
          if (const auto held = ParseInt64(field); held && IsCountedValue(name)) {
            value = std::to_string(ToCount(*held + PendingChange(name, *held)));
            SAVETEXT(LocalKey(name), value);
            continue;
          }
          // Any other value still waiting for upload is newer here than on the server.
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

// The server's money becomes the wallet and its local copy, with this device's change still to go up on
// top: that is what the server will hold once it goes.
void Net_ST::RefreshLocalMoney() {
  const auto keep = [&](std::string_view name, int32_t& field) {
    field = ToCount(int64_t(field) + PendingChange(name, field));
    SAVETEXT(LocalKey(name), std::to_string(field));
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
