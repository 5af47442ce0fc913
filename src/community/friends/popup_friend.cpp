/*
 * Loads the friend list, sends the player's actions and shows the server's answers. ROW_RELOAD
 * empties the list and asks for the friends; their reply, read by ReadFriends, brings the request
 * for those still waiting, which ReadRequests appends. Actions that need typed text open a text
 * box whose result returns through CallBack. Replies arrive in Event, where m_actionWaiting tells
 * an action that got no answer from a list that failed to load. Row changes just set
 * m_tableRepaint, and Update does the layout.
 */
#include "community/friends/popup_friend.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "base/log.h"
#include "base/text.h"
#include "net/client/net_st.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "ui/popups/wait_failed.h"
#include "widgets/label.h"

namespace sixfold {

namespace {

// A list field that must be there; a missing one ends the reading of the list.
std::string Needed(MSG_paser& reply) {
  if (reply.AtEnd()) throw std::runtime_error("the entry ends early");
  return reply.NextToken();
}

// Infinity and NaN are refused along with unreadable text: the callers turn the value into whole
// numbers or a date, and converting such a value to an integer is undefined.
double Minutes(const std::string& text) {
  const auto value = ParseFloat(text);
  if (!value || !std::isfinite(*value)) throw std::runtime_error("minutes " + text + " are no number");
  return double(*value);
}

}  // namespace

// Fractions are cut off, not rounded: 59.9 gives "59 Minutes ago", 90 gives "1 Hours ago" and 3000
// gives "2 Days ago". Exactly 60 counts as hours and exactly 1440 as days. Text that is no number
// throws, and the list readers catch it.
std::string ScriptPopupFriend::LastLoginText(const std::string& minutes, bool* online) {
  *online = minutes.empty();
  if (minutes.empty()) return "Online...";
  const double m = Minutes(minutes);
  if (m < 60) return std::to_string(int64_t(m)) + " Minutes ago";
  if (m < 1440) return std::to_string(int64_t(m / 60)) + " Hours ago";
  return std::to_string(int64_t(m / 1440)) + " Days ago";
}

std::string ScriptPopupFriend::RequestTimeText(double minutes, const DateTime& now) {
  const DateTime t = now.AddSeconds(-minutes * 60);
  return fmt::format("{:02}.{:02}  {:02}:{:02}", t.Month(), t.Day(), t.Hour(), t.Minute());
}

void ScriptPopupFriend::Awake() {
  PopupController::Awake();
  Build();
}

void ScriptPopupFriend::Update() {
  // However many rows were added or removed since the last frame, the list is laid out once.
  if (m_tableRepaint) {
    m_tableRepaint = false;
    RelayoutList(m_list, false);
  }
  PopupController::Update();
}

void ScriptPopupFriend::FRIEND_MAKE() {
  // A request goes out under the player's own nickname, so without one the text box is not opened.
  if (STD::I().m_myNick.empty()) {
    STM::I().PopupOk(this, gameObject(), "친구 추가", "닉네임을 정한 뒤에 친구를 추가할 수 있습니다.", "",
                     "");
    return;
  }
  STM::I().PopupText(this, gameObject(), "CallBack", "ok_닉네임_친구", "친구요청 닉네임", "", "친구 닉네임",
                     false);
}

void ScriptPopupFriend::FRIEND_ACCEPT(Label* nick) {
  if (!nick) return;
  m_actionWaiting = true;
  Net_ST::I().Friend_accept(this, nick->text());
}
void ScriptPopupFriend::FRIEND_DENIED(Label* nick) {
  if (!nick) return;
  m_actionWaiting = true;
  Net_ST::I().Friend_denied(this, nick->text());
}
void ScriptPopupFriend::FRIEND_DELETE(Label* nick) {
  if (!nick) return;
  m_actionWaiting = true;
  Net_ST::I().Friend_delete(this, nick->text());
}

void ScriptPopupFriend::FRIEND_MSG(Label* nick) {
  if (!nick) return;
  // The text box returns just its key and the typed text, so the addressee is kept here until
  // CallBack. FRIEND_MAIL shares the field; each sets it before opening its box.
  m_msg_target = nick->text();
  STM::I().PopupText(this, gameObject(), "CallBack", "ok_배틀_친구", "PVP:" + m_msg_target, "", "도전 메세지",
                     false);
}

void ScriptPopupFriend::FRIEND_MAIL(Label* nick) {
  if (!nick) return;
  m_msg_target = nick->text();
  STM::I().PopupText(this, gameObject(), "CallBack", "ok_메일_친구", "Mail:" + m_msg_target, "",
                     "보낼 메일 메세지", true);
}

void ScriptPopupFriend::ROW_DELETE(GameObject* row) {
  if (!row) return;
  // The row is hidden before it is destroyed, and the flag has the remaining rows close up at the
  // next Update.
  row->SetActive(false);
  row->Destroy();
  m_tableRepaint = true;
}

// The note says at once whether the list is loading or the device is offline; the request is made
// in both cases.
void ScriptPopupFriend::ROW_RELOAD() {
  ClearList(m_list);
  m_tableRepaint = true;
  if (m_list.note)
    m_list.note->SetText(STM::I().Trans(Net_ST::I().IsConnect() ? "친구 목록을 불러오는 중..."
                                                                : "인터넷에 연결되어 있지 않아요"));
  Net_ST::I().Friend_my_list(this, "area|login_days");
}

bool ScriptPopupFriend::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

// The typed texts go as typed: the requests quote each field. The challenge joins its own fields, so it
// quotes each of them itself.
void ScriptPopupFriend::CallBack(const std::string& key) {
  LogInfo("CallBack: {}", key);
  const size_t bar = key.find('|');
  const std::string action = key.substr(0, bar);
  // Everything after the first bar is the typed text, so bars the player typed survive:
  // "ok_닉네임_친구|a|b" yields "a|b".
  const std::string typed = bar == std::string::npos ? "" : key.substr(bar + 1);
  Net_ST& net = Net_ST::I();
  if (action == "ok_닉네임_친구") {
    m_actionWaiting = true;
    net.Friend_send(this, typed);
  } else if (action == "ok_배틀_친구") {
    // Unlike the other two actions, a challenge does not set m_actionWaiting, and Event passes
    // over its reply without a message.
    net.Friend_msg(this, m_msg_target, "BATTLE|" + CPC(STD::I().m_myNick) + "|" + CPC(typed));
  } else if (action == "ok_메일_친구") {
    m_actionWaiting = true;
    net.Call_MailSend_Nick(this, m_msg_target, STD::I().m_myNick, STM::I().Trans(kMailTitle), typed, "");
  }
}

// After one skipped token come the limit and the count, then nickname, minutes, language and level
// for each friend. The list is cleared here as well as in ROW_RELOAD, so the replies to two quick
// reloads do not show the friends twice.
void ScriptPopupFriend::ReadFriends(MSG_paser& reply) {
  m_tableRepaint = true;
  ClearList(m_list);
  reply.Skip(1);
  const auto limit = ParseInt(reply.NextToken());
  const auto count = ParseInt(reply.NextToken());
  if (!limit || !count) return LogError("FRIEND_MY_LIST: the counts cannot be read");
  m_maxCount = *limit;
  m_nowCount = *count;
  if (m_info_friends) m_info_friends->SetText(std::to_string(*count) + "/" + std::to_string(*limit));
  for (int i = 0; i < *count; ++i) {
    try {
      RowData row;
      row.nick = Needed(reply);
      const std::string minutes = Needed(reply);
      row.language = Needed(reply);
      row.level = Needed(reply);
      row.lastSeen = LastLoginText(minutes, &row.online);
      AddRow(FRIEND, row);
    } catch (const std::exception& e) {
      // The fields carry no separators between entries, so after a bad one the next start is
      // unknown and reading stops. Rows already added stay, but the add row and the waiting
      // requests are not reached.
      LogError("FRIEND_MY_LIST {}: {}", i, e.what());
      if (m_list.note) m_list.note->SetText("");
      return;
    }
  }
  AddRow(NEW, {});
  // Asked for only now, because reading the friends clears the list; requests that arrived earlier
  // would be wiped. It also puts them below the add row.
  Net_ST::I().Friend_req_list(this, "area|login_days");
}

// Appends to the rows present and clears nothing. An unreadable count is taken as zero, and one
// reading of the clock serves all rows, so their times share the same base.
void ScriptPopupFriend::ReadRequests(MSG_paser& reply) {
  m_tableRepaint = true;
  reply.Skip(1);
  const int count = ParseInt(reply.NextToken()).value_or(0);
  const DateTime now = DateTime::Now();
  for (int i = 0; i < count; ++i) {
    try {
      RowData row;
      row.nick = Needed(reply);
      row.lastSeen = RequestTimeText(Minutes(Needed(reply)), now);
      row.language = Needed(reply);
      row.level = Needed(reply);
      AddRow(WAIT, row);
    } catch (const std::exception& e) {
      LogError("FRIEND_REQ_LIST {}: {}", i, e.what());
      return;
    }
  }
}

// Looks up the message type and the first two tokens in a table: FRIEND_SEND with "send" and
// "over" says that the friend list is full. A combination not listed shows nothing, so a new
// server answer needs its own line here.
void ScriptPopupFriend::ShowAnswer(int32_t type, MSG_paser& reply) {
  struct Case {
    MSG_TYPE type;
    const char* sub;
    const char* answer;
    const char* title;
    const char* text;
  };
  static const Case kCases[] = {
      {MSG_TYPE::FRIEND_SEND, "send", "ok", "요청 성공", "친구요청 완료"},
      {MSG_TYPE::FRIEND_SEND, "send", "fail", "요청 실패", "존재하지않는 유저"},
      {MSG_TYPE::FRIEND_SEND, "send", "over", "요청 실패", "친구가 꽉 찼습니다"},
      {MSG_TYPE::FRIEND_ACCEPT, "accept", "ok", "승인 성공", "친구추가 완료"},
      {MSG_TYPE::FRIEND_ACCEPT, "accept", "fail", "승인 실패", "친구승인 실패"},
      {MSG_TYPE::FRIEND_ACCEPT, "accept", "full_me", "승인 실패", "내친구 리스트가 꽉 찼습니다."},
      {MSG_TYPE::FRIEND_ACCEPT, "accept", "full_friend", "승인 실패", "상대의 친구 리스트가 꽉 찼습니다."},
      {MSG_TYPE::FRIEND_DENIED, "denied", "ok", "거절 성공", "친구요청 거절 완료"},
      {MSG_TYPE::FRIEND_DELETE, "delete", "ok", "삭제 성공", "친구삭제 완료"},
  };
  const std::string sub = reply.NextToken();
  const std::string answer = reply.NextToken();
  for (const Case& c : kCases) {
    if (int32_t(c.type) != type || sub != c.sub || answer != c.answer) continue;
    STM::I().PopupOk(this, gameObject(), c.title, c.text, "", "");
    // Only an accepted request changes the list; a refusal leaves the rows as they stand.
    if (c.type == MSG_TYPE::FRIEND_ACCEPT && std::string_view(c.answer) == "ok") ROW_RELOAD();
    return;
  }
}

void ScriptPopupFriend::Event(int32_t type, MSG_paser* message) {
  if (!message) return;
  switch (MSG_TYPE(type)) {
    case MSG_TYPE::FRIEND_MY_LIST: return ReadFriends(*message);
    case MSG_TYPE::FRIEND_REQ_LIST: return ReadRequests(*message);
    case MSG_TYPE::FRIEND_SEND:
    case MSG_TYPE::FRIEND_ACCEPT:
    case MSG_TYPE::FRIEND_DENIED:
    // Cleared before the answer is shown, so a later empty message is not mistaken for the end of
    // this action.
    case MSG_TYPE::FRIEND_DELETE: m_actionWaiting = false; return ShowAnswer(type, *message);
    case MSG_TYPE::MAIL_SEND:
      m_actionWaiting = false;
      if (message->NextToken() == "ok")
        STM::I().PopupOk(this, gameObject(), "발송 성공", "메일을 발송했습니다.", "", "");
      else
        STM::I().PopupOk(this, gameObject(), "발송 실패", "메일을 보내지 못했습니다.", "", "");
      return;
    case MSG_TYPE::FRIEND_MSG:
    case MSG_TYPE::FRIEND_MAX_ADD: return;
    default:
      // An action given up after its tries carries no code of the server's: it is said as such at the
      // break. The server may have done it all the same; the reload button shows what it holds.
      if (message->Text.empty() && m_actionWaiting) {
        // An empty message that does not end the wait leaves the flag set, as the answer may still
        // come.
        if (!EndsWaitUnanswered(type)) return;
        m_actionWaiting = false;
        SayUnanswered(this, gameObject());
        m_UI_SATATE = READY_TOUCH;
        return;
      }
      // The failure note is for an empty list; rows already on screen stay without it.
      if (EndsWaitUnanswered(type) && ActiveRows(m_list) == 0) SayLoadFailed(m_list.note);
      STM::I().Default_Event(this, gameObject(), type, *message);
      m_UI_SATATE = READY_TOUCH;
  }
}

}  // namespace sixfold
