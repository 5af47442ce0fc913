// The player's two sound switches as the sound code reads them. The stored options answer through the two
// hooks once they exist; without a hook a switch reads on.
#pragma once

#include <functional>

namespace sixfold {

struct SoundOptions {
  static inline std::function<bool()> effects;  // OPTION_FX
  static inline std::function<bool()> music;    // OPTION_BGM
  static bool Effects() { return !effects || effects(); }
  static bool Music() { return !music || music(); }
};

}  // namespace sixfold
