// What the friends, chat and coupon handlers share: who a player is to others, and lines pushed to players
// who are connected.
#pragma once

#include <string>
#include <string_view>

#include "server/server_core.h"

namespace sixfold {

// The account's nickname; "" for an account that has none yet.
std::string NickOf(RequestContext& ctx, int64_t account);
// The level other players see: one, and one more for every ten stages cleared.
int64_t LevelOf(RequestContext& ctx, int64_t account);
// Sends a line to the account's connection once the request is committed; nothing when it is not connected.
void PushToAccount(RequestContext& ctx, int64_t account, std::string line);
// Sends a line to every connection that is logged in, the sender's included, once the request is committed.
void PushToEveryone(RequestContext& ctx, std::string line);

}  // namespace sixfold
