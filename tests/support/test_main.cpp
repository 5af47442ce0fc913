// Runs the tests and fails any test during which a handler or task logged an exception. Each test starts as
// the program did: after every test the objects, singletons, hooks and stored settings it left are put back,
// and so is the environment, so that the tests pass alone, together and in any order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "base/fresh_state.h"
#include "base/log.h"

extern char** environ;

namespace {

using Environment = std::map<std::string, std::string>;

Environment ReadEnvironment() {
  Environment variables;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const size_t eq = entry.find('=');
    if (eq != std::string::npos) variables[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  return variables;
}

void FailOnExceptions() {
  sixfold::SetLogListener([](sixfold::LogLevel level, std::string_view text) {
    if (level == sixfold::LogLevel::Exception && !sixfold::ExceptionsExpected())
      ADD_FAILURE() << "logged: " << text;
  });
}

class FreshForEachTest : public testing::EmptyTestEventListener {
 public:
  FreshForEachTest() : m_environment(ReadEnvironment()) {}

  // Runs before the result is printed, so that whatever the putting back finds fails the test that left it.
  void OnTestEnd(const testing::TestInfo&) override {
    sixfold::RestoreFreshState();
    FailOnExceptions();
    const Environment now = ReadEnvironment();
    for (const auto& [name, value] : now)
      if (!m_environment.count(name)) unsetenv(name.c_str());
    for (const auto& [name, value] : m_environment) {
      const auto it = now.find(name);
      if (it == now.end() || it->second != value) setenv(name.c_str(), value.c_str(), 1);
    }
  }

 private:
  const Environment m_environment;
};

}  // namespace

int main(int argc, char** argv) {
  // Tests run without a display or a sound device, on the source tree's assets.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SIXFOLD_ASSETS", SIXFOLD_TEST_ASSETS, 0);
  setenv("SIXFOLD_GENERATED", SIXFOLD_TEST_GENERATED, 0);
  testing::InitGoogleTest(&argc, argv);
  FailOnExceptions();
  // Appended after the printer, it hears of a test's end before the printer does.
  testing::UnitTest::GetInstance()->listeners().Append(new FreshForEachTest());
  return RUN_ALL_TESTS();
}
