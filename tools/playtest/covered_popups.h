// Whether an open popup is out of a finger's reach, under a layer that was on the screen before it: a dead
// end for the player, whatever else the screen offers.
#pragma once

#include <string>

namespace sixfold::screen_reading {

// Notes, once a frame, since when each layer shows.
void NoteShownLayers();
// The first popup that stands ready with its title or a button under an older layer; empty when none.
std::string CoveredPopup();

}  // namespace sixfold::screen_reading
