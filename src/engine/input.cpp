/*
 * Holds pointer and key input in shared static state. Pointer events update it as they arrive, and
 * EndFrame clears what lasts one frame, so it must run after that frame's readers.
 */
#include "engine/input.h"

#include <algorithm>

#include "base/fresh_state.h"

namespace sixfold {

const bool Input::s_fresh = [] {
  KeepInitialValues(s_pointers, s_last_position, s_back_released, s_back_consumed_frame, s_back_owners,
                    s_text, s_backspaces, s_enter, s_wheel);
  return true;
}();

Pointer& Input::Find(int id) {
  for (auto& p : s_pointers)
    if (p.id == id) return p;
  s_pointers.push_back(Pointer{id});
  return s_pointers.back();
}

void Input::PointerDown(int id, Vec2 position) {
  Pointer& p = Find(id);
  p.position = p.pressPosition = position;
  p.down = p.pressed = true;
  s_last_position = position;
}

void Input::PointerMove(int id, Vec2 position) {
  Pointer& p = Find(id);
  p.position = position;
  // Pointer 0 is the mouse and moves without a press; others count only while held.
  if (id == 0 || p.down) s_last_position = position;
}

void Input::PointerUp(int id, Vec2 position) {
  Pointer& p = Find(id);
  p.position = position;
  p.down = false;
  p.released = true;
  s_last_position = position;
}

void Input::EndFrame() {
  for (auto& p : s_pointers) p.pressed = p.released = false;
  // Pointer 0 stays when up, keeping its position; others go once lifted.
  std::erase_if(s_pointers, [](const Pointer& p) { return !p.down && p.id != 0; });
  s_back_released = false;
  s_text.clear();
  s_backspaces = 0;
  s_enter = false;
  s_wheel = 0;
}

const Pointer* Input::Primary() {
  for (const auto& p : s_pointers)
    if (p.down || p.released) return &p;
  return s_pointers.empty() ? nullptr : &s_pointers.front();
}

Vec2 Input::PointerPosition() {
  const Pointer* p = Primary();
  return p ? p->position : s_last_position;
}

}  // namespace sixfold
