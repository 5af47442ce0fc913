// What every popup shares: the life cycle (the shade fades in, then touches and the back key count; closing
// plays the closing animation and destroys the popup once the shade has faded), the reply to the opener by
// method name and return key, and the abstract popup with a close callback.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "widgets/tween.h"

namespace sixfold {

class Sprite;

// A reply to an opener: the sender's method called with the current value of one of the popup's fields. A
// sender that is gone is not called.
struct PopupReply {
  Weak<Component> sender;
  std::string method;
  bool Set() const { return !method.empty() && sender.Identity() != 0; }
  void Deliver(const std::string& key) const;
};

class PopupController : public Component {
 public:
  // The common states; a popup that needs more declares its own numbers.
  enum UI_STATE { CREATED = 0, READY_TOUCH = 1, CLOSE_ANI = 2, CLOSED = 3 };
  int m_UI_SATATE = CREATED;
  Sprite* m_sprite_shadow = nullptr;       // the shade behind the popup
  Tweener* m_shadeFadeIn = nullptr;        // its fade-in
  GameObject* m_closeAnimation = nullptr;  // the object whose tweens of group 1 close the popup

  void Awake() override { m_UI_SATATE = StateCreated(); }
  void Update() override;
  // Plays the closing animation, in READY_TOUCH only.
  virtual void Close();
  // Called at the end of the closing animation: destroys the popup once the shade has faded.
  void Closed();
  bool Ready() const { return m_UI_SATATE == StateReady(); }
  // Closing or closed: on its way out, though it may still fade for a moment.
  bool Leaving() const { return m_UI_SATATE == StateClosing() || m_UI_SATATE == StateClosed(); }

 protected:
  // The back key, in READY_TOUCH; most popups close.
  virtual void OnBack() { Close(); }
  // Runs once the closing animation has ended, just before the popup is destroyed.
  virtual void OnClosingEnded() {}
  virtual int StateCreated() const { return CREATED; }
  virtual int StateReady() const { return READY_TOUCH; }
  virtual int StateClosing() const { return CLOSE_ANI; }
  virtual int StateClosed() const { return CLOSED; }
};

// Whether a popup under a popup parent still stands: not destroyed and not on its way out. A popup that has
// answered is leaving, so what its answer opens is not refused for it.
bool PopupStands(const GameObject& popup);
// The popups under a parent that still stand.
std::vector<GameObject*> StandingPopups(const GameObject* parent);

// A popup placed by a screen from a template it holds, shown and hidden rather than destroyed.
class PopupBase : public Component {
 public:
  using Callback_NoParam = std::function<void()>;
  Callback_NoParam Callback_OnClose = [] {};
  virtual bool PopupInitialize(const void* data) = 0;
};

}  // namespace sixfold
