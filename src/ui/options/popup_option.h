// The options popup of the main menu: the version, the music, sound and notification switches, the language
// picker, the tutorial, a support e-mail with the account and the device filled in, and the link of the
// account to a Facebook account (or the switch to the game account that Facebook account already has).
#pragma once

#include <functional>
#include <string>

#include "base/in_flight.h"
#include "engine/task.h"
#include "net/client/net_event.h"
#include "ui/hub/popup_base.h"

namespace sixfold {

class Label;
class Sprite;

// What the options popup needs of the Facebook service; unset, nobody is signed in and every sign-in fails.
struct FacebookLink {
  static inline std::function<bool()> isSignedIn;
  // Answers once: whether it succeeded, and whether the failure was the remembered Game Center one.
  static inline std::function<void(std::function<void(bool success, bool gameCenterFail)>)> signIn;
  // Answers once with the profile's id, empty when it could not be read.
  static inline std::function<void(std::function<void(std::string id)>)> profileId;
};

class ScriptPopupOption : public PopupController, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupOption)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupOption";

  Label* m_Label_title = nullptr;
  Label* m_Label_version = nullptr;
  GameObject* m_group_BGM = nullptr;
  GameObject* m_group_SFX = nullptr;
  GameObject* m_group_NOTI = nullptr;
  std::string m_PopupTutorial, m_PopupLanguage;
  Sprite* m_sprite_BGM = nullptr;
  Sprite* m_sprite_SFX = nullptr;
  Sprite* m_sprite_NOTI = nullptr;
  Sprite* m_sprite_BGM_back = nullptr;
  Sprite* m_sprite_SFX_back = nullptr;
  Sprite* m_sprite_NOTI_back = nullptr;
  std::string m_support_mail;
  Label* m_appVersionText = nullptr;

  void Awake() override;
  void Event(int32_t, MSG_paser*) override {}
  bool OnMessage(std::string_view method, std::string_view argument) override;

  void Button_BGM();
  void Button_FX();
  void Button_NOTI();
  void Button_Language();
  void Button_Tutorial();
  void Button_Support();
  void Button_Social();
  void ClickClose() { Close(); }
  void ResetState();
  GameObject* Make_Popup(const std::string& templatePath);
  void CallBack(const std::string& key);

  // The version line: "v" + the app's version + " (" + the build number + ")".
  static std::string VersionText();
  // The support mail's link: "mailto:" + address + "?subject=" + subject + "&body=" + body, both escaped.
  static std::string SupportMailLink(const std::string& address);
  static std::string EscapeURL(std::string_view text);
  // The sprite names of one row (0 music, 1 sound effects, 2 notifications) in its state: icon, background.
  static std::pair<std::string, std::string> RowLook(int row, bool on);

 private:
  void Build();
  Task Check_Social();
  InFlight m_linking;  // a link is on its way
};

void RegisterOptionTemplate();

}  // namespace sixfold
