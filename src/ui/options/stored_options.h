// STD, the player's stored options and the few values of the current run that several screens share: the
// music, sound and notification switches, the consent flag, the last stage, rank and points, the nickname,
// the new-mail count, the server's switch JSON and the one-time popup states of the main menu.
#pragma once

#include <cstdint>
#include <string>

namespace sixfold {

enum class VIEW_STATE : int32_t { NONE = 0, SHOWING = 1, OPENED = 2 };

class STD {
 public:
  static STD& I();

  VIEW_STATE m_isView_MainPolicy = VIEW_STATE::NONE;
  VIEW_STATE m_isView_MainNotice = VIEW_STATE::NONE;
  VIEW_STATE m_isView_MainAttendance = VIEW_STATE::NONE;
  VIEW_STATE m_isView_MainOthergame = VIEW_STATE::NONE;
  std::string m_myNick;
  std::string m_myNewMail = "0";
  int32_t m_attendanceCount = 0;
  int32_t m_server_app_ver = 0;
  std::string m_plinthar_json;
  bool m_isBGM = true, m_isFX = true, m_isNOTI = true;
  std::string m_textSTAGE;
  int32_t m_textRANK = 0;
  int32_t m_textPOINT = 0;

  bool OPTION_BGM() const { return m_isBGM; }
  void SetOPTION_BGM(bool on);
  bool OPTION_FX() const { return m_isFX; }
  void SetOPTION_FX(bool on);
  bool OPTION_NOTI() const { return m_isNOTI; }
  // Stores the switch, renews the weekly reminders and tells the push topics.
  void SetOPTION_NOTI(bool on);
  // Read from the store on every ask.
  bool MAINMENU_POLICY() const;
  void SetMAINMENU_POLICY(bool accepted);
  const std::string& PLAYING_STAGE() const { return m_textSTAGE; }
  void SetPLAYING_STAGE(const std::string& text);
  int32_t PLAYING_RANK() const { return m_textRANK; }
  void SetPLAYING_RANK(int32_t rank);
  int32_t PLAYING_POINT() const { return m_textPOINT; }
  void SetPLAYING_POINT(int32_t points);

 private:
  STD();
};

// The weekly reminders: planned again whenever the notification switch changes.
void Local_Push();
// The four reminders of one weekday (Sunday 0), a week apart.
void FourWeekPush(int weekday);

}  // namespace sixfold
