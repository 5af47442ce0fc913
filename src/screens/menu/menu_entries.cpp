/*
 * Keeps the menu's entries in one constant table and decides which of them a given menu shows. The
 * table holds no menu: the operation and the template field are member pointers, applied to a
 * SceneMain only when an entry is used or tested. The template paths are therefore read afresh at
 * each MenuEntryShown call. SceneMain::SetCommunityTemplates fills many of those fields, and an
 * entry tested before its field is filled counts as hidden.
 */
#include "screens/menu/menu_entries.h"

#include "engine/engine.h"
#include "screens/menu/scene_main.h"

namespace sixfold {

// Built on the first call and kept until the program ends, so callers may hold the reference or
// pointers to its entries.
const std::vector<MenuEntry>& MenuEntries() {
  using S = SceneMain;
  using enum MenuPlace;
  using B = theme::ButtonStyle;
  // The values follow the field order of MenuEntry. Leaving out the last one keeps `needs` null,
  // which frees the entry from the template check, as with Show_Tutorial. The cast on
  // Call_NickChange picks the overload without arguments, since an overloaded name alone would not
  // convert inside this list.
  static const std::vector<MenuEntry> entries = {
      // handler, icon, caption, place, style, test only, operation, what it opens
      {"Show_Tutorial", "play-fill", "플레이", Play, B::Primary, false, &S::Show_Tutorial},
      {"GotoDailyQuest", "calendar-check-fill", "일일 퀘스트", Hero, B::Positive, false, &S::GotoDailyQuest},
      {"Show_Ranking", "trophy-fill", "랭킹", Hero, B::Secondary, false, &S::Show_Ranking},
      {"Show_Option", "gear-fill", "설정", Top, B::Plain, false, &S::Show_Option, &S::m_PopupOption},
      {"Show_Shop", "bag-fill", "상점", Row, B::Plain, false, &S::Show_Shop, &S::m_PopupShop},
      {"OpenGachaPopup", "hexagon-fill", "스킨", Row, B::Plain, false, &S::OpenGachaPopup,
       &S::m_PopupBlockGacha},
      {"Show_AchiPopup", "award-fill", "업적", Row, B::Plain, false, &S::Show_AchiPopup},
      {"Show_Mail", "envelope-fill", "우편함", Row, B::Plain, false, &S::Show_Mail, &S::m_PopupMail},
      {"Show_RankTabs", "bar-chart-fill", "랭킹 보드", Sheet, B::Secondary, false, &S::Show_RankTabs,
       &S::m_PopupRankTabs},
      {"Show_Gacha_Time", "gift-fill", "무료 상자", Sheet, B::Positive, false, &S::Show_Gacha_Time},
      {"Show_Gacha", "film", "영상 상자", Sheet, B::Positive, false, &S::Show_Gacha},
      {"Show_Gacha_Per", "stars", "뽑기", Sheet, B::Positive, false, &S::Show_Gacha_Per, &S::m_PopupGacha},
      {"Show_Friend", "people-fill", "친구", Sheet, B::Secondary, false, &S::Show_Friend, &S::m_PopupFriend},
      {"Show_Attendance", "calendar-heart-fill", "출석", Sheet, B::Secondary, false, &S::Show_Attendance,
       &S::m_PopupAttendance},
      {"Show_Inven", "box-seam-fill", "가방", Sheet, B::Secondary, false, &S::Show_Inven, &S::m_PopupInven},
      {"Show_Coupon", "ticket-perforated-fill", "쿠폰", Sheet, B::Secondary, false, &S::Show_Coupon,
       &S::m_PopupCoupon},
      {"Show_Chat", "chat-dots-fill", "채팅", Sheet, B::Secondary, false, &S::Show_Chat, &S::m_PopupChat},
      {"Show_Social", "controller", "게임 서비스", Sheet, B::Secondary, false, &S::Show_Social,
       &S::m_PopupSocial},
      {"Show_Email", "envelope-at-fill", "소식 받기", Sheet, B::Secondary, false, &S::Show_Email,
       &S::m_PopupEmail},
      {"Show_Flag", "flag-fill", "국기", Sheet, B::Secondary, false, &S::Show_Flag, &S::m_PopupFlag},
      {"Show_Message", "share-fill", "공유", Sheet, B::Secondary, false, &S::Show_Message},
      {"Click_Media", "", "커뮤니티", Sheet, B::Secondary, false, &S::Click_Media},
      {"Show_SandMail", "megaphone-fill", "신고및 건의", Sheet, B::Secondary, false, &S::Show_SandMail},
      {"Show_LeaveAccount", "person-x-fill", "계정 탈퇴", Sheet, B::Danger, false, &S::Show_LeaveAccount,
       &S::m_PopupLeaveAccount},
      {"Show_Back", "box-arrow-right", "게임 종료", Sheet, B::Danger, false, &S::Show_Back},
      // test builds only
      {"popuptest", "bug-fill", "보상 팝업", Sheet, B::Plain, true, &S::popuptest},
      {"Show_Test", "tools", "테스트 장면", Sheet, B::Plain, true, &S::Show_Test, &S::m_TestScene},
      {"Call_NickFind", "person-badge-fill", "닉네임 확인", Sheet, B::Plain, true, &S::Call_NickFind},
      {"Call_NickChange", "pencil-fill", "닉네임 변경", Sheet, B::Plain, true,
       static_cast<void (S::*)()>(&S::Call_NickChange)},
      {"Show_BigBanner_reset", "arrow-counterclockwise", "공지 다시 보기", Sheet, B::Plain, true,
       &S::Show_BigBanner_reset},
      {"Show_OffLine_SET", "cloud-upload-fill", "저장", Sheet, B::Plain, true, &S::Show_OffLine_SET},
  };
  return entries;
}

// The build is tested first, then the target. Show_Mail, for example, needs m_PopupMail: with the
// field empty it is hidden, and with "Prefabs/Popup/PopupMail" in it, it is shown once the engine
// has a template of that path.
bool MenuEntryShown(const MenuEntry& entry, const SceneMain& menu, bool testBuild) {
  if (entry.testOnly && !testBuild) return false;
  if (!entry.needs) return true;
  const std::string& target = menu.*entry.needs;
  if (target.empty()) return false;
  // The test scene is named by a scene, not a popup template, so a filled field is enough for it.
  // The comparison is between member pointers, not texts: another field holding "MainTestScene"
  // would still be looked up as a template.
  return entry.needs == &SceneMain::m_TestScene || Engine::Get().HasTemplate(target);
}

}  // namespace sixfold
