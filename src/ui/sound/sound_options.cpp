/*
 * Passes on the stored options' switches, read afresh at each call.
 */
#include "ui/sound/sound_options.h"

#include "ui/options/stored_options.h"

namespace sixfold {

bool SoundOptions::Effects() { return STD::I().OPTION_FX(); }
bool SoundOptions::Music() { return STD::I().OPTION_BGM(); }

}  // namespace sixfold
