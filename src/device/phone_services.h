// The phone's smaller services as stand-ins: the install referrer, the share sheet, links (a page of the
// game's own stand-in host in a sheet, any other web address handed to the desktop), other apps, the mail
// composer, the native alert and toasts. Each says on screen that it is simulated.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "device/phone_sheet.h"

namespace sixfold {

class InstallReferrerPlugin {
 public:
  virtual ~InstallReferrerPlugin() = default;
  // Answers once, later: the referrer text, empty when the app was not installed through a referral.
  virtual void Request(std::function<void(std::string referrer)> answer) = 0;

  static InstallReferrerPlugin& Current();
  static void SetCurrent(InstallReferrerPlugin* plugin);
};

class InstallReferrerStandIn : public InstallReferrerPlugin {
 public:
  static inline std::string referrer;  // none by default
  static inline StandInAnswer answer = StandInAnswer::Succeed;
  void Request(std::function<void(std::string)> answer) override;
};

struct PhoneServices {
  // The share sheet with the text; the sheet's answer is not reported, as on the phone.
  static void Share(const std::string& text);
  // The share sheet with a picture attached (its texture made once a renderer draws it).
  static void SharePicture(const std::string& text, std::function<TexturePtr()> picture, Vec2 size);
  // A link: "mailto:" opens the mail composer, a page under ".invalid" a sheet, another http or https
  // address the desktop's browser (never through a shell); anything else is refused.
  static void OpenLink(const std::string& url);
  // Other apps on the phone: none is installed unless a test adds it.
  static inline std::set<std::string> installedApps;
  static bool OtherApp(const std::string& id, bool launch);
  static void MailComposer(const std::string& to, const std::string& subject, const std::string& body);
  static std::string PercentDecoded(std::string_view text);
  // The native alert: a title, a text and its buttons; answers the index of the button pressed.
  static void Alert(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                    std::function<void(int)> answer);
  static void Toast(const std::string& text);
  // Windowed, web addresses go to the desktop; headless they are only logged.
  static inline bool desktopHandOff = false;
  // True when the address is http or https (the only schemes handed on), false for anything else.
  static bool IsWebAddress(const std::string& url);
};

}  // namespace sixfold
