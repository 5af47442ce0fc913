/*
 * Wipes the stored settings first and then the copies that the living Net_ST, STD, PlayerInfo and
 * StageInfo hold in memory.
 */
#include "ui/options/forget_account.h"

#include "base/settings_store.h"
#include "core/model/stage_info.h"
#include "core/records/player_info.h"
#include "net/client/net_st.h"
#include "ui/options/stored_options.h"

namespace sixfold {

void ForgetDeviceAccount() {
  Net_ST::ACCOUNT_Init();
  SettingsStore::Current().Delete("block_select");
  Net_ST& net = Net_ST::I();
  net.m_LoginId.clear();
  net.m_login_msg.clear();
  net.m_Q_LoginMsg.clear();
  net.INVEN_GEM = net.INVEN_GOLD = net.INVEN_HINT = 0;
  net.INVEN_HEART = net.INVEN_HEART_MAX = net.INVEN_HEART2 = net.INVEN_HEART2_MAX = 0;
  net.INVEN_BLOCK = {};
  net.INVEN_SELECT = 0;
  net.Daily_Roulette = 0;
  net.JSON_INVEN_NOW.clear();
  net.PVP_INFO = NetBattle{};
  // STD reads stage, rank and points from the store only when it is built, so wiping the store
  // alone would leave the old values here.
  STD& options = STD::I();
  options.m_myNick.clear();
  options.m_myNewMail = "0";
  options.m_attendanceCount = 0;
  options.m_textSTAGE.clear();
  options.m_textRANK = options.m_textPOINT = 0;
  PlayerInfo::ClearCache();
  StageInfo::ClearCache();
}

}  // namespace sixfold
