// What a screen says when the answer it waited for never came: the request queue gave up on the request (its
// last link broke before the answer) or the wait for it ran out, and the screen's "loading" line says so.
#pragma once

#include <cstdint>
#include <functional>

#include "net/client/net_st.h"

namespace sixfold {

class Component;
class GameObject;
class Label;

// True for the notice that ends a wait without an answer: the break after a request's last link, or a wait
// that ran out of time.
bool EndsWaitUnanswered(int32_t type);
// Puts the line shown while nothing has come (a list's note) to say that it could not be loaded, and shows
// it.
void SayLoadFailed(Label* note);
// True for the outcome of a request that failed with no code of the server's own: given up after its tries,
// taken back unsent, or waited for in vain. Such a failure has nothing for the server's error texts to say.
bool EndedUnanswered(const Net_ST::QueueObj& result);
// Tells the player, over the parent, that the server could not be reached; its OK runs `then`.
void SayUnanswered(Component* sender, GameObject* parent, std::function<void()> then = {});
// Tells the player, over the parent, that a purchase (or a prize draw) whose answer never came could not be
// confirmed: the server may well have made it, and the wallet and items are read back from it.
void SayUnconfirmed(Component* sender, GameObject* parent, bool draw = false);

}  // namespace sixfold
