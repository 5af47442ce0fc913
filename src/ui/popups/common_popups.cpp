#include "ui/popups/common_popups.h"

#include "engine/engine.h"
#include "ui/hub/eyecatch.h"
#include "ui/hub/stm.h"
#include "ui/popups/popup_ok.h"
#include "ui/popups/popup_text.h"

namespace sixfold {

void RegisterPopupOkTemplate();
void RegisterPopupTextTemplate();
void RegisterPopupPolicyTemplate();
void RegisterPopupFiveStarTemplate();
void RegisterOptionTemplate();
void RegisterPickerTemplates();
void RegisterTutorialTemplate();
void RegisterTalkingTemplate();

void RegisterCommonPopups() {
  RegisterPopupOkTemplate();
  RegisterPopupTextTemplate();
  RegisterPopupPolicyTemplate();
  RegisterPopupFiveStarTemplate();
  RegisterOptionTemplate();
  RegisterPickerTemplates();
  RegisterTutorialTemplate();
  RegisterTalkingTemplate();
}

GameObject* STM::PopupOk(Component* sender, GameObject* parent, const std::string& title,
                         const std::string& text, const std::string& method, const std::string& key) {
  return PlacePopup(ScriptPopupOk::kTemplate, parent, {0, 0, -1}, 30, [&](GameObject* popup) {
    popup->GetComponent<ScriptPopupOk>()->init_ok(sender, method, key, title, text);
  });
}

GameObject* STM::PopupOk(Component* sender, GameObject* parent, const std::string& title,
                         const std::string& text, std::function<void()> callback) {
  return PlacePopup(ScriptPopupOk::kTemplate, parent, {0, 0, -1}, 10, [&](GameObject* popup) {
    popup->GetComponent<ScriptPopupOk>()->init_ok(sender, std::move(callback), title, text);
  });
}

GameObject* STM::PopupYesNo(Component* sender, GameObject* parent, const std::string& title,
                            const std::string& text, const std::string& okMethod, const std::string& okKey,
                            const std::string& cancelMethod, const std::string& cancelKey) {
  return PlacePopup(ScriptPopupOk::kTemplate, parent, {0, 0, -1}, 10, [&](GameObject* popup) {
    popup->GetComponent<ScriptPopupOk>()->init_yes_no(sender, okMethod, okKey, cancelMethod, cancelKey, title,
                                                      text);
  });
}

GameObject* STM::PopupText(Component* sender, GameObject* parent, const std::string& method,
                           const std::string& key, const std::string& title, const std::string& text,
                           const std::string& placeholder, bool multiLine) {
  return PlacePopup(ScriptPopupText::kTemplate, parent, {0, 0, -1}, 10, [&](GameObject* popup) {
    popup->GetComponent<ScriptPopupText>()->init_ok(sender, method, key, title, text, placeholder, multiLine);
  });
}

}  // namespace sixfold
