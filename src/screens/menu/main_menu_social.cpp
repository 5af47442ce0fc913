// The templates of the community popups that the menu's entries open (friends, chat, coupons, the attendance
// calendar and the e-mail subscription: a floor above the menu, so known by their paths), and the calendar
// that the start-up chain opens once a day.
#include "base/dates.h"
#include "engine/engine.h"
#include "net/client/net_st.h"
#include "screens/menu/scene_main.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "widgets/layout.h"

namespace sixfold {

namespace {

constexpr const char* kAttendancePopup = "Prefabs/Popup/PopupAttendance";

}  // namespace

void SceneMain::SetCommunityTemplates() {
  m_PopupFriend = "Prefabs/Popup/PopupFriend";
  m_PopupChat = "Prefabs/Popup/PopupChat";
  m_PopupCoupon = "Prefabs/Popup/PopupCoupon";
  m_PopupAttendance = kAttendancePopup;
  m_PopupEmail = "Prefabs/Popup/PopupEmail";
  m_PopupLeaveAccount = "Prefabs/Ui_Popup/PopupLeaveAccount";
  m_PopupMail = "Prefabs/Popup/PopupMail";
  m_PopupRankTabs = "Prefabs/Popup/PopupMultiRanking";
  m_PopupSocial = "Prefabs/Ui_Popup/PopupSocial";
  m_PopupShop = "Prefabs/Popup/PopupShop";
  m_PopupInven = "Prefabs/Popup/PopupInven";
  m_PopupRoulette = "Prefabs/Popup/PopupRoulette";
  m_PopupBlockGacha = "Prefabs/Popup/BlockGachaPanel";
  m_PopupGacha = "Prefabs/Popup/PopupGacha";
  m_TestScene = "MainTestScene";
}

// The calendar opens once a day: after it has been closed today, the chain goes on without it.
bool SceneMain::OpenAttendance() {
  if (Net_ST::LOADTEXT("ATTENDANCE_DATE", "") == DateTime::Now().Date().Readable()) {
    STD::I().m_isView_MainAttendance = VIEW_STATE::OPENED;
    return false;
  }
  GameObject* popup = Make_Popup(kAttendancePopup, false);
  if (!popup) return false;
  StartTask(WatchAttendancePopup(Weak<GameObject>(popup)));
  return true;
}

Task SceneMain::WatchAttendancePopup(Weak<GameObject> popup) {
  while (popup.Get() && !popup.Get()->Destroying()) co_await WaitFrame{};
  CallBack("ok_출석보상팝업종료");
}

}  // namespace sixfold
