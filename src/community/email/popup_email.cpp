/*
 * Runs the e-mail subscription as a chain of tasks. Start asks the server for the confirmed and
 * the pending address and turns the player away if either exists. Click_Ok checks the typed
 * address and Write_Email stores it as pending; the box it then opens returns the address through
 * CallBack, which starts Call_MailAdmin. Both sending tasks hold m_sending, which Click_Ok
 * consults before starting another. Each step awaits its own reply, so Event handles just what is
 * addressed to the popup itself.
 */
#include "community/email/popup_email.h"

#include <fmt/format.h>

#include <regex>

#include "base/log.h"
#include "net/client/net_st.h"
#include "platform/device.h"
#include "platform/g.h"
#include "ui/hub/stm.h"
#include "ui/popups/popup_loading.h"
#include "ui/popups/wait_failed.h"
#include "widgets/controls.h"

namespace sixfold {

namespace {

using QueueObj = Net_ST::QueueObj;

// Tests for both a clean result and a present message, so a caller may dereference m_msg_receive
// once this returns true.
bool Answered(const QueueObj& result) {
  return result.IsError == QueueObj::ERR_TYPE::NONE && result.m_msg_receive != nullptr;
}

// A failed step: logged with its request and shown as the server's error, or, when the server gave no code,
// said as a server that could not be reached.
void Failed(ScriptPopupEmail& popup, GameObject* parent, const char* step, QueueObj& result) {
  LogWarning("네트워크 에러 {}: {} [{}]", step, result.m_netType, result.m_msg_send);
  if (EndedUnanswered(result)) return SayUnanswered(&popup, parent);
  // Default_Event takes a message by reference; this empty one serves when the error arrived
  // without any.
  MSG_paser empty("");
  STM::I().Default_Event(&popup, parent, result.m_netType,
                         result.m_msg_receive ? *result.m_msg_receive : empty);
}

// Takes a pointer to the wanted member, so one null check covers all the settings read here;
// without settings the result is an empty string.
std::string Setting(std::string BuildSettings::* field) {
  const BuildSettings* settings = G::BuildSettings();
  return settings ? settings->*field : std::string();
}

// Works byte by byte: a space becomes %20 and a two-byte UTF-8 letter becomes two escapes. The
// unsigned type matters, since isalnum is undefined for negative char values.
std::string PercentEncoded(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
      out += char(c);
    else
      out += fmt::format("%{:02X}", c);
  }
  return out;
}

// Each input character is looked at once, so the ampersand of an escape just written is not
// escaped again.
std::string HtmlEscaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

bool ScriptPopupEmail::IsAddress(const std::string& typed) {
  static const std::regex kPattern(R"(^([\w\.\-]+)@([\w\-]+)((\.(\w){2,3})+)$)");
  return std::regex_match(Net_ST::CPC(typed), kPattern);
}

// The account is type and id joined by an underscore, but only when both are stored; with one
// missing, LOGIN_UID is used instead. The address enters the link just as its hash.
std::string ScriptPopupEmail::VerificationLink(const std::string& address) {
  const std::string socialType = Net_ST::LOADTEXT("SOCIAL_TYPE", "");
  const std::string socialId = Net_ST::LOADTEXT("SOCIAL_ID", "");
  const std::string id = !socialType.empty() && !socialId.empty() ? socialType + "_" + socialId
                                                                  : Net_ST::LOADTEXT("LOGIN_UID", "");
  return Setting(&BuildSettings::LinkUrl_EMAIL_VERIFY_HOST) +
         "/gate_marvendale/graph/regist.aspx?type=mail&uId=" + PercentEncoded(id) +
         "&hash=" + std::to_string(Net_ST::GetHash(address)) + "&lang=" + PercentEncoded(Net_ST::I().m_LANG) +
         "&title=MARVENDALE";
}

std::string ScriptPopupEmail::MailBody(const std::string& link) {
  return "<div style=\"text-align:center\">Zintaro<br><h2>이메일 구독 신청 안내</h2><img src=\"" +
         HtmlEscaped(Setting(&BuildSettings::LinkUrl_EMAIL_LOGO)) +
         "\" width=\"180\" height=\"180\"><p>아래 버튼을 눌러 이메일 인증을 완료해 주세요.</p><a href=\"" +
         HtmlEscaped(link) + "\"><button>E-mail Authentication</button></a></div>";
}

// Korean gets the configured address as it is; other languages get "_en" before the file
// extension. So docs/consent.html becomes docs/consent_en.html. In site.net/consent the last dot
// stands before the last slash and is no extension, so the suffix goes to the end:
// site.net/consent_en.
std::string ScriptPopupEmail::ConsentAddress() {
  const std::string address = Setting(&BuildSettings::LinkUrl_MARKETING_CONSENT);
  if (Net_ST::I().m_LANG == "ko") return address;
  const size_t dot = address.rfind('.');
  const size_t slash = address.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return address + "_en";
  return address.substr(0, dot) + "_en" + address.substr(dot);
}

void ScriptPopupEmail::Awake() {
  PopupController::Awake();
  Build();
}

void ScriptPopupEmail::Start() { StartTask(Call_Email()); }

void ScriptPopupEmail::Update() {
  // Runs each frame, so the send button follows the consent box both ways: ticking shows it and
  // unticking hides it again.
  if (m_buttonOk && m_toggle_apply) m_buttonOk->SetActive(m_toggle_apply->value);
  PopupController::Update();
}

void ScriptPopupEmail::Event(int32_t type, MSG_paser* message) {
  if (message) STM::I().Default_Event(this, gameObject(), type, *message);
}

bool ScriptPopupEmail::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

// The key is an action, optionally followed by a bar and a value. Without a bar, find returns npos
// and substr(0, npos) keeps the whole key as the action. The mail step needs the value, so it also
// requires the bar.
void ScriptPopupEmail::CallBack(const std::string& key) {
  LogInfo("CallBack: {}", key);
  const size_t bar = key.find('|');
  const std::string action = key.substr(0, bar);
  if (action == "ok_창닫기") {
    m_UI_SATATE = READY_TOUCH;
    Close();
  } else if (action == "ok_이메일_발송_시작" && bar != std::string::npos) {
    StartTask(Call_MailAdmin(key.substr(bar + 1)));
  }
}

void ScriptPopupEmail::Click_Ok() {
  const std::string typed = m_textbox_email_id ? m_textbox_email_id->value : std::string();
  if (!IsAddress(typed)) {
    STM::I().PopupOk(this, gameObject(), "이메일 오류", "존재하지않는 이메일 입니다.", "", "");
    return;
  }
  // One address at a time: a second tap while one is on its way sends nothing and opens nothing.
  if (!m_sending.Busy()) StartTask(Write_Email(Net_ST::CPC(typed)));
}

void ScriptPopupEmail::CALL_PRIVACY() { Device::OpenURL(ConsentAddress()); }

// The two values come back as tokens in the order they are asked for. The shared sender lives in
// the task's frame and so stays valid while the reply is awaited, though the request gets a bare
// pointer.
Task ScriptPopupEmail::Call_Email() {
  Net_ST& net = Net_ST::I();
  if (!net.IsConnect()) co_return;
  auto sender = std::make_shared<ScriptNet>();
  net.Call_PrivateValGet(sender.get(), "e_mail|pre_e_mail");
  auto result = std::make_shared<QueueObj>();
  co_await net.Receive_Task(sender.get(), result);
  if (!Answered(*result)) {
    Failed(*this, gameObject(), "Call_Email", *result);
    co_return;
  }
  MSG_paser& reply = *result->m_msg_receive;
  const std::string confirmed = reply.NextToken();
  const std::string pending = reply.NextToken();
  // A confirmed address takes precedence over a pending one. Either box returns "ok_창닫기", which
  // closes this popup; with both values empty the form stays open for typing.
  if (!confirmed.empty())
    STM::I().PopupOk(this, gameObject(), "이메일 등록 불가", "이미 이메일 구독중입니다.", "CallBack",
                     "ok_창닫기");
  else if (!pending.empty())
    STM::I().PopupOk(this, gameObject(), "이메일 등록 불가",
                     "이메일 인증 대기중입니다.\r\n이메일 수신함을 확인해주세요", "CallBack", "ok_창닫기");
}

// The address is taken by value because the task goes on after Click_Ok has returned; a reference
// to its temporary would dangle. The hold is a local of the task and lasts through its awaits.
Task ScriptPopupEmail::Write_Email(std::string address) {
  const InFlight::Hold sending = m_sending.Take();
  Net_ST& net = Net_ST::I();
  if (!net.IsConnect()) co_return;
  auto sender = std::make_shared<ScriptNet>();
  net.Call_PrivateValSet(sender.get(), "pre_e_mail", address);
  auto result = std::make_shared<QueueObj>();
  // The address may wait behind a broken link: its own outcome is awaited under a cover, so that the mail
  // that follows is never sent for an address the server has not kept.
  {
    const std::function<void()> closeCover = PopupLoading(gameObject());
    // LastQueued has to mean the request made just above, so no other request may be queued
    // between that call and this line.
    co_await net.Receive_Outcome(net.LastQueued(), result);
    closeCover();
  }
  if (!Answered(*result)) {
    Failed(*this, gameObject(), "Write_Email", *result);
    co_return;
  }
  MSG_paser& reply = *result->m_msg_receive;
  if (reply.NextToken() != "ok") {
    LogError("Write_Email: {}", reply.Text);
    co_return;
  }
  // The mail is not sent yet: the address travels in the key and comes back to CallBack when the
  // player confirms.
  STM::I().PopupOk(this, gameObject(), "이메일 등록", "등록용 메일을 발송합니다.", "CallBack",
                   "ok_이메일_발송_시작|" + address);
}

// A mail that did not go out leaves no pending address behind, so that the player may try again.
Task ScriptPopupEmail::Call_MailAdmin(std::string address) {
  const InFlight::Hold sending = m_sending.Take();
  Net_ST& net = Net_ST::I();
  auto sender = std::make_shared<ScriptNet>();
  net.Call_MailAdmin(sender.get(), "[마르벤데일] - 이메일 인증", MailBody(VerificationLink(address)),
                     address);
  auto result = std::make_shared<QueueObj>();
  co_await net.Receive_Task(sender.get(), result);
  // The boxes below hang on the parent because this popup closes at the end of the task; on its
  // own object they would go with it.
  GameObject* parent = gameObject()->parent();
  if (Answered(*result) && result->m_msg_receive->NextToken() == "ok") {
    net.Call_LogAdd(this, "이메일 수집 동의", 1);
  } else {
    // Two failures meet here: no usable answer, which Failed reports, and an answer other than
    // "ok", which gets its own text. Both clear the pending value, which Call_Email would
    // otherwise find at the next opening and use to turn the player away.
    if (!Answered(*result))
      Failed(*this, parent, "Write_Email", *result);
    else
      STM::I().PopupOk(nullptr, parent, "이메일 등록", "인증 메일을 보내지 못했습니다.", "", "");
    net.Call_PrivateValSet(nullptr, "pre_e_mail", "");
  }
  m_UI_SATATE = READY_TOUCH;
  Close();
}

}  // namespace sixfold
