// Small behaviours that templates put on their objects: hiding objects at creation, a button's down, up and
// held events, a click that passes a stored number on, and the pager's swipe threshold.
#pragma once

#include <functional>
#include <vector>

#include "widgets/button.h"
#include "widgets/delegate.h"
#include "widgets/layout.h"

namespace sixfold {

class BuildConditionActive : public Component {};

class BuildConditionActiveChild : public BuildConditionActive {
 public:
  void Awake() override { ActiveObjectsTo(false); }
  void ActiveObjectsTo(bool to);
  std::vector<Weak<GameObject>> ActiveObjectList;
};

// It hears the pointer through a touch area on its object; the button it reports on may sit elsewhere.
class ButtonHelper : public Component, public PointerTarget {
 public:
  void Start() override;
  void Update() override;
  void OnPress(bool down) override;
  // The pointer moving onto or off the object while held; the frame step finds these out itself.
  void OnPointerEnter() { Pressed = true; }
  void OnPointerExit() { Pressed = false; }
  bool Pressed = false;
  Button* button = nullptr;
  std::vector<Delegate> onPressed, onDown, onUp;

 private:
  bool ButtonEnabled() const { return button && button->isEnabled && button->ActiveAndEnabled(); }
  bool m_holding = false;  // a finger went down on the object and has not been lifted
};

class UIMessageEvent : public Component {
 public:
  void SetFunc(int32_t value, std::function<void(int32_t)> callback);
  void OnClickedCallback();
  int32_t m_Value = -1;
  std::function<void(int32_t)> m_callbackFunc;
};

// Puts a relay on the button's object and binds the button's click to it, under the click's own name (or
// the given one): a click then passes the relay's number to its callback. Answers the relay.
UIMessageEvent* RelayClicks(Button* button, int32_t value, std::function<void(int32_t)> callback,
                            std::string name = "");
// The same for a button node, once it is built.
Node WithRelay(Node button, int32_t value, std::function<void(int32_t)> callback);

// The pixels a finger must swipe to turn a page: half a centimetre on the screen's density.
class SetThresholdScript : public Component {
 public:
  // Gives the pager on this object its page-turn threshold.
  void Start() override;
  static int32_t ThresholdPixels(float dpi);
};

}  // namespace sixfold
