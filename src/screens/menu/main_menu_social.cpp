// The menu's doors to the community popups: friends, chat, coupons, the attendance calendar and the e-mail
// subscription. The popups live a floor above the menu, so the menu knows them by their templates.
#include "base/dates.h"
#include "engine/engine.h"
#include "net/client/net_st.h"
#include "screens/menu/scene_main.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "widgets/layout.h"

namespace sixfold {

namespace {

constexpr const char* kFriendPopup = "Prefabs/Popup/PopupFriend";
constexpr const char* kChatPopup = "Prefabs/Popup/PopupChat";
constexpr const char* kCouponPopup = "Prefabs/Popup/PopupCoupon";
constexpr const char* kAttendancePopup = "Prefabs/Popup/PopupAttendance";
constexpr const char* kEmailPopup = "Prefabs/Popup/PopupEmail";

}  // namespace

void SceneMain::Show_Friend() {
  if (m_UI_SATATE == READY_TOUCH) Make_Popup(kFriendPopup, false);
}
void SceneMain::Show_Chat() {
  if (m_UI_SATATE == READY_TOUCH) Make_Popup(kChatPopup, false);
}
void SceneMain::Show_Coupon() {
  if (m_UI_SATATE == READY_TOUCH) Make_Popup(kCouponPopup, false);
}
void SceneMain::Show_Attendance() {
  if (m_UI_SATATE == READY_TOUCH) Make_Popup(kAttendancePopup, false);
}
void SceneMain::Show_Email() {
  if (m_UI_SATATE == READY_TOUCH) Make_Popup(kEmailPopup, false);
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

// The row of community doors under the menu's icons, until the menu's own sheet of entries holds them.
void BuildSocialDoors(SceneMain& menu) {
  using namespace ui;
  GameObject* row = menu.gameObject()->AddChild("SocialRow");
  row->SetLocalPosition(0, -548);
  STM& hub = STM::I();
  SceneMain* m = &menu;
  Row({IconBtn("people-fill", hub.Trans("친구"),
               Delegate::Bound("Show_Friend", m, [m] { m->Show_Friend(); })),
       IconBtn("chat-fill", hub.Trans("채팅"), Delegate::Bound("Show_Chat", m, [m] { m->Show_Chat(); })),
       IconBtn("ticket-fill", hub.Trans("쿠폰"),
               Delegate::Bound("Show_Coupon", m, [m] { m->Show_Coupon(); })),
       IconBtn("calendar-check-fill", hub.Trans("출석"),
               Delegate::Bound("Show_Attendance", m, [m] { m->Show_Attendance(); })),
       IconBtn("envelope-at-fill", hub.Trans("이메일 구독"),
               Delegate::Bound("Show_Email", m, [m] { m->Show_Email(); }))},
      12)
      .Build(row, 30);
  if (SceneMain::chatLine) SceneMain::chatLine(menu.gameObject(), menu.m_PopupParent);
}

}  // namespace sixfold
