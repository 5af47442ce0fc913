// The host's facts about the device the game runs on. The default is an Android phone running a public build,
// not the editor: otherwise no ad or sign-in would ever run.
#pragma once

#include <string>

namespace sixfold {

enum class Platform { Android, IPhone, Other };
enum class BuildType { Public = 1, Test = 2 };

struct DeviceFacts {
  static inline Platform platform = Platform::Android;
  static inline bool isEditor = false;
  static inline BuildType buildType = BuildType::Public;
  static inline std::string systemLanguage = "en";  // a code as "en" or "zh_cn"
  static inline std::string deviceId;
  static inline std::string deviceModel = "Desktop";
  static inline std::string appVersion = "1.0.0";
  static inline float dpi = 320;
  static inline int systemMemoryMB = 4096;  // the device's total memory
  static inline bool reachable = true;      // the network can be reached
  static bool IsTestBuild() { return buildType == BuildType::Test; }
};

}  // namespace sixfold
