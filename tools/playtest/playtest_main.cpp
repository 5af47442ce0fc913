// Drives the real game headless from a script on standard input.
#include <iostream>

#include "app/game.h"
#include "driver.h"

int main(int argc, char** argv) {
  int code = 0;
  const auto options = sixfold::ParseOptions(argc, argv, code, true);
  // Ends with 0 unless ParseOptions has put another exit code in `code`.
  if (!options) return code;
  sixfold::Game game;
  std::string error;
  if (!game.Boot(*options, true, &error)) {
    std::cerr << "playtest: " << error << "\n";
    return 1;
  }
  // Set before Run, because `state` looks for server.db in this folder while the script plays.
  sixfold::Driver::dataDir = options->dataDir;
  sixfold::Driver::realTime = !options->server.empty();
  sixfold::Driver driver(game);
  const int result = driver.Run(std::cin);
  game.Shutdown();
  return result;
}
