/*
 * Runs the options popup: Awake builds the widgets and paints them from STD, and each switch
 * button writes its option back to STD and repaints. Linking a Facebook account is a coroutine
 * that signs in, reads the profile id, sends the link and waits for the server's outcome. Its
 * failures and the player's choice to switch accounts meet in CallBack, which the coroutine calls
 * directly and popups reach by name through OnMessage. Switching wipes the old account before the
 * new social id is stored and the first scene is loaded.
 */
#include "ui/options/popup_option.h"

#include <sys/utsname.h>

#include <fmt/format.h>

#include "base/fresh_state.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "net/client/net_st.h"
#include "platform/build_settings.h"
#include "platform/device.h"
#include "platform/g.h"
#include "ui/hub/stm.h"
#include "ui/options/forget_account.h"
#include "ui/options/stored_options.h"
#include "ui/popups/popup_language.h"
#include "ui/popups/popup_loading.h"
#include "ui/popups/popup_tutorial.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(FacebookLink::isSignedIn, FacebookLink::signIn, FacebookLink::profileId);
  return true;
}();
}  // namespace

namespace {

using QueueObj = Net_ST::QueueObj;

// The fixed pieces of a support mail, in the order SupportMailLink joins them after the subject.
// The account id follows userId, the device model and system follow userInfo, and payment goes in
// on Android only.
struct Mail {
  const char* subject;
  const char* userId;
  const char* userInfo;
  const char* payment;
  const char* requests;
};

constexpr Mail kEnglish = {
    "Bug report / Other inquiry", "________\n\n※ Contents in only English writing\n\nUser ID : ",
    "\n\nUser info: Nickname  / country \n\nDevice Model : ",
    "Payment issue: Attach a google wallet receipt number.\n\n", "Requests : \n\n________"};
constexpr Mail kKorean = {"버그 리포트 / 기타 문의사항", "________\n\n유저 ID : ",
                          "\n\n유저 정보: 유저 닉네임 / 이용 국가\n\nDevice Model : ",
                          "결제 문제: 구글 결제 영수증 번호를 적어주세요.\n\n", "요청 사항: \n\n________"};

// The operating system's name and version.
std::string OperatingSystem() {
  utsname name{};
  if (uname(&name) != 0) return "unknown";
  return std::string(name.sysname) + " " + name.release;
}

// Prefers the stored login id. Without one it joins the social type and id, as in "facebook -
// 123", and with nothing stored at all it answers just " - ".
std::string UserId() {
  const std::string login = Net_ST::LOADTEXT("LOGIN_UID", "");
  if (!login.empty()) return login;
  return Net_ST::LOADTEXT("SOCIAL_TYPE", "") + " - " + Net_ST::LOADTEXT("SOCIAL_ID", "");
}

}  // namespace

// The row indexes the table unchecked, so it must be 0, 1 or 2. Row 2 switched off gives
// "bell-slash-fill" on "button_plain".
std::pair<std::string, std::string> ScriptPopupOption::RowLook(int row, bool on) {
  static const char* const kIcons[3][2] = {{"volume-mute-fill", "music-note-beamed"},
                                           {"volume-mute-fill", "volume-up-fill"},
                                           {"bell-slash-fill", "bell-fill"}};
  return {kIcons[row][on ? 1 : 0], on ? "button_green" : "button_plain"};
}

std::string ScriptPopupOption::VersionText() {
  const BuildSettings* build = G::BuildSettings();
  if (!build) return "v";
  const bool iphone = DeviceFacts::platform == Platform::IPhone;
  return "v" + (iphone ? build->IosAppVersion : build->AndroidAppVersion) + " (" +
         std::to_string(iphone ? build->ApkVersion_APPLE : build->ApkVersion_GOOGLE) + ")";
}

// Works byte by byte, so one UTF-8 character may become several escapes: a space gives "%20" and
// "별" gives "%EB%B3%84".
std::string ScriptPopupOption::EscapeURL(std::string_view text) {
  std::string out;
  // The byte must be unsigned: where char is signed, a byte from 0x80 up would be negative and
  // would not format as two hex digits.
  for (const unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~')
      out += char(c);
    else
      out += fmt::format("%{:02X}", c);
  }
  return out;
}

std::string ScriptPopupOption::SupportMailLink(const std::string& address) {
  const Mail& mail = DeviceFacts::systemLanguage == "ko" ? kKorean : kEnglish;
  std::string body = std::string(mail.userId) + UserId() + mail.userInfo + DeviceFacts::deviceModel +
                     "\n\nDevice OS : " + OperatingSystem() + "\n\n";
  if (DeviceFacts::platform == Platform::Android) body += mail.payment;
  body += mail.requests;
  // Escaping keeps a line break, "&" or "?" in the texts from breaking the link apart. The address
  // goes in as it is, since EscapeURL would also turn its "@" into "%40".
  return "mailto:" + address + "?subject=" + EscapeURL(mail.subject) + "&body=" + EscapeURL(body);
}

void ScriptPopupOption::Awake() {
  PopupController::Awake();
  m_PopupTutorial = ScriptPopupTutorial::kTemplate;
  m_PopupLanguage = ScriptPopupLanguage::kTemplate;
  // Build sets the widget pointers, so the version text and ResetState have to come after it.
  Build();
  if (m_appVersionText) m_appVersionText->SetText(VersionText());
  if (const BuildSettings* build = G::BuildSettings()) {
    m_support_mail = build->LinkUrl_SUPPORT_MAIL;
    // SupportMailLink puts its own "mailto:" in front, so the seven characters of a configured one
    // are cut off here. rfind with position 0 matches at the start of the text only.
    if (m_support_mail.rfind("mailto:", 0) == 0) m_support_mail = m_support_mail.substr(7);
  }
  ResetState();
}

// Repaints the three rows from STD, which holds the truth; the widgets keep no state of their own.
// The arrays share one order, the row order of RowLook, and a widget that was not built is
// skipped.
void ScriptPopupOption::ResetState() {
  const STD& options = STD::I();
  const bool on[3] = {options.OPTION_BGM(), options.OPTION_FX(), options.OPTION_NOTI()};
  Sprite* icons[3] = {m_sprite_BGM, m_sprite_SFX, m_sprite_NOTI};
  Sprite* backs[3] = {m_sprite_BGM_back, m_sprite_SFX_back, m_sprite_NOTI_back};
  GameObject* groups[3] = {m_group_BGM, m_group_SFX, m_group_NOTI};
  for (int row = 0; row < 3; ++row) {
    const auto [icon, back] = RowLook(row, on[row]);
    if (icons[row]) {
      icons[row]->SetSpriteName(icon);
      icons[row]->color = on[row] ? Color::White() : Color::Hex(0x7A6FA8);
    }
    if (backs[row]) backs[row]->SetSpriteName(back);
    if (groups[row])
      if (GameObject* state = groups[row]->FindDeep("State"))
        if (auto* label = state->GetComponent<Label>()) label->SetText(on[row] ? "켜짐" : "꺼짐");
  }
}

void ScriptPopupOption::Button_BGM() {
  STD::I().SetOPTION_BGM(!STD::I().OPTION_BGM());
  ResetState();
}

void ScriptPopupOption::Button_FX() {
  STD::I().SetOPTION_FX(!STD::I().OPTION_FX());
  ResetState();
}

void ScriptPopupOption::Button_NOTI() {
  // This setter does more than store the flag: it also cancels or plans the weekly reminders and
  // announces the change.
  STD::I().SetOPTION_NOTI(!STD::I().OPTION_NOTI());
  ResetState();
}

// Places the popup as a child of this one, its panel 10 above this panel's depth. Answers null
// when the template cannot be built.
GameObject* ScriptPopupOption::Make_Popup(const std::string& templatePath) {
  return STM::I().PlacePopup(templatePath, gameObject(), {0, 0, -1}, 10, nullptr);
}

void ScriptPopupOption::Button_Language() {
  if (Ready()) Make_Popup(m_PopupLanguage);
}

void ScriptPopupOption::Button_Tutorial() {
  if (Ready()) Make_Popup(m_PopupTutorial);
}

void ScriptPopupOption::Button_Support() { Device::OpenURL(SupportMailLink(m_support_mail)); }

// One link at a time: a second tap while one is on its way sends nothing and opens nothing.
void ScriptPopupOption::Button_Social() {
  if (Ready() && !m_linking.Busy()) StartTask(Check_Social());
}

Task ScriptPopupOption::Check_Social() {
  // The hold lives in the coroutine's frame, so it lasts through the waits and goes with whichever
  // co_return ends the link.
  const InFlight::Hold linking = m_linking.Take();
  const std::string type = "facebook";
  const auto signedIn = [] { return FacebookLink::isSignedIn && FacebookLink::isSignedIn(); };
  if (!signedIn()) {
    const bool phone =
        DeviceFacts::platform == Platform::Android || DeviceFacts::platform == Platform::IPhone;
    // Elsewhere no sign-in is tried, and the second check of signedIn below ends the link without
    // a popup.
    if (phone) {
      struct Answer {
        bool done = false, success = false, gameCenterFail = false;
      };
      // Shared with the callback, which may run many frames later and so cannot point at a local.
      // Without a sign-in service the answer is marked done with success still false, which takes
      // the failure path instead of waiting forever.
      auto answer = std::make_shared<Answer>();
      if (FacebookLink::signIn)
        FacebookLink::signIn(
            [answer](bool success, bool gameCenterFail) { *answer = {true, success, gameCenterFail}; });
      else
        answer->done = true;
      while (!answer->done) co_await WaitFrame{};
      LogInfo("Facebook 로그인: {}", answer->success);
      if (!answer->success)
        CallBack(answer->gameCenterFail ? "ok_소셜_연동실패_GameCenter" : "ok_소셜_연동실패");
    }
    // A failed sign-in has shown its own popup.
    if (!signedIn()) co_return;
  }
  // The optional tells "not answered yet" from "answered with an empty id". The first keeps the
  // loop waiting, the second ends in the failure popup.
  auto id = std::make_shared<std::optional<std::string>>();
  if (FacebookLink::profileId)
    FacebookLink::profileId([id](std::string value) { *id = std::move(value); });
  else
    *id = "";
  while (!id->has_value()) co_await WaitFrame{};
  const std::string socialId = **id;
  if (DeviceFacts::IsTestBuild()) STM::I().ShowToast("페북아이디 : " + socialId);
  if (socialId.empty()) {
    CallBack("ok_소셜_연동실패");
    co_return;
  }
  Net_ST& net = Net_ST::I();
  auto sender = std::make_shared<ScriptNet>();
  net.Call_SocialLink(sender.get(), type, socialId, false);
  // Taken right after the call and before any co_await, while the last queued request is still
  // this one. Both the log and the wait for the outcome depend on it.
  const auto record = net.LastQueued();
  const std::string sent = record ? record->m_msg_send : "";
  auto result = std::make_shared<QueueObj>();
  // The link may wait behind a broken link: its own outcome is awaited under a cover, so that what the
  // server did is what the player is told, and a failure after its tries says so.
  {
    const std::function<void()> closeCover = PopupLoading(gameObject());
    co_await net.Receive_Outcome(record, result);
    closeCover();
  }
  if (result->IsDone() && result->IsError == QueueObj::ERR_TYPE::NONE) {
    // The reply's first token decides: with anything but "ok" the social account is not stored and
    // the player is told that the link failed.
    if (result->m_msg_receive->NextToken() == "ok") {
      Net_ST::SAVETEXT("SOCIAL_TYPE", type);
      Net_ST::SAVETEXT("SOCIAL_ID", socialId);
      STM::I().PopupOk(this, gameObject(), "연결 성공", "소셜 계정이 등록되었습니다.", "", "");
    } else {
      CallBack("ok_소셜_연동실패");
    }
    co_return;
  }
  if (result->m_netType == int32_t(MSG_TYPE::SERVER_MSG_ALREADY_USE_VAL)) {
    // The key carries what the switch needs, as in "ok_소셜로_재그인|facebook|123". It comes back
    // through OnMessage once the player agrees; cancelling carries no method and no key.
    STM::I().PopupYesNo(this, gameObject(), "사용중인 소셜아이디",
                        "연결된 계정을 불러올까요?\n주의:현재 진행중인 게임은 소실됩니다.", "CallBack",
                        "ok_소셜로_재그인|" + type + "|" + socialId, "", "");
    co_return;
  }
  LogError("네트워크 에러 Check_Social: {}[{}]", result->m_netType, sent);
  // A link given up after its tries, or never sent, has no code to explain: the failure is said as such.
  const bool unanswered = result->m_netType == int32_t(MSG_TYPE::CONNECT_BREAK) ||
                          result->m_netType == int32_t(MSG_TYPE::SOCKET_TIMEOUT) || !result->m_msg_receive;
  // Default_Event takes the reply by reference, so a missing reply must go the other way before
  // the pointer is followed.
  if (unanswered)
    CallBack("ok_소셜_연동실패");
  else
    STM::I().Default_Event(this, gameObject(), result->m_netType, *result->m_msg_receive);
}

// Popups answer by method name and key. Only "CallBack" is taken here; false tells the caller that
// the message was not handled.
bool ScriptPopupOption::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

void ScriptPopupOption::CallBack(const std::string& key) {
  LogInfo("CallBack: {}", key);
  // The action is the key up to its first bar. Without a bar find gives npos, and substr then
  // takes the whole key. A key that matches no action is only logged.
  const std::string action = key.substr(0, key.find('|'));
  if (action == "ok_소셜_연동실패") {
    STM::I().PopupOk(this, gameObject(), "연결 실패", "소셜 연동에 실패했습니다.", "", "");
  } else if (action == "ok_소셜_연동실패_GameCenter") {
    STM::I().PopupOk(this, gameObject(), "연결 실패", "Game Center 로그인을 해주세요.", "", "");
  } else if (action == "ok_소셜로_재그인") {
    const auto parts = Split(key, '|');
    // Nothing of this account may pass into the one that is entered next.
    ForgetDeviceAccount();
    Net_ST::I().Call_Logout(this);
    // Stored after the wipe, so that the wipe cannot take the new values with it. A key with fewer
    // than three parts, or with an empty one, stores nothing, yet the scene is still loaded.
    if (parts.size() >= 3 && !parts[1].empty() && !parts[2].empty()) {
      Net_ST::SAVETEXT("SOCIAL_TYPE", parts[1]);
      Net_ST::SAVETEXT("SOCIAL_ID", parts[2]);
    }
    Engine::Get().LoadScene("CiScene");
  }
}

}  // namespace sixfold
