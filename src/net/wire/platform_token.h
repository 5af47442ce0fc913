// The platform sign-ins of the stand-in phone: each signed-in account carries a token, and its id is a hash
// of that token, so that the game's server can check a social login without asking the platform.
#pragma once

#include <string>
#include <string_view>

namespace sixfold {

// "p" and 24 hex digits of SHA-256 over the token; empty for an empty token.
std::string PlatformIdOfToken(std::string_view token);
// True when the token is not empty and names the id.
bool PlatformTokenMatches(std::string_view id, std::string_view token);

}  // namespace sixfold
