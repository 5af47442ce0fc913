/*
 * Engine callbacks and button clicks are turned into calls on stored delegates, objects or
 * callbacks. A press enters through OnPress, is followed frame by frame in Update and leaves
 * through the delegate lists. A click goes from the button's one delegate to the relay, which
 * passes on its stored number.
 */
#include "ui/components/small_components.h"

#include "core/model/global_define.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "widgets/scroll.h"

namespace sixfold {

// The list holds weak handles, so an object that is already gone is skipped.
void BuildConditionActiveChild::ActiveObjectsTo(bool to) {
  for (const auto& object : ActiveObjectList)
    if (GameObject* o = object.Get()) o->SetActive(to);
}

void ButtonHelper::Start() {
  if (!button) button = gameObject()->GetComponent<Button>();
}

// Delegates run before the flags change, so an onDown listener still reads the old Pressed.
// Letting go reports onUp even when the finger has slid off the object.
void ButtonHelper::OnPress(bool down) {
  if (ButtonEnabled()) Invoke(down ? onDown : onUp);
  Pressed = m_holding = down;
}

void ButtonHelper::Update() {
  // While held, the finger leaving the object ends the press and coming back starts it again.
  if (m_holding && TouchInput::Instance()) {
    const bool over = TouchInput::Pick(Input::PointerPosition()) == gameObject();
    if (over && !Pressed) OnPointerEnter();
    if (!over && Pressed) OnPointerExit();
  }
  if (Pressed && ButtonEnabled()) Invoke(onPressed);
}

void UIMessageEvent::SetFunc(int32_t value, std::function<void(int32_t)> callback) {
  m_Value = value;
  m_callbackFunc = std::move(callback);
}

void UIMessageEvent::OnClickedCallback() {
  if (m_callbackFunc) m_callbackFunc(m_Value);
}

UIMessageEvent* RelayClicks(Button* button, int32_t value, std::function<void(int32_t)> callback,
                            std::string name) {
  if (!button) return nullptr;
  auto* relay = button->gameObject()->GetComponent<UIMessageEvent>();
  if (!relay) relay = button->gameObject()->AddComponent<UIMessageEvent>();
  relay->SetFunc(value, std::move(callback));
  // Read before the list is replaced below; the assignment leaves one delegate, so relaying the
  // same button again does not double the click.
  if (name.empty()) name = button->onClick.empty() ? "OnClickedCallback" : button->onClick.front().name;
  button->onClick = {Delegate::Bound(name, relay, [relay] { relay->OnClickedCallback(); })};
  return relay;
}

Node WithRelay(Node button, int32_t value, std::function<void(int32_t)> callback) {
  auto inner = button.build;
  // Holds a copy of the earlier build function, because button.build itself is being replaced and
  // would otherwise call itself.
  button.build = [inner, value, callback](BuildContext& ctx) {
    GameObject* o = inner(ctx);
    if (o) RelayClicks(o->GetComponent<Button>(), value, callback);
    return o;
  };
  return button;
}

void SetThresholdScript::Start() {
  if (auto* pager = gameObject()->GetComponent<CenterOnChild>())
    pager->nextPageThreshold = float(ThresholdPixels(Screen::dpi));
}

int32_t SetThresholdScript::ThresholdPixels(float dpi) {
  // The cast drops the fraction: 62.9 becomes 62 pixels.
  return int32_t(GlobalDefine::DragThresholdCM * dpi / GlobalDefine::InchToCm);
}

}  // namespace sixfold
