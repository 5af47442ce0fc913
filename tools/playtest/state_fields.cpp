// The game's own fields of playtest's `state`: the wallet, the clears, the device's account and the built-in
// server's ad log; the language shown; and the wallet that a monkey must never see below zero.
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "base/files.h"

#include "core/records/player_info.h"
#include "driver.h"
#include "net/client/net_st.h"
#include "ui/hub/stm.h"

namespace sixfold {
namespace {

// The built-in server's ad log, as "kind:placement": count, read from its database in the data folder.
std::string AdLog() {
  nlohmann::json log = nlohmann::json::object();
  const fs::path file = fs::path(Driver::dataDir) / "server.db";
  std::error_code ec;
  if (Driver::dataDir.empty() || !fs::exists(file, ec)) return log.dump();
  try {
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT name, count FROM logs WHERE kind = 'ad' ORDER BY name");
    while (query.executeStep()) log[query.getColumn(0).getString()] = query.getColumn(1).getInt64();
  } catch (const std::exception&) {
  }
  return log.dump();
}

// The items of the inventory last received, as "id": count.
std::string Items() {
  nlohmann::json items = nlohmann::json::object();
  const auto record = nlohmann::json::parse(Net_ST::I().JSON_INVEN_NOW, nullptr, false);
  if (record.is_object() && record.contains("item_list") && record["item_list"].is_array())
    for (const auto& item : record["item_list"])
      if (item.is_object() && item.contains("id") && item.contains("count"))
        items[item["id"].dump()] = item["count"];
  return items.dump();
}

void WalletFields(std::string& json) {
  const Net_ST& net = Net_ST::I();
  json = fmt::format(R"("gem":{},"gold":{},"hint":{},"items":{},"clears":{},"account":"{}","ad_log":{})",
                     net.INVEN_GEM, net.INVEN_GOLD, net.INVEN_HINT, Items(), PlayerInfo::AllClearCount(),
                     Net_ST::LOADTEXT("LOGIN_UID", ""), AdLog());
}

// The game's own flush of the values saved offline, when nothing else is on its way.
void Settle() {
  Net_ST& net = Net_ST::I();
  NetSocket* socket = net.Socket();
  if (socket && net.OutstandingCommand().empty() && !Net_ST::UploadList().empty())
    socket->StartTask(net.OFF_Load(nullptr, nullptr, false));
}

std::string WaitingFor() {
  Net_ST& net = Net_ST::I();
  std::string waits;
  if (net.InForcedOffline()) waits += "the end of a forced-offline window; ";
  if (net.Get_State() != SOCKET_STATE::MSGREADY)
    waits += fmt::format("a ready link (the link's state is {}); ", int(net.Get_State()));
  if (!net.OutstandingCommand().empty()) waits += "the answer to \"" + net.OutstandingCommand() + "\"; ";
  if (!Net_ST::UploadList().empty())
    waits += net.m_Q_LoginMsg.empty() ? "a login, to upload the values saved offline; "
                                      : "the upload of the values saved offline; ";
  return waits;
}

std::string WalletNotNegative() {
  const Net_ST& net = Net_ST::I();
  if (net.INVEN_GEM >= 0 && net.INVEN_GOLD >= 0 && net.INVEN_HINT >= 0) return {};
  return fmt::format("the wallet went below zero: {} stars, {} gold, {} hints", net.INVEN_GEM, net.INVEN_GOLD,
                     net.INVEN_HINT);
}

bool KoreanChosen() { return STM::I().Lang_X() == int32_t(TABLE_LANG_X::KO); }

const bool kRegistered = (Driver::stateHook = WalletFields, Driver::invariantHook = WalletNotNegative,
                          Driver::sourceTextShown = KoreanChosen, Driver::settleHook = Settle,
                          Driver::waitingHook = WaitingFor, true);

}  // namespace
}  // namespace sixfold
