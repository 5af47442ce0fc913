/*
 * Imitates phone services by turning each request into a sheet, a toast, a delayed callback or a
 * process on the desktop. Share, Alert, MailComposer and OtherApp fill a PhoneSheet::Content and
 * leave showing and answering to PhoneSheet::Show. OpenLink sorts an address by its scheme and
 * host, and ends in the mail composer, a sheet, a refusal in the log or HandToDesktop. The install
 * referrer sits behind a replaceable plugin pointer and answers through AnswerLater. Static
 * settings such as installedApps and desktopHandOff steer the results and are registered for a
 * fresh start.
 */
#include "device/phone_services.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>

#include "base/fresh_state.h"
#include "base/log.h"
#include "engine/engine.h"
#include "engine/task.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"
#include "widgets/ui_root.h"

extern char** environ;

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(InstallReferrerStandIn::referrer, InstallReferrerStandIn::answer,
                    PhoneServices::installedApps, PhoneServices::desktopHandOff);
  return true;
}();
}  // namespace

namespace {

InstallReferrerStandIn& DefaultReferrer() {
  static Renewed<InstallReferrerStandIn> one;
  return one.Get([] { return std::make_unique<InstallReferrerStandIn>(); });
}
// Null means that Current falls back to DefaultReferrer. The pointer is not owned: whoever sets a
// plugin keeps it alive until another one, or null, is set.
InstallReferrerPlugin* s_referrer = nullptr;
[[maybe_unused]] const bool kFreshs_referrer = (KeepInitialValues(s_referrer), true);

std::string Lower(std::string text) {
  // The cast to unsigned char matters because tolower is undefined for negative values, which the
  // bytes of UTF-8 text can be where char is signed.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// The host of a web address, lower case; empty when there is none.
std::string HostOf(const std::string& url) {
  const size_t start = url.find("://");
  if (start == std::string::npos) return "";
  std::string rest = url.substr(start + 3);
  // The path, query and fragment go first, so that an "@" or ":" in them is not taken for part of
  // the host.
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const size_t at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
  if (const size_t colon = rest.find(':'); colon != std::string::npos) rest = rest.substr(0, colon);
  return Lower(rest);
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The size test comes first because the subtraction would wrap around for a text shorter than
  // the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The desktop's opener, with the address as its one argument: no shell reads it.
void HandToDesktop(const std::string& url) {
  std::string program = "xdg-open", argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns an error number instead of setting errno, so anything but 0 means that no
  // child was started.
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    LogWarning("the desktop could not open the link");
    return;
  }
  // The child has to be waited for or it would stay as a zombie; a detached thread does so without
  // holding up the frame.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
}

// Exists to carry the task that removes the toast.
struct ToastView : Component {
  SIXFOLD_CONTROLLER(PhoneToast)
};

}  // namespace

InstallReferrerPlugin& InstallReferrerPlugin::Current() {
  return s_referrer ? *s_referrer : DefaultReferrer();
}
void InstallReferrerPlugin::SetCurrent(InstallReferrerPlugin* plugin) { s_referrer = plugin; }

void InstallReferrerStandIn::Request(std::function<void(std::string)> done) {
  // Silent drops the callback. Cancel and Fail both answer with an empty text, which a caller
  // cannot tell from an install without a referral.
  if (answer == StandInAnswer::Silent) return;
  // Copied now, so a change to the referrer before the answer runs does not alter it.
  const std::string text = answer == StandInAnswer::Succeed ? referrer : "";
  AnswerLater([done, text] { done(text); });
}

void PhoneServices::Share(const std::string& text) {
  LogInfo("share sheet: {}", text);
  // Neither choice has a handler, so pressing one just closes the sheet.
  PhoneSheet::Show({"ShareSheet",
                    "share-fill",
                    "보낼 앱 선택",
                    {text},
                    {{"ShareCopy", "텍스트 복사", "", theme::ButtonStyle::Secondary, {}},
                     {"ShareDone", "앱으로 공유", "share-fill", theme::ButtonStyle::Primary, {}}},
                    {}});
}

// Keeps the proportions and uses the tighter of the two limits: 1200 x 600 gives min(0.3, 0.5) and
// is shown at 360 x 180, while 100 x 100 grows to 300 x 300. Sides below 1 count as 1 in the
// division, so a zero size causes no division by zero, and Show then leaves the picture out.
void PhoneServices::SharePicture(const std::string& text, std::function<TexturePtr()> picture, Vec2 size) {
  LogInfo("share sheet with a picture: {}", text);
  // Fitted into 360 x 300 units, whatever its own size.
  const float scale = std::min(360.f / std::max(size.x, 1.f), 300.f / std::max(size.y, 1.f));
  PhoneSheet::Content content{"ShareSheet",
                              "share-fill",
                              "보낼 앱 선택",
                              {text},
                              {{"ShareCopy", "텍스트 복사", "", theme::ButtonStyle::Secondary, {}},
                               {"ShareDone", "앱으로 공유", "share-fill", theme::ButtonStyle::Primary, {}}},
                              {}};
  content.picture = std::move(picture);
  content.pictureSize = size * scale;
  PhoneSheet::Show(std::move(content));
}

bool PhoneServices::IsWebAddress(const std::string& url) {
  const std::string lower = Lower(url);
  return (lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0) && !HostOf(url).empty();
}

// The text of a part of a mail link: each "%XX" is the byte it stands for ("+" stays a plus); a "%" without
// two hex digits stays as it is.
std::string PhoneServices::PercentDecoded(std::string_view text) {
  const auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // The length test keeps both digits inside the text, so a trailing "%4" is copied as it
    // stands. In "a%20b" the digits give 2 * 16 + 0 = 32, a space, and the skip of two moves on to
    // "b". Decoded bytes are not read again: "%2541" becomes "%41".
    if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      out += char(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The scheme is compared in lower case, but the parts are cut from the original address so that
// their case survives. Mail and store links must be handled before the web test, which would
// refuse them.
void PhoneServices::OpenLink(const std::string& url) {
  if (Lower(url).rfind("mailto:", 0) == 0) {
    const std::string rest = url.substr(7);
    const size_t q = rest.find('?');
    std::string subject, body;
    if (q != std::string::npos) {
      const std::string part = rest.substr(q + 1);
      size_t pos = 0;
      // Pairs are split before decoding, so a "%26" inside a value does not end it. For
      // "subject=Hi&body=Yo" the first pair ends at 10, the second starts at 11 and ends at the
      // length, 18, and pos becomes 19, which stops the loop. If a key is repeated, its last value
      // wins.
      while (pos <= part.size()) {
        const size_t amp = std::min(part.find('&', pos), part.size());
        const std::string pair = part.substr(pos, amp - pos);
        if (pair.rfind("subject=", 0) == 0) subject = PercentDecoded(pair.substr(8));
        if (pair.rfind("body=", 0) == 0) body = PercentDecoded(pair.substr(5));
        pos = amp + 1;
      }
    }
    return MailComposer(PercentDecoded(rest.substr(0, q)), subject, body);
  }
  // A game's page in the phone's store: the simulated store shows which game it is.
  if (constexpr std::string_view store = "market://details?id="; Lower(url).rfind(store, 0) == 0) {
    const std::string rest = url.substr(store.size());
    PhoneSheet::Show(
        {"StoreSheet",
         "bag-fill",
         "스토어 페이지",
         {rest.substr(0, rest.find('&')), "이 스토어는 시뮬레이션입니다. 아무것도 설치되지 않습니다."},
         {{"StoreClose", "닫기", "", theme::ButtonStyle::Primary, {}}},
         {}});
    return;
  }
  if (!IsWebAddress(url)) {
    LogWarning("a link that is no web address was not opened");
    return;
  }
  const std::string host = HostOf(url);
  // The leading dot keeps a host like "notinvalid" from matching; the bare name needs its own
  // test. With desktopHandOff off, every web address is shown in the sheet instead, and the second
  // line says why.
  if (EndsWith(host, ".invalid") || host == "invalid" || !desktopHandOff) {
    PhoneSheet::Show(
        {"LinkSheet",
         "link-45deg",
         "웹 페이지",
         {url, desktopHandOff ? "이 주소는 게임 안에서만 쓰입니다." : "브라우저가 없어 주소만 보여 줍니다."},
         {{"LinkClose", "닫기", "", theme::ButtonStyle::Primary, {}}},
         {}});
    return;
  }
  LogInfo("link handed to the desktop");
  HandToDesktop(url);
}

bool PhoneServices::OtherApp(const std::string& id, bool launch) {
  const bool installed = installedApps.count(id) > 0;
  // Without launch this is a plain query that shows nothing. An app that is not installed gives
  // false either way.
  if (!launch || !installed) return installed;
  PhoneSheet::Show({"OtherAppSheet",
                    "app-indicator",
                    "다른 앱 열기",
                    {id},
                    {{"OtherAppClose", "확인", "", theme::ButtonStyle::Primary, {}}},
                    {}});
  return true;
}

void PhoneServices::MailComposer(const std::string& to, const std::string& subject, const std::string& body) {
  PhoneSheet::Content mail{"MailComposer",
                           "envelope-fill",
                           "메일 쓰기",
                           {to, subject},
                           {{"MailCancel", "취소", "", theme::ButtonStyle::Secondary, {}},
                            {"MailSend", "메일 보내기", "envelope-fill", theme::ButtonStyle::Primary, {}}},
                           {}};
  // The body goes in as the letter, which Show neither translates nor reads as markup; the address
  // and subject are ordinary lines and pass through Tr.
  mail.letter = body;
  mail.footer = {"메일은 보내지지 않습니다."};
  PhoneSheet::Show(std::move(mail));
}

void PhoneServices::Alert(const std::string& title, const std::string& message,
                          std::vector<std::string> buttons, std::function<void(int)> answer) {
  // An alert needs at least one button, so an empty list gets a default one that answers 0.
  if (buttons.empty()) buttons.push_back("확인");
  std::vector<PhoneSheet::Choice> choices;
  for (size_t i = 0; i < buttons.size(); ++i)
    choices.push_back({"AlertButton" + std::to_string(i), buttons[i], "",
                       i + 1 == buttons.size() ? theme::ButtonStyle::Primary : theme::ButtonStyle::Secondary,
                       [answer, i] {
                         if (answer) answer(int(i));
                       }});
  // No dismissal handler is given, so the back key or a tap beside the card closes the alert
  // without calling answer. Callers must not count on getting an index.
  PhoneSheet::Show({"NativeAlert", "info-circle-fill", title, {message}, choices, {}});
}

void PhoneServices::Toast(const std::string& text) {
  GameObject* root = MakeUiRoot("PhoneToast", 1090);
  root->KeepAcrossScenes();
  auto* view = root->AddComponent<ToastView>();
  GameObject* pill = root->AddChild("Pill");
  Label* label = AddLabel(pill, "Text", text, theme::kSmallSize, theme::kTextOnGround, {600, 72}, 2, 2);
  // The panel is made after the label because it takes its size from it: 32 units more on each
  // side, 18 above and below.
  AddPanel(pill, "Back", "card", {label->size.x + 64, label->size.y + 36}, 1, theme::kOutline);
  pill->SetLocalPosition(0, -420);
  auto* fade = pill->AddComponent<TweenScale>();
  fade->from = {0.8f, 0.8f, 1};
  fade->to = {1, 1, 1};
  fade->duration = 0.18f;
  fade->ease = Ease::BackOut;
  // Sets the starting scale at once, so the pill is not seen at full size before the tween's first
  // step.
  fade->Sample(0);
  fade->PlayForward();
  // Real seconds are waited for, and the weak handle covers a toast destroyed in the meantime.
  view->StartTask([](Weak<GameObject> self) -> Task {
    co_await WaitRealSeconds{2.5};
    if (GameObject* o = self.Get()) o->Destroy();
  }(Weak<GameObject>(root)));
}

}  // namespace sixfold
