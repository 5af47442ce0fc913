// The text-input popup: a title, one field (one line or several) and OK, which answers the key, a "|" and the
// typed text.
#pragma once

#include <string>

#include "ui/hub/popup_base.h"

namespace sixfold {

class TextInput;

class ScriptPopupText : public PopupController {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupText)
  static constexpr const char* kTemplate = "Prefabs/Ui_Popup/PopupText";
  void init_ok(Component* sender, const std::string& method, const std::string& key, const std::string& title,
               const std::string& text, const std::string& placeholder, bool multiLine);
  void Button_OK();

  GameObject* m_bodyFramel = nullptr;
  GameObject* m_titleLabel = nullptr;
  GameObject* m_textInput = nullptr;
  GameObject* m_textlabel = nullptr;
  GameObject* m_BtnOk = nullptr;
  std::string m_Ok_return;

 private:
  PopupReply eventBtn;
};

}  // namespace sixfold
