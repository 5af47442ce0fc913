// The player's two sound switches as the sound code reads them: the stored options' effect and music options.
#pragma once

namespace sixfold {

struct SoundOptions {
  static bool Effects();  // OPTION_FX
  static bool Music();    // OPTION_BGM
};

}  // namespace sixfold
