// Sets up the phone's stand-ins and connects them to the services of the game that answer through them.
#pragma once

#include "engine/task.h"

#include <string>

namespace sixfold {

// Before the service locator starts: the hooks the platform layer reads while it is created.
void InstallPhoneServices(bool headless);
// Once the locator has started: the watchers that live as persistent objects.
void StartPhoneServices();
// Registers the push token with the game server as the player's value "push_id", every 5 s until it is
// taken.
Task ProcessSendPushIdToServer(std::string token);

}  // namespace sixfold
