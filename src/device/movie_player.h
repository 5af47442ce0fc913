// The phone's full-screen movie player, as a stand-in: it shows a short title card on black for the movie's
// length and then returns, like the player does when playback ends. No playback controls.
#pragma once

#include <string>

#include "engine/task.h"

namespace sixfold {

struct FullScreenMovie {
  static constexpr float kLength = 2.4f;  // seconds
  // Plays the movie at `path` (the stand-in shows a title card instead) and ends when it has finished.
  static Task Play(std::string path);
};

}  // namespace sixfold
