// What a screen says when the answer it waited for never came: the request queue gave up on the request (its
// last link broke before the answer) or the wait for it ran out, and the screen's "loading" line says so.
#pragma once

#include <cstdint>

namespace sixfold {

class Label;

// True for the notice that ends a wait without an answer: the break after a request's last link, or a wait
// that ran out of time.
bool EndsWaitUnanswered(int32_t type);
// Puts the line shown while nothing has come (a list's note) to say that it could not be loaded, and shows
// it.
void SayLoadFailed(Label* note);

}  // namespace sixfold
