// Input of the frame: pointers (the mouse is the finger), the back key (Escape), typed text and the wheel.
// The host feeds events before a frame; everything else reads them.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/time.h"

namespace sixfold {

struct Pointer {
  int id = 0;
  Vec2 position{0, 0};  // window pixels, top left
  Vec2 pressPosition{0, 0};
  bool down = false;
  bool pressed = false;   // went down in this frame
  bool released = false;  // went up in this frame
};

class Input {
 public:
  // --- fed by the host
  static void PointerDown(int id, Vec2 position);
  static void PointerMove(int id, Vec2 position);
  static void PointerUp(int id, Vec2 position);
  static void BackKey() { s_back_released = true; }
  static void TypeText(const std::string& utf8) { s_text += utf8; }
  static void Backspace() { ++s_backspaces; }
  static void Enter() { s_enter = true; }
  static void Wheel(float dy) { s_wheel += dy; }
  static void EndFrame();

  // --- read by the game
  static const std::vector<Pointer>& Pointers() { return s_pointers; }
  static const Pointer* Primary();
  static Vec2 PointerPosition();  // the primary pointer, or its last place
  // The back key as the game sees it: never while a screen above the game owns it.
  static bool BackReleased() { return s_back_released && s_back_owners.empty(); }
  // A screen that stands above the game (an ad, a phone sheet) owns the back key while it shows: the game
  // sees none, and only the owner that came last reads it.
  static void OwnBack(const void* owner) { s_back_owners.push_back(owner); }
  static void LetGoOfBack(const void* owner) { std::erase(s_back_owners, owner); }
  static bool BackOwned() { return !s_back_owners.empty(); }
  static bool BackReleasedFor(const void* owner) {
    return s_back_released && !s_back_owners.empty() && s_back_owners.back() == owner;
  }
  // The owner took the back key: nothing sees it again this frame, even once the owner has gone.
  static void ConsumeBack() {
    s_back_released = false;
    s_back_consumed_frame = Time::frameCount;
  }
  // The frame whose back key was taken so (those who saw it earlier in that frame let it go).
  static int64_t BackConsumedFrame() { return s_back_consumed_frame; }
  static const std::string& TypedText() { return s_text; }
  static int Backspaces() { return s_backspaces; }
  static bool EnterPressed() { return s_enter; }
  static float WheelDelta() { return s_wheel; }

 private:
  static Pointer& Find(int id);
  static inline std::vector<Pointer> s_pointers;
  static inline Vec2 s_last_position{0, 0};
  static inline bool s_back_released = false;
  static inline int64_t s_back_consumed_frame = -1;
  static inline std::vector<const void*> s_back_owners;
  static inline std::string s_text;
  static inline int s_backspaces = 0;
  static inline bool s_enter = false;
  static inline float s_wheel = 0;
  static const bool s_fresh;  // puts the above back for a fresh start
};

}  // namespace sixfold
