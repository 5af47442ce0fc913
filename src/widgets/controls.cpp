/*
 * Implements a toggle, a slider, a drop-down list and a text field. They share one pattern: input
 * changes the value, the widgets are redrawn, and onChange runs only if the value really changed.
 * Toggles also switch off others of their group, and text fields share one selection, so at most
 * one of them takes typing at a time.
 */
#include "widgets/controls.h"

#include <cmath>

#include "base/text.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/theme.h"

namespace sixfold {

// --- Toggle

void Toggle::OnClick() {
  // Only clicks are held back here; code can still switch the last one off through Set.
  if (group != 0 && value) return;  // one of a group stays on
  Set(!value);
}

// Group 0 means no group; otherwise toggles under the same parent with the same number exclude
// each other. The others go off and report first, so their listeners run before this toggle's
// value changes.
void Toggle::Set(bool on, bool notify) {
  if (on && group != 0 && gameObject()->parent()) {
    for (const auto& sibling : gameObject()->parent()->children())
      if (auto* t = sibling->GetComponent<Toggle>(); t && t != this && t->group == group && t->value) {
        t->value = false;
        t->Apply();
        if (notify) Invoke(t->onChange);
      }
  }
  const bool changed = value != on;
  value = on;
  Apply();
  if (changed && notify) Invoke(onChange);
}

void Toggle::Apply() {
  if (checkmark) checkmark->gameObject()->SetActive(value);
}

// --- Slider

void Slider::OnPress(bool down) {
  if (down) FromPointer();
}
void Slider::OnDrag(Vec2) { FromPointer(); }

void Slider::FromPointer() {
  Widget* area = track ? track : foreground;
  if (!area) return;
  const Vec3 local = area->gameObject()->WorldToLocal(Screen::ScreenToWorld(Input::PointerPosition()));
  const Rect r = area->LocalRect();
  // The pointer's place along the area becomes the value: with a left edge of -100 and a width of
  // 200, a local x of 50 gives 150 / 200 = 0.75. Set clamps drags past the ends.
  Set(r.w > 0 ? Clamp01((local.x - r.x) / r.w) : 0);
}

void Slider::Set(float v, bool notify) {
  v = Clamp01(v);
  // Tiny differences are stored and drawn but not reported.
  const bool changed = std::abs(v - value) > 1e-5f;
  value = v;
  Apply();
  if (changed && notify) Invoke(onChange);
}

void Slider::Apply() {
  if (foreground) {
    foreground->type = Sprite::Type::Filled;
    foreground->fill = Sprite::Fill::Horizontal;
    foreground->fillAmount = value;
  }
  Widget* area = track ? track : foreground;
  if (thumb && area) {
    const Rect r = area->LocalRect();
    Vec3 p = thumb->gameObject()->localPosition();
    // This is in the area's parent's coordinates, so the thumb must share that parent.
    p.x = area->gameObject()->localPosition().x + r.x + r.w * value;
    thumb->gameObject()->SetLocalPosition(p);
  }
}

// --- PopupList

void PopupList::Start() {
  if (label && selected >= 0 && selected < int(items.size())) label->SetText(items[size_t(selected)]);
}

void PopupList::OnClick() {
  // A second click on the control closes the list again.
  if (Open()) return Close();
  GameObject* list = gameObject()->AddChild("List");
  m_list = Weak<GameObject>(list);
  const Widget* own = gameObject()->GetComponent<Widget>();
  const float width = own ? own->size.x : 320;
  const float rowHeight = 76;
  const int depth = (own ? own->depth : 0) + 10;
  // Rows take 76 each plus 8 above and below: three items give 244, with row centres at 76, 0 and
  // -76.
  const float height = rowHeight * float(items.size()) + 16;
  Sprite* back = AddSprite(list, "Background", "ui", "card", {width, height}, depth);
  back->type = Sprite::Type::Sliced;
  for (float& b : back->border) b = 30;
  // Puts the list's top edge 8 units below the control.
  list->SetLocalPosition(0, -(own ? own->size.y / 2 : 40) - height / 2 - 8);
  AddTouchArea(list, {width, height});  // the list swallows touches between its rows
  for (size_t i = 0; i < items.size(); ++i) {
    const int index = int(i);
    Button* row = AddButton(list, "Item" + std::to_string(i), theme::ButtonStyle::Plain, items[i],
                            Delegate::Bound("Choose", this, [this, index] { Choose(index); }),
                            {width - 24, rowHeight - 8}, depth + 1);
    row->gameObject()->SetLocalPosition(0, height / 2 - 8 - rowHeight * (float(i) + 0.5f));
  }
}

void PopupList::Choose(int index) {
  if (index < 0 || index >= int(items.size())) return;
  const bool changed = index != selected;
  selected = index;
  if (label) label->SetText(items[size_t(index)]);
  // The list is closed before onChange runs, so a listener does not find it open.
  Close();
  if (changed) Invoke(onChange);
}

void PopupList::Close() {
  if (GameObject* list = m_list.Get()) list->Destroy();
  m_list.Reset();
}

// --- TextInput

void TextInput::Select() {
  // The other field is deselected first so that it redraws without its caret.
  if (TextInput* other = Selected(); other && other != this) other->Deselect();
  s_selected = Weak<TextInput>(this);
  m_blink = 0;
  Show();
}

void TextInput::Deselect() {
  // A field that is not selected leaves the shared selection alone, so disabling it does not stop
  // typing elsewhere.
  if (Selected() == this) s_selected.Reset();
  Show();
}

void TextInput::OnDisable() { Deselect(); }

// Text set from code is neither filtered nor cut to maxCharacters, and onChange does not run.
void TextInput::SetValue(std::string text) {
  value = std::move(text);
  Show();
}

void TextInput::Update() {
  if (Selected() != this) return;
  // A press elsewhere ends the typing.
  if (const Pointer* p = Input::Primary(); p && p->pressed) {
    // A press on the field or anything beneath it in the object tree keeps the typing going.
    GameObject* hit = TouchInput::Pick(p->position);
    if (!hit || !hit->IsDescendantOf(gameObject())) return Deselect();
  }
  bool changed = false;
  std::string typed = Input::TypedText();
  if (Input::EnterPressed()) {
    if (multiLine)
      typed += "\n";
    else
      return Deselect(), Invoke(onSubmit);
  }
  for (int i = 0; i < Input::Backspaces(); ++i) {
    // Decoding first removes a whole character, not one byte of a multi-byte one.
    std::u32string chars = DecodeUtf8(value);
    if (chars.empty()) break;
    chars.pop_back();
    value = EncodeUtf8(chars);
    changed = true;
  }
  for (char32_t c : DecodeUtf8(typed)) {
    // Control characters are dropped, except a line break in a multi-line field.
    if (c < 0x20 && !(multiLine && c == '\n')) continue;
    // A maxCharacters of 0 or less sets no limit.
    if (maxCharacters > 0 && Utf8Length(value) >= size_t(maxCharacters)) break;
    value += EncodeUtf8(std::u32string(1, c));
    changed = true;
  }
  m_blink += Time::unscaledDeltaTime;
  Show();
  if (changed) Invoke(onChange);
}

void TextInput::Show() {
  if (!label) return;
  // Typed text must appear as it is, not be read as markup.
  label->markup = false;
  const bool typing = Selected() == this;
  // The caret shows for the first half of each second: at 1.3 it is on, at 1.7 off. A space then
  // takes its place.
  const bool caret = typing && std::fmod(m_blink, 1.f) < 0.5f;
  // The placeholder says what to type until something is typed, also while the field has the focus.
  if (value.empty()) {
    label->SetText(typing ? (caret ? "|" : " ") + placeholder : placeholder);
    label->color = theme::kInkSoft;
  } else {
    label->SetText(value + (caret ? "|" : typing ? " " : ""));
    label->color = theme::kInk;
  }
}

}  // namespace sixfold
