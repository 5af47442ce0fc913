// The game's command-line options: each only a fact that a phone or a build would supply.
#pragma once

#include <optional>
#include <string>

#include "engine/device.h"

namespace sixfold {

struct Options {
  std::string dataDir;
  std::string language;  // the system language, as "en" or "zh_cn"
  bool offline = false;
  std::string server;  // HOST:PORT; empty: the built-in stand-in
  std::string edition = "Plessimar";
  Platform platform = Platform::Android;
  bool testBuild = false;
  std::string scene;
  uint32_t seed = 0;
  bool headless = false;
  int width = 0, height = 0;
};

// Parses the options; on --help or --version prints and answers an exit code in `exitCode`; on a bad option
// prints one clear line and answers a non-zero exit code.
std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode, bool forPlaytest = false);
// The default data folder: the user's XDG data folder.
std::string DefaultDataDir();
// The system language from the locale, as "en" or "zh_cn".
std::string LocaleLanguage();

}  // namespace sixfold
