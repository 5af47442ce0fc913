// The friends popup: the player's friends with when each was last seen, the count against the server's
// limit, a row for asking a player by nickname, and the requests waiting for an answer. From it the player
// accepts, refuses, deletes, and sends a friend a challenge or a mail. All rules are the server's.
#pragma once

#include <string>

#include "base/dates.h"
#include "community/social/social_list.h"
#include "net/client/net_event.h"
#include "ui/hub/popup_base.h"

namespace sixfold {

class Label;

class ScriptPopupFriend : public PopupController, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupFriend)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupFriend";
  enum ROW_TYPE { FRIEND = 0, NEW = 1, WAIT = 2 };

  void Awake() override;
  void Start() override { ROW_RELOAD(); }
  void Update() override;
  void Event(int32_t type, MSG_paser* message) override;
  bool OnMessage(std::string_view method, std::string_view argument) override;
  void CallBack(const std::string& key);

  // --- the buttons; a row's buttons pass the row's nickname label
  void FRIEND_MAKE();
  void FRIEND_ACCEPT(Label* nick);
  void FRIEND_DENIED(Label* nick);
  void FRIEND_DELETE(Label* nick);
  void FRIEND_MSG(Label* nick);
  void FRIEND_MAIL(Label* nick);
  void ROW_DELETE(GameObject* row);
  void ROW_RELOAD();
  void ClickClose() { Close(); }

  // "Online..." while the field is empty, else the time since the last login in minutes, hours or days.
  static std::string LastLoginText(const std::string& minutes, bool* online);
  // The local time of a login so many minutes before now, as "MM.dd  HH:mm".
  static std::string RequestTimeText(double minutes, const DateTime& now);

  int m_maxCount = 0;
  int m_nowCount = 0;
  Label* m_info_friends = nullptr;
  std::string m_msg_target;
  bool m_tableRepaint = false;
  SocialList m_list;
  // A request, an answer to one, a removal or a mail sent and not yet answered: if it is given up after its
  // tries, the player is told that the server could not be reached.
  bool m_actionWaiting = false;

  // The title of a mail sent from here.
  static constexpr const char* kMailTitle = "친구의 메일";

 private:
  void Build();
  struct RowData {
    std::string nick, lastSeen, language, level;
    bool online = false;
  };
  GameObject* AddRow(ROW_TYPE type, const RowData& data);
  void ReadFriends(MSG_paser& reply);
  void ReadRequests(MSG_paser& reply);
  void ShowAnswer(int32_t type, MSG_paser& reply);
};

void RegisterFriendTemplate();

}  // namespace sixfold
