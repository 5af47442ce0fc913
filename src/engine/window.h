// The window and its renderer, opened the one way: by the game's host, and by the launcher, which opens the
// window before the game's code and its libraries are loaded and hands it over (see app/launch_main.cpp).
// Header-only, as the launcher links nothing but SDL.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace sixfold::window {

inline void SetHints() {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

// Width and height in pixels: the given height (or, at 0, the desktop's less a margin) at nine by sixteen.
inline SDL_Point SizeFor(int height, bool headless) {
  if (height <= 0) {
    SDL_Rect usable{0, 0, 720, 1280};
    if (!headless) SDL_GetDisplayUsableBounds(0, &usable);
    height = headless ? 1280 : std::max(640, usable.h - 60);
  }
  return {height * 9 / 16, height};
}

inline SDL_Window* Open(const char* title, SDL_Point size, bool headless) {
  const Uint32 flags = SDL_WINDOW_OPENGL | (headless ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
}

inline SDL_Renderer* MakeRenderer(SDL_Window* window, bool headless) {
  return SDL_CreateRenderer(window, -1,
                            SDL_RENDERER_ACCELERATED | (headless ? 0 : SDL_RENDERER_PRESENTVSYNC));
}

inline int64_t WallMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A window the launcher opened, already showing the launch colour since `shownMs` (the wall clock's
// millisecond), which the host takes over; or the launcher's finding that there is no display.
struct Early {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  int64_t shownMs = 0;
  bool noDisplay = false;
};

}  // namespace sixfold::window
