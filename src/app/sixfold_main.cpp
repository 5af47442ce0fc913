// The game's entry point. A phone shows an app's launch screen the moment it is touched; here the window
// opens and shows the launch colour before the game's code and its many libraries are loaded (they take
// longer than opening the window), and the game, loaded from beside this program, takes the window over.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/window.h"
#include "widgets/theme.h"

namespace {

// Asked only to print something (its help or version), the game opens no window.
bool WantsWindow(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    for (const char* quiet : {"-h", "--help", "--version"})
      if (std::strcmp(argv[i], quiet) == 0) return false;
  return true;
}

// The window at the size the game opens with when given none, showing the launch colour; none where there is
// no display, which the game then reports (the launcher has looked for it once, and the game does not again).
sixfold::window::Early OpenEarly() {
  using namespace sixfold;
  const auto named = [](const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
  };
  window::Early early;
  early.noDisplay = true;
  if (!named("DISPLAY") && !named("WAYLAND_DISPLAY")) return early;
  window::SetHints();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return {};  // the game tries again, and tells why
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "offscreen") == 0) return SDL_Quit(), early;
  early.noDisplay = false;
  early.window = window::Open("Sixfold", window::SizeFor(0, false), false);
  early.renderer = early.window ? window::MakeRenderer(early.window, false) : nullptr;
  if (!early.renderer) {
    if (early.window) SDL_DestroyWindow(early.window);
    SDL_Quit();
    return {};
  }
  const Color c = theme::kGroundBottom;
  SDL_SetRenderDrawColor(early.renderer, Uint8(c.r * 255 + 0.5f), Uint8(c.g * 255 + 0.5f),
                         Uint8(c.b * 255 + 0.5f), 255);
  SDL_RenderClear(early.renderer);
  SDL_RenderPresent(early.renderer);
  early.shownMs = window::WallMs();
  return early;
}

std::string ProgramFolder(const char* argv0) {
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string path = n > 0 ? std::string(self, size_t(n)) : std::string(argv0);
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

int main(int argc, char** argv) {
  const sixfold::window::Early early = WantsWindow(argc, argv) ? OpenEarly() : sixfold::window::Early{};
  const std::string library = ProgramFolder(argv[0]) + "/libsixfold.so";
  void* game = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  using Play = int (*)(int, char**, const sixfold::window::Early*);
  const auto play = game ? reinterpret_cast<Play>(dlsym(game, "sixfold_play")) : nullptr;
  if (!play) {
    std::fprintf(stderr, "sixfold: the game cannot be loaded: %s\n", dlerror());
    return 1;
  }
  return play(argc, argv, &early);
}
