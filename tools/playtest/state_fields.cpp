// The game's own fields of playtest's `state`: the wallet, the clears, the device's account and the built-in
// server's ad log.
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "base/files.h"

#include "core/records/player_info.h"
#include "driver.h"
#include "net/client/net_st.h"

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

void WalletFields(std::string& json) {
  const Net_ST& net = Net_ST::I();
  json = fmt::format(R"("gem":{},"gold":{},"hint":{},"clears":{},"account":"{}","ad_log":{})", net.INVEN_GEM,
                     net.INVEN_GOLD, net.INVEN_HINT, PlayerInfo::AllClearCount(),
                     Net_ST::LOADTEXT("LOGIN_UID", ""), AdLog());
}

const bool kRegistered = (Driver::stateHook = WalletFields, true);

}  // namespace
}  // namespace sixfold
