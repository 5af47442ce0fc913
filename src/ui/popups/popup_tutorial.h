// The tutorial popup: help in pages, each page an animation of one sprite-animation file with a line that
// says what it shows, left and right buttons and the page counter; it answers its opener once it has closed.
#pragma once

#include <string>

#include "net/client/net_event.h"
#include "ui/hub/popup_base.h"

namespace sixfold {

class AF_SPRITE_ANI;
class Label;

class ScriptPopupTutorial : public PopupController, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupTutorial)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupTutorial";
  static constexpr const char* kAnimation = "anim/tutorial";

  GameObject* m_buttonOk = nullptr;
  GameObject* m_buttonR = nullptr;
  GameObject* m_buttonL = nullptr;
  Label* m_page_info = nullptr;
  Label* m_page_text = nullptr;  // what the page teaches
  AF_SPRITE_ANI* m_info_ani = nullptr;
  int32_t m_pageNow = 0;
  int32_t m_pageMax = 1;
  std::string m_Callback_return;

  void Event(int32_t, MSG_paser*) override {}
  void Init_Callback(Component* sender, const std::string& method, const std::string& key, int32_t startPage);
  void Start() override;
  void Button_OK();
  void Button_BACK();
  void InfoReset();
  void Close() override;
  // The line shown under a page's animation, by the animation's name (Korean, translated when shown).
  static std::string PageText(const std::string& animationName);

  void Build();

 protected:
  void OnClosingEnded() override;

 private:
  PopupReply m_Callback_Btn;
  bool m_answerAtEnd = false;
};

void RegisterTutorialTemplate();

}  // namespace sixfold
