// The small controls: toggles (alone or in a group), sliders, drop-down lists and one- or multi-line text
// input.
#pragma once

#include <string>
#include <vector>

#include "widgets/delegate.h"
#include "widgets/touch.h"

namespace sixfold {

class Label;
class Sprite;
class Widget;

class Toggle : public Component, public PointerTarget {
 public:
  bool value = false;
  int group = 0;  // toggles of one group under one parent: exactly one is on
  Widget* checkmark = nullptr;
  std::vector<Delegate> onChange;
  void Start() override { Apply(); }
  void OnClick() override;
  void Set(bool on, bool notify = true);

 private:
  void Apply();
};

class Slider : public Component, public PointerTarget {
 public:
  float value = 0;               // 0 .. 1
  Sprite* foreground = nullptr;  // a filled sprite that shows the value
  Widget* thumb = nullptr;
  Widget* track = nullptr;  // the area the pointer moves across
  std::vector<Delegate> onChange;
  void Start() override { Apply(); }
  void OnPress(bool down) override;
  void OnDrag(Vec2 delta) override;
  void Set(float v, bool notify = true);

 private:
  void FromPointer();
  void Apply();
};

// A button that opens a list of choices under it and shows the chosen one.
class PopupList : public Component, public PointerTarget {
 public:
  std::vector<std::string> items;
  int selected = 0;
  Label* label = nullptr;
  std::vector<Delegate> onChange;
  void Start() override;
  void OnClick() override;
  void Choose(int index);
  bool Open() const { return m_list.Get() != nullptr; }
  void Close();

 private:
  Weak<GameObject> m_list;
};

class TextInput : public Component, public PointerTarget {
 public:
  std::string value;
  std::string placeholder;
  bool multiLine = false;
  int maxCharacters = 0;  // 0: no limit
  Label* label = nullptr;
  std::vector<Delegate> onSubmit;
  std::vector<Delegate> onChange;
  static TextInput* Selected() { return s_selected.Get(); }
  void OnClick() override { Select(); }
  void Select();
  void Deselect();
  void Update() override;
  void Start() override { Show(); }
  void OnDisable() override;
  void SetValue(std::string text);

 private:
  void Show();
  static inline Weak<TextInput> s_selected;
  float m_blink = 0;
};

}  // namespace sixfold
