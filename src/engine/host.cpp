/*
 * Runs the game's window through SDL, or SDL's offscreen driver when headless. Open sets up SDL,
 * the window and the renderer; after that a frame's events go from PumpEvents to Input, Tick moves
 * Time forward, and Draw clears, paints and presents. Tick and WaitForNextFrame share one counter
 * reading, so the wait is measured from the last Tick. Screen is kept in renderer output pixels,
 * and pointer positions are scaled to match.
 */
#include "engine/host.h"

#include <chrono>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <ctime>
#include <thread>
#include <utility>

#include "base/log.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "engine/window.h"

namespace sixfold {

namespace {
// Filled by HandOver and emptied by the next Open that has a window; a headless Open leaves it
// alone.
window::Early g_early;
}

void Host::HandOver(const window::Early& early) { g_early = early; }

std::unique_ptr<Host> Host::Open(const HostConfig& config, std::string* error) {
  const window::Early early = config.headless ? window::Early{} : std::exchange(g_early, {});
  const char* noDisplay =
      "No display was found (is DISPLAY set?). The game needs a window; playtest runs it without one.";
  if (early.noDisplay) {
    *error = noDisplay;
    return nullptr;
  }
  // Must come before SDL_Init, which picks the video driver from the environment.
  if (config.headless) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  window::SetHints();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = std::string("The window cannot be opened: ") + SDL_GetError();
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL can start on the offscreen driver when it finds no display; a windowed game would then run
  // unseen, so this counts as having no display.
  if (!config.headless && driver && std::string(driver) == "offscreen") {
    *error = noDisplay;
    return nullptr;
  }
  // From here a failed return destroys the host, and its destructor frees whatever has been stored
  // in it so far.
  std::unique_ptr<Host> host(new Host());
  host->m_config = config;
  // Both sides must be positive: 1280 by 0 ignores the 1280 and takes the size from SizeFor.
  const SDL_Point size = config.width > 0 && config.height > 0 ? SDL_Point{config.width, config.height}
                                                               : window::SizeFor(0, config.headless);
  if (early.window && early.renderer) {
    host->m_window = early.window, host->m_sdl_renderer = early.renderer;
    host->m_launch_shown_ms = early.shownMs;
    SDL_SetWindowTitle(host->m_window, config.title.c_str());
    int w = 0, h = 0;
    SDL_GetWindowSize(host->m_window, &w, &h);
    if (w != size.x || h != size.y) {
      SDL_SetWindowSize(host->m_window, size.x, size.y);
      SDL_SetWindowPosition(host->m_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
  } else {
    host->m_window = window::Open(config.title.c_str(), size, config.headless);
    if (!host->m_window) {
      *error = std::string("The window cannot be opened: ") + SDL_GetError();
      return nullptr;
    }
    host->m_sdl_renderer = window::MakeRenderer(host->m_window, config.headless);
    if (!host->m_sdl_renderer) {
      *error = std::string("Drawing cannot start: ") + SDL_GetError();
      return nullptr;
    }
  }
  host->m_renderer = std::make_unique<Renderer>(host->m_sdl_renderer);
  // The output can be larger than the window on a dense display: a window 1280 wide may have 2560
  // pixels across.
  int pw = size.x, ph = size.y;
  SDL_GetRendererOutputSize(host->m_sdl_renderer, &pw, &ph);
  Screen::windowWidth = pw, Screen::windowHeight = ph;
  if (!config.headless) {
    SDL_StartTextInput();
    // A launch time of 0 means no picture has been shown yet; a window taken over with its time
    // set keeps that time and is not cleared again.
    if (!host->m_launch_shown_ms) {
      host->m_renderer->Clear(config.launchColor);
      host->m_renderer->Present();
      host->m_launch_shown_ms = window::WallMs();
    }
    host->m_renderer->WarmUp();
  }
  // The first Tick measures from here, so the time spent opening is not counted as game time.
  host->m_last_counter = SDL_GetPerformanceCounter();
  return host;
}

Host::~Host() {
  // The order matters: our renderer draws through the SDL renderer, which in turn belongs to the
  // window.
  m_renderer.reset();
  if (m_sdl_renderer) SDL_DestroyRenderer(m_sdl_renderer);
  if (m_window) SDL_DestroyWindow(m_window);
  SDL_Quit();
}

bool Host::PumpEvents() {
  SDL_Event e;
  // Mouse events come in window units. With 2560 output pixels over a window 1280 wide the scale
  // is 2, and a click at (100, 50) becomes (200, 100). The width ratio serves both axes.
  const float scale = m_window ? [this] {
    int ww, wh, pw, ph;
    SDL_GetWindowSize(m_window, &ww, &wh);
    SDL_GetRendererOutputSize(m_sdl_renderer, &pw, &ph);
    return ww > 0 ? float(pw) / float(ww) : 1.f;
  }()
                               : 1.f;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: return false;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) Input::PointerDown(0, Vec2(e.button.x, e.button.y) * scale);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) Input::PointerUp(0, Vec2(e.button.x, e.button.y) * scale);
        break;
      case SDL_MOUSEMOTION: Input::PointerMove(0, Vec2(e.motion.x, e.motion.y) * scale); break;
      case SDL_MOUSEWHEEL: Input::Wheel(float(e.wheel.y)); break;
      // Back acts on release, while Backspace and Enter act on key down, which SDL repeats while
      // the key is held.
      case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) Input::BackKey();
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_BACKSPACE) Input::Backspace();
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) Input::Enter();
        break;
      case SDL_TEXTINPUT: Input::TypeText(e.text.text); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
            e.window.event == SDL_WINDOWEVENT_HIDDEN)
          m_focused = false;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
          m_focused = true;
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          int pw, ph;
          SDL_GetRendererOutputSize(m_sdl_renderer, &pw, &ph);
          Screen::windowWidth = pw, Screen::windowHeight = ph;
        }
        break;
      default: break;
    }
  }
  return true;
}

void Host::Tick(double virtualSeconds) {
  double real;
  if (m_config.headless) {
    real = virtualSeconds;
  } else {
    const uint64_t now = SDL_GetPerformanceCounter();
    real = double(now - m_last_counter) / double(SDL_GetPerformanceFrequency());
    m_last_counter = now;
    // The counter was stored before this cap, so the rest of a stall is dropped: after 2 s the
    // clock moves 0.1 s and does not catch up later.
    real = std::min(real, 0.1);  // a long stall (a drag of the window) is not a leap of game time
  }
  Time::unscaledDeltaTime = float(real);
  // Only deltaTime and time follow timeScale: at 0.5, a frame of 0.016 s adds 0.008 to time but
  // 0.016 to realtime.
  Time::deltaTime = float(real) * Time::timeScale;
  Time::realtime += real;
  Time::time += Time::deltaTime;
}

namespace {
// Counts only the time this thread spends running, so blocking on the display adds nothing.
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
}  // namespace

void Host::Draw(const std::function<void(Renderer&)>& paint) {
  // The exchange clears the request, so one TimeNextDraw times one Draw; an untimed Draw resets
  // the cost to keep old figures from being read as new.
  if (!std::exchange(m_time_draw, false)) {
    m_renderer->Clear(Color::Black());
    paint(*m_renderer);
    m_renderer->Present();
    m_draw_cost = {};
    return;
  }
  const double start = ThreadCpuSeconds();
  m_renderer->Clear(Color::Black());
  paint(*m_renderer);
  const double painted = ThreadCpuSeconds();
  m_renderer->Flush();
  const double handed = ThreadCpuSeconds();
  m_renderer->Present();
  m_draw_cost = {true, painted - start, handed - painted, ThreadCpuSeconds() - handed};
}

bool Host::SavePng(const std::string& path) {
  std::vector<uint8_t> rgba;
  int w, h;
  if (!m_renderer->ReadPixels(rgba, w, h)) return false;
  // The surface borrows the memory of rgba, which must outlive it.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return false;
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

void Host::WaitForNextFrame(bool sleeping) {
  if (m_config.headless) return;
  if (sleeping) {
    // With a null event SDL leaves the event queued for PumpEvents; the wait ends at the first
    // event or after 100 ms.
    SDL_WaitEventTimeout(nullptr, 100);
    return;
  }
  // Vsync paces the frames where the driver offers it; otherwise sleep to about 60 a second.
  const double elapsed =
      double(SDL_GetPerformanceCounter() - m_last_counter) / double(SDL_GetPerformanceFrequency());
  // If 10 ms have passed since Tick, 6.67 ms remain and the cast cuts the delay to 6.
  if (elapsed < 1.0 / 60.0) SDL_Delay(Uint32((1.0 / 60.0 - elapsed) * 1000));
}

void Host::Resize(int width, int height) {
  if (m_window) SDL_SetWindowSize(m_window, width, height);
  // Takes effect at once, even without a window; a later size event replaces it with the real
  // output size.
  Screen::windowWidth = width, Screen::windowHeight = height;
}

}  // namespace sixfold
