/*
 * Parsing without exceptions turns broken text into a discarded value, which fails the object test
 * like an array or a number would.
 */
#include "screens/menu/menu_switches.h"

#include <nlohmann/json.hpp>

namespace sixfold {

std::optional<bool> ReadSwitch(std::string_view switchJson, std::string_view key) {
  const auto doc = nlohmann::json::parse(switchJson, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  const auto found = doc.find(key);
  if (found == doc.end() || !found->is_boolean()) return std::nullopt;
  return found->get<bool>();
}

}  // namespace sixfold
