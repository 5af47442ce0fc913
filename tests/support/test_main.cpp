// Runs the tests and fails any test during which a handler or task logged an exception.
#include <gtest/gtest.h>

#include "base/log.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  sixfold::SetLogListener([](sixfold::LogLevel level, std::string_view text) {
    if (level == sixfold::LogLevel::Exception && !sixfold::ExceptionsExpected())
      ADD_FAILURE() << "logged: " << text;
  });
  return RUN_ALL_TESTS();
}
