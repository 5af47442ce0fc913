// What playtest reads off the screen as a finger would meet it: the live objects in tree order, where a touch
// lands on an object, whether it shows and whether a touch there reaches it.
#pragma once

#include <functional>

#include "engine/game_object.h"
#include "engine/math.h"

namespace sixfold::screen_reading {

// The active objects under an object (itself first), and under every root, in tree order.
void Walk(GameObject* o, const std::function<void(GameObject*)>& visit);
void WalkAll(const std::function<void(GameObject*)>& visit);
// Where a finger would touch an object: the middle of its touch area, its widget, or its position.
Vec2 CentreOf(GameObject* o);
// Inside the window, not faded out and not clipped away.
bool Visible(GameObject* o);
// A touch at its middle lands on it or on something of its own.
bool Reachable(GameObject* o);
// The exit popup's confirmation: pressing it ends the program, and with it the run.
bool LeavesTheGame(GameObject* button);

}  // namespace sixfold::screen_reading
