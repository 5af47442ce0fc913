// The game as its launcher loads it (libsixfold.so): it takes over the launcher's window, when there is one,
// and runs.
#include "app/game.h"
#include "engine/host.h"
#include "engine/window.h"

extern "C" __attribute__((visibility("default"))) int sixfold_play(int argc, char** argv,
                                                                   const sixfold::window::Early* early) {
  if (early) sixfold::Host::HandOver(*early);
  return sixfold::Game::Main(argc, argv);
}
