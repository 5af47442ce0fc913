/*
 * Registers the popup templates and builds the hub's message, question and text popups from them.
 * Each STM function here hands PlacePopup a template, the parent, an offset and a lambda that
 * fills in the new popup's controller, and then passes the result through Centred.
 * RegisterCommonPopups ties the template names to their controllers, so it has to run before the
 * first popup is asked for. A null result is passed on to the caller.
 */
#include "ui/popups/common_popups.h"

#include "engine/engine.h"
#include "ui/hub/eyecatch.h"
#include "ui/hub/stm.h"
#include "ui/popups/popup_ok.h"
#include "ui/popups/popup_text.h"

namespace sixfold {

// Declared here by hand instead of through the popups' headers, so a renamed register function
// shows up as a link error, not as a compile error in this place.
void RegisterPopupOkTemplate();
void RegisterPopupTextTemplate();
void RegisterPopupPolicyTemplate();
void RegisterPopupFiveStarTemplate();
void RegisterOptionTemplate();
void RegisterPickerTemplates();
void RegisterTutorialTemplate();
void RegisterTalkingTemplate();

namespace {

// A message stands in the middle of the screen whatever part of it its parent holds (a strip at the side of
// a list answers its errors under itself).
GameObject* Centred(GameObject* popup) {
  // PlacePopup's result is checked here once, so the functions below can wrap it without a test of
  // their own.
  if (!popup) return nullptr;
  const Vec3 middle = popup->Root()->WorldPosition();
  // Only x and y come from the root; the popup keeps its own z, so the offset of -1 towards the
  // viewer is not lost.
  popup->SetWorldPosition({middle.x, middle.y, popup->WorldPosition().z});
  return popup;
}

}  // namespace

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
  // The lambda holds the arguments by reference, so it is valid only while this call runs and must
  // not be kept for later.
  return Centred(PlacePopup(ScriptPopupOk::kTemplate, parent, {0, 0, -1}, 30, [&](GameObject* popup) {
    popup->GetComponent<ScriptPopupOk>()->init_ok(sender, method, key, title, text);
  }));
}

GameObject* STM::PopupOk(Component* sender, GameObject* parent, const std::string& title,
                         const std::string& text, std::function<void()> callback) {
  return Centred(PlacePopup(ScriptPopupOk::kTemplate, parent, {0, 0, -1}, 10, [&](GameObject* popup) {
    // The callback is moved out of the parameter, so a second run of this lambda would hand over
    // an empty one.
    popup->GetComponent<ScriptPopupOk>()->init_ok(sender, std::move(callback), title, text);
  }));
}

GameObject* STM::PopupYesNo(Component* sender, GameObject* parent, const std::string& title,
                            const std::string& text, const std::string& okMethod, const std::string& okKey,
                            const std::string& cancelMethod, const std::string& cancelKey) {
  return Centred(PlacePopup(ScriptPopupOk::kTemplate, parent, {0, 0, -1}, 10, [&](GameObject* popup) {
    popup->GetComponent<ScriptPopupOk>()->init_yes_no(sender, okMethod, okKey, cancelMethod, cancelKey, title,
                                                      text);
  }));
}

GameObject* STM::PopupGotoMain(Component* sender, GameObject* parent, const std::string& title,
                               const std::string& text, const std::string& method, const std::string& key) {
  // The main-menu question is filled in by a function set from elsewhere; until it is set there is
  // no popup and the caller gets null.
  if (!gotoMainSetUp) return nullptr;
  return Centred(PlacePopup(
      kGotoMainTemplate, parent, {0, 0, -1}, 0,
      [&](GameObject* popup) { gotoMainSetUp(popup, sender, title, text, method, key); }, kGotoMainDepth));
}

GameObject* STM::PopupText(Component* sender, GameObject* parent, const std::string& method,
                           const std::string& key, const std::string& title, const std::string& text,
                           const std::string& placeholder, bool multiLine) {
  return Centred(PlacePopup(ScriptPopupText::kTemplate, parent, {0, 0, -1}, 10, [&](GameObject* popup) {
    popup->GetComponent<ScriptPopupText>()->init_ok(sender, method, key, title, text, placeholder, multiLine);
  }));
}

}  // namespace sixfold
