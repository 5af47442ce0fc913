// The game's own fields of playtest's `state`: the wallet, the clears and the device's account.
#include <fmt/core.h>

#include "core/records/player_info.h"
#include "driver.h"
#include "net/client/net_st.h"

namespace sixfold {
namespace {

void WalletFields(std::string& json) {
  const Net_ST& net = Net_ST::I();
  json =
      fmt::format(R"("gem":{},"gold":{},"hint":{},"clears":{},"account":"{}")", net.INVEN_GEM, net.INVEN_GOLD,
                  net.INVEN_HINT, PlayerInfo::AllClearCount(), Net_ST::LOADTEXT("LOGIN_UID", ""));
}

const bool kRegistered = (Driver::stateHook = WalletFields, true);

}  // namespace
}  // namespace sixfold
