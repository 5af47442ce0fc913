// The menu's economy openers: the inventory, the block-skin gacha, the daily roulette of the wallet and the
// prize gacha of the full play-point box.
#include "net/client/net_st.h"
#include "screens/menu/scene_main.h"
#include "ui/hub/shop_popups.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"

namespace sixfold {

bool SceneMain::EconomyReady() const { return m_UI_SATATE == READY_TOUCH && m_PopupParent && !PopupOpen(); }

void SceneMain::Show_Inven() {
  if (EconomyReady() && ShopPopups::inventory) ShopPopups::inventory(m_PopupParent);
}

void SceneMain::Show_BlockGacha() {
  if (EconomyReady() && ShopPopups::blockGacha) ShopPopups::blockGacha(m_PopupParent);
}

void SceneMain::Show_Roulette() {
  // The wallet offers the roulette once a day: its button shows only while no spin was made today.
  if (!EconomyReady() || Net_ST::I().Daily_Roulette != 0 || !ShopPopups::roulette) return;
  ShopPopups::roulette(this, m_PopupParent);
}

void SceneMain::Show_Gacha() {
  if (!EconomyReady() || STD::I().PLAYING_POINT() < 100 || !ShopPopups::serverGacha) return;
  ShopPopups::serverGacha(m_PopupParent, STM::I().Trans("선물 상자"), "normal");
}

}  // namespace sixfold
