// Runs the tests and fails any test during which a handler or task logged an exception.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/log.h"

int main(int argc, char** argv) {
  // Tests run without a display or a sound device, on the source tree's assets.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SIXFOLD_ASSETS", SIXFOLD_TEST_ASSETS, 0);
  setenv("SIXFOLD_GENERATED", SIXFOLD_TEST_GENERATED, 0);
  testing::InitGoogleTest(&argc, argv);
  sixfold::SetLogListener([](sixfold::LogLevel level, std::string_view text) {
    if (level == sixfold::LogLevel::Exception && !sixfold::ExceptionsExpected())
      ADD_FAILURE() << "logged: " << text;
  });
  return RUN_ALL_TESTS();
}
