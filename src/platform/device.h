// Facts and marks of the device that the start-up uses.
#pragma once

#include <string_view>

namespace sixfold {

class Device {
 public:
  // In test builds: logs a named start-up mark with the seconds since start.
  static void LogStartupTime(std::string_view name);
};

}  // namespace sixfold
