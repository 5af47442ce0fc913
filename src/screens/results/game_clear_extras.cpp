// The results' economy corner: the roulette gauge with its button and finger, the block-skin gacha and the
// skin selector.
#include "base/log.h"
#include "core/model/global_define.h"
#include "core/records/player_info.h"
#include "engine/time.h"
#include "net/client/net_st.h"
#include "platform/build_settings.h"
#include "platform/device.h"
#include "platform/g.h"
#include "screens/results/game_clear_popup.h"
#include "ui/hub/shop_popups.h"
#include "ui/hub/stm.h"
#include "ui/wallet/wallet_display.h"

namespace sixfold {

void GameClearPopup::Show_Message() {
  LogInfo("메세지보내기 팝업");
  const BuildSettings* build = G::BuildSettings();
  STM& hub = STM::I();
  // The count of puzzles is the catalogue's own, as on the menu's share.
  Device::ShareText(build ? build->ProductName : "",
                    hub.Trans("남녀노소 누구나 즐거운 게임!") + "\r\n" +
                        hub.Trans("6,400개의 무료 퍼즐이 당신의 두뇌를 아름답게합니다!") + "\r\n" +
                        (build ? build->ShareLink : ""));
}

// Does nothing until the blockGacha hook has been set.
void GameClearPopup::OpenGachaPopup() {
  if (ShopPopups::blockGacha) ShopPopups::blockGacha(gameObject());
}

// The argument is ignored; the selector opens on the skin held in INVEN_SELECT.
void GameClearPopup::OpenBlockUI(int32_t) { PopupBlockSelect(Net_ST::I().INVEN_SELECT, gameObject()); }

GameObject* GameClearPopup::PopupBlockSelect(int32_t skin, GameObject* parent) {
  return ShopPopups::blockSelect ? ShopPopups::blockSelect(skin, parent) : nullptr;
}

// Opens only on a full gauge, so a tap on the button before that has no effect.
void GameClearPopup::OpenRoulette() {
  if (PlayerInfo::RouletteValue() < GlobalDefine::RouletteMaxValue || !ShopPopups::roulette) return;
  ShopPopups::roulette(this, gameObject());
}

void GameClearPopup::CheckAndPlayRouletteFingerAnimation() {
  if (!m_RouletteButtonClickFinger) return;
  const bool ready = Net_ST::I().IsConnect() && PlayerInfo::RouletteValue() >= GlobalDefine::RouletteMaxValue;
  m_RouletteButtonClickFinger->SetActive(ready);
}

// Redraws the button only when the gauge or the connection has changed. A negative m_shownRoulette
// means nothing has been shown yet: the first pass installs the click handler and does not count
// as growth. Going from -1 to 7 gives grew = false, then from 7 to 9 grew = true.
void GameClearPopup::WatchRoulette() {
  if (!m_RouletteButton) return;
  const int32_t value = PlayerInfo::RouletteValue();
  const bool online = Net_ST::I().IsConnect();
  if (value != m_shownRoulette || online != m_shownOnline) {
    const bool grew = m_shownRoulette >= 0 && value > m_shownRoulette;
    if (m_shownRoulette < 0) m_RouletteButton->InitRouletteButton(value, [this] { OpenRoulette(); });
    m_RouletteButton->ReloadButtonInfo(value, grew);
    m_shownRoulette = value, m_shownOnline = online;
    CheckAndPlayRouletteFingerAnimation();
  }
  // The finger nudges towards the button.
  if (m_RouletteButtonClickFinger && m_RouletteButtonClickFinger->activeSelf()) {
    // Unscaled time keeps the finger moving while the game's time scale is zero. Its height swings
    // between 44 and 60, about once a second.
    static float time = 0;
    time += Time::unscaledDeltaTime;
    m_RouletteButtonClickFinger->SetLocalPosition(Vec3{96, 52 + 8 * std::sin(time * 6), 0});
  }
}

}  // namespace sixfold
