/*
 * Turns the command line and the environment into one filled Options value. ParseOptions lets the
 * command line speak first and asks DefaultDataDir and LocaleLanguage only for what is still
 * empty. An empty result means that the program should end with the code left in exitCode.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "base/text.h"

namespace sixfold {

std::string DefaultDataDir() {
  // An empty variable counts as unset, here and for HOME; with neither, saves go into a folder
  // under the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/sixfold";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/sixfold";
  return ".sixfold";
}

std::string LocaleLanguage() {
  // The order is that of POSIX: LC_ALL overrides LC_MESSAGES, which overrides LANG. The first one
  // that is not empty decides.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string code = ToLower(value);
    // Cuts off the encoding and the modifier: "pt_BR.UTF-8" is now "pt_br", and the last return
    // makes it "pt". "C.UTF-8" becomes "c" and so counts as English.
    code = code.substr(0, code.find_first_of(".@"));
    if (code == "c" || code == "posix") return "en";
    // Chinese keeps its region, which chooses the script; other languages keep only the language.
    if (StartsWith(code, "zh"))
      return code.find("tw") != std::string::npos || code.find("hk") != std::string::npos ? "zh_tw" : "zh_cn";
    return code.substr(0, code.find('_'));
  }
  return "en";
}

std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode, bool forPlaytest) {
  Options o;
  CLI::App app{forPlaytest ? "Plays a script on the game without a window."
                           : "Sixfold, a hexagonal block puzzle."};
  app.set_version_flag("--version", "Sixfold 1.0.0");
  std::string platform = "android";
  app.add_option("--data-dir", o.dataDir, "Where saves live (default: the user's data folder)");
  app.add_option("--language", o.language, "The system language, as en or zh_cn (default: the locale)");
  app.add_flag("--offline", o.offline, "No network is reachable");
  app.add_option("--server", o.server, "HOST:PORT of a game server (default: the built-in one)");
  app.add_option("--edition", o.edition, "The publisher edition")->default_str("Plessimar");
  app.add_option("--platform", platform, "android, iphone or other")
      ->check(CLI::IsMember({"android", "iphone", "other"}))
      ->default_str("android");
  app.add_flag("--test-build", o.testBuild, "A test build, with its diagnostics");
  app.add_option("--scene", o.scene, "The scene to start in");
  app.add_option("--seed", o.seed, "The seed of the engine's random generator");
  // Without this option the height stays 0 and the width is not derived either.
  if (!forPlaytest) app.add_option("--size", o.height, "The window's height in pixels");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    exitCode = app.exit(e);
    return std::nullopt;
  } catch (const CLI::CallForVersion& e) {
    exitCode = app.exit(e);
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    std::cerr << "sixfold: " << e.what() << " (see --help)\n";
    exitCode = 2;
    return std::nullopt;
  }
  o.platform = platform == "iphone"  ? Platform::IPhone
               : platform == "other" ? Platform::Other
                                     : Platform::Android;
  if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
  if (o.language.empty()) o.language = LocaleLanguage();
  o.language = ToLower(o.language);
  // The window is upright, 9 to 16: a height of 1280 gives a width of 720. The division drops any
  // fraction, so 1000 gives 562.
  if (o.height > 0) o.width = o.height * 9 / 16;
  exitCode = 0;
  return o;
}

}  // namespace sixfold
