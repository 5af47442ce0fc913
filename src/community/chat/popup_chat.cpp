/*
 * Runs the chat popup and the one-line chat widget on top of the server's messages. The popup's
 * Start registers it and asks for the history; answers and pushed lines then arrive in Event,
 * which reads their tokens strictly in order and hands lines to Add_Row. Rows are the keys of two
 * maps, one for reporting a line and one for its age, so list and maps have to change together.
 * New rows are not finished at once: m_tableRepaint makes the next Updates lay them out and write
 * their ages.
 */
#include "community/chat/popup_chat.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/device.h"
#include "net/client/net_st.h"
#include "ui/hub/popup_base.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "ui/popups/wait_failed.h"
#include "widgets/controls.h"
#include "widgets/label.h"

namespace sixfold {

namespace {

// Null for a missing row, child or label, so callers test the result before writing.
Label* LabelOf(GameObject* row, std::string_view name) {
  GameObject* o = row ? row->FindDeep(name) : nullptr;
  return o ? o->GetComponent<Label>() : nullptr;
}

// A player's text on a label that reads colour tags: a zero-width space after each "[" keeps it a bracket.
std::string EscapeMarkup(std::string_view text) { return ReplaceAll(std::string(text), "[", "[\u200B"); }

}  // namespace

// Whole units, rounded down: 125 minutes give "2" hours, 1500 give "1" day. A time ahead of this
// device's clock counts as 0 minutes. The unit is untranslated; Retime_Row translates it.
std::pair<std::string, std::string> ScriptPopupChat::AgeText(double minutes) {
  const int64_t m = std::max<int64_t>(0, int64_t(minutes));
  if (m >= 1440) return {std::to_string(m / 1440), "일 지남"};
  if (m >= 60) return {std::to_string(m / 60), "시간 지남"};
  return {std::to_string(m), "분 지남"};
}

void ScriptPopupChat::Awake() {
  PopupController::Awake();
  Build();
}

void ScriptPopupChat::Start() {
  Net_ST& net = Net_ST::I();
  net.Regist_AlertForm_CHAT(this);
  net.Chat_History(this);
  RelayoutList(m_list, true);
  if (m_list.note)
    m_list.note->SetText(
        STM::I().Trans(net.IsConnect() ? "대화를 불러오는 중..." : "인터넷에 연결되어 있지 않아요"));
}

// Takes back the registration made in Start, which handed over a bare pointer to this popup.
void ScriptPopupChat::OnDestroy() { Net_ST::I().Regist_AlertForm_CHAT(nullptr); }

void ScriptPopupChat::Update() {
  // Add_Row sets the count to 2: the first Update only lays the list out, the second writes the
  // ages and lays it out again. Ages are rewritten at that moment, not as time passes.
  if (m_tableRepaint > 0) {
    if (--m_tableRepaint == 0)
      for (const auto& [row, time] : m_dic_Items_time) Retime_Row(row);
    RelayoutList(m_list, true);
  }
  PopupController::Update();
}

// The text goes as typed, an empty one too: the request quotes it, so "|" and backticks stay text.
void ScriptPopupChat::SendMsg() {
  if (!m_input) return;
  Net_ST::I().Chat_send(this, m_input->value);
  // Kept until a CHAT_SEND answer comes; Event's default branch uses it to tell a line given up
  // from other failures. No row is added here, as the player's own line comes back as CHAT_MSG.
  m_unanswered = m_input->value;
  m_input->SetValue("");
}

void ScriptPopupChat::SendBlock(GameObject* row) {
  const auto it = m_dic_Items.find(row);
  if (it == m_dic_Items.end()) return;
  // Splits at the first bar only, so "nick|a|b" gives the nickname "nick" and the text "a|b".
  const size_t bar = it->second.find('|');
  m_block_nick = it->second.substr(0, bar);
  m_block_text = bar == std::string::npos ? "" : it->second.substr(bar + 1);
  STM& hub = STM::I();
  // The answer comes later through OnMessage, so nickname and text wait in members. The method
  // name and key must match the strings tested in OnMessage and CallBack.
  STM::I().PopupYesNo(this, gameObject(), "신고하기",
                      "[ " + m_block_nick + " ] " + hub.Trans("유저를\r\n신고 하시겠습니까?"), "CallBack",
                      "ok_이놈신고", "", "");
}

bool ScriptPopupChat::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

void ScriptPopupChat::CallBack(const std::string& key) {
  LogInfo("CallBack: {}", key);
  if (key == "ok_이놈신고") Net_ST::I().Chat_block(this, m_block_nick, m_block_text);
}

// Stored times are local, as Add_Row converts them, so they compare directly with Now().
void ScriptPopupChat::Retime_Row(GameObject* row) {
  const auto it = m_dic_Items_time.find(row);
  if (it == m_dic_Items_time.end()) return;
  const auto [number, unit] = AgeText(DateTime::Now().SecondsSince(it->second) / 60.0);
  if (Label* l = LabelOf(row, "Label_시간")) l->SetText(number);
  if (Label* l = LabelOf(row, "Label_지남")) l->SetText(STM::I().Trans(unit));
}

void ScriptPopupChat::ReadHistory(MSG_paser& reply) {
  // The maps are keyed by row pointers and have to be emptied along with the rows.
  ClearList(m_list);
  m_dic_Items.clear();
  m_dic_Items_time.clear();
  while (!reply.AtEnd()) {
    const std::string nick = reply.NextToken();
    if (nick.empty()) break;
    const std::string text = reply.NextToken();
    const std::string time = reply.NextToken();
    // Fields are read by position, three to a line, so a bad time ends the reading: earlier rows
    // stay, the rest is dropped.
    if (!DateTime::ParseCompact(time)) {
      LogError("ScriptPopupChat.파싱 에러: time {}", time);
      break;
    }
    Add_Row(nick, text, &time);
  }
  if (m_list.note) m_list.note->SetText(STM::I().Trans("아직 대화가 없어요. 첫 인사를 건네 보세요!"));
  // An empty history adds no row, so this still asks for one repaint; a count of 2 set by Add_Row
  // is kept.
  m_tableRepaint = std::max(m_tableRepaint, 1);
}

void ScriptPopupChat::Event(int32_t type, MSG_paser* message) {
  if (!message) return;
  STM& hub = STM::I();
  switch (MSG_TYPE(type)) {
    case MSG_TYPE::CHAT_HISTORY:
      if (message->NextToken() != "history") return LogError("ScriptPopupChat Event history : 에러");
      ReadHistory(*message);
      m_UI_SATATE = READY_TOUCH;
      return;
    case MSG_TYPE::CHAT_SEND: {
      // Cleared before the tokens are checked, so even a refusal or a malformed answer ends the
      // wait.
      m_unanswered.reset();
      if (message->NextToken() != "send") return LogError("ScriptPopupChat Event send : 에러");
      const std::string answer = message->NextToken();
      // The lock's minutes follow as the next token: "block" then "30" gives the title "채팅잠금
      // [30]분". Answers other than these two show nothing.
      if (answer == "block")
        hub.PopupOk(this, gameObject(),
                    ReplaceAll(hub.Trans("채팅잠금 [{0}]분"), "{0}", message->NextToken()),
                    "CS팀에 신고가 접수되어\r\n고객님의 채팅기록을 확인중입니다.", "", "");
      else if (answer == "nonick")
        hub.PopupOk(this, gameObject(), "채팅", "닉네임을 정한 뒤에 채팅할 수 있습니다.", "", "");
      return;
    }
    case MSG_TYPE::CHAT_BLOCK: {
      if (message->NextToken() != "block") return LogError("ScriptPopupChat Event block : 에러");
      static const std::map<std::string, std::pair<const char*, const char*>> kAnswers = {
          {"ok", {"접수완료", "CS팀에 신고접수 되었습니다.\r\n감사합니다."}},
          {"me", {"접수실패", "본인을 신고 하실 수 없습니다."}},
          {"cooltime", {"접수실패", "이전 신고가 처리중입니다.\r\n잠시뒤 재시도 해주세요"}},
          {"already", {"접수실패", "이미 신고된 유저입니다."}},
          {"fail", {"접수실패", "신고접수를 실패 했습니다.\r\n잠시뒤 재시도 해주세요"}}};
      const auto it = kAnswers.find(message->NextToken());
      // An answer outside the table is passed over without a popup.
      if (it != kAnswers.end()) hub.PopupOk(this, gameObject(), it->second.first, it->second.second, "", "");
      return;
    }
    case MSG_TYPE::CHAT_MSG: {
      const std::string nick = message->NextToken();
      const std::string text = message->NextToken();
      // A pushed line has no time of its own; the null makes Add_Row use the present. Unlike in
      // the history, an empty text is dropped.
      if (!nick.empty() && !text.empty()) Add_Row(nick, text, nullptr);
      return;
    }
    default:
      // A line given up after its tries carries no code of the server's: it is said as such at the break.
      // The server may have taken it all the same, so it is not offered again.
      if (message->Text.empty() && m_unanswered) {
        // Other types leave m_unanswered set, so the break that does end the wait can still report
        // it.
        if (!EndsWaitUnanswered(type)) return;
        m_unanswered.reset();
        SayUnanswered(this, gameObject());
        m_UI_SATATE = READY_TOUCH;
        return;
      }
      // The note speaks of a failed load only while no row is shown; lines already there stay as
      // they are.
      if (EndsWaitUnanswered(type) && ActiveRows(m_list) == 0) SayLoadFailed(m_list.note);
      hub.Default_Event(this, gameObject(), type, *message);
      m_UI_SATATE = READY_TOUCH;
  }
}

// --- the chat line

void WidgetChat::Start() {
  Net_ST::I().Regist_AlertWidget_CHAT(this);
  // Blank until the first pushed line, since the widget asks for no history.
  if (m_chat_text) m_chat_text->SetText("");
}

void WidgetChat::OnDestroy() { Net_ST::I().Regist_AlertWidget_CHAT(nullptr); }

void WidgetChat::Event(int32_t type, MSG_paser* message) {
  if (type != int32_t(MSG_TYPE::CHAT_MSG) || !message || !m_chat_text) return;
  const std::string nick = message->NextToken();
  const std::string text = message->NextToken();
  // An incomplete message leaves the previous line standing.
  if (nick.empty() || text.empty()) return;
  // The nickname in green; both are players' texts, so their own brackets are not read as colours.
  m_chat_text->SetText("[67C025]" + EscapeMarkup(nick) + " : [-]" + EscapeMarkup(text));
}

GameObject* WidgetChat::Make_Popup(const std::string& templatePath, bool forced) {
  if (!m_PopupParent) {
    LogError("WidgetChat - Make_Popup 오류: m_PopupParent 값이 없음");
    return nullptr;
  }
  // Unless forced, a popup already standing under the parent blocks a new one, so touching the
  // line again does not stack a second chat. A test build names the standing ones in toasts.
  if (const auto standing = StandingPopups(m_PopupParent); !forced && !standing.empty()) {
    if (DeviceFacts::IsTestBuild())
      for (size_t i = 0; i < standing.size(); ++i)
        STM::I().ShowToast(std::to_string(i) + " : " + standing[i]->name());
    return nullptr;
  }
  return STM::I().PlacePopup(templatePath, m_PopupParent, {0, 0, -1}, 10, nullptr);
}

}  // namespace sixfold
