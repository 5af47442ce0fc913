// The server's switches for the main menu's optional steps, read from the switch JSON of the start-up.
#pragma once

#include <optional>
#include <string_view>

namespace sixfold {

// The boolean under a key; none when the text does not parse, the key is absent or not a boolean.
std::optional<bool> ReadSwitch(std::string_view switchJson, std::string_view key);

}  // namespace sixfold
