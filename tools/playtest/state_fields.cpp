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

void WalletFields(std::string& json) {
  const Net_ST& net = Net_ST::I();
  json = fmt::format(R"("gem":{},"gold":{},"hint":{},"clears":{},"account":"{}","ad_log":{})", net.INVEN_GEM,
                     net.INVEN_GOLD, net.INVEN_HINT, PlayerInfo::AllClearCount(),
                     Net_ST::LOADTEXT("LOGIN_UID", ""), AdLog());
}

std::string WalletNotNegative() {
  const Net_ST& net = Net_ST::I();
  if (net.INVEN_GEM >= 0 && net.INVEN_GOLD >= 0 && net.INVEN_HINT >= 0) return {};
  return fmt::format("the wallet went below zero: {} stars, {} gold, {} hints", net.INVEN_GEM, net.INVEN_GOLD,
                     net.INVEN_HINT);
}

bool KoreanChosen() { return STM::I().Lang_X() == int32_t(TABLE_LANG_X::KO); }

const bool kRegistered = (Driver::stateHook = WalletFields, Driver::invariantHook = WalletNotNegative,
                          Driver::sourceTextShown = KoreanChosen, true);

}  // namespace
}  // namespace sixfold
