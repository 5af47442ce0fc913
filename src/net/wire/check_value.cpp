/*
 * Puts a check value into outgoing lines and verifies it on incoming ones. SealLine writes the
 * value into a line's second field; SplitCheckedLine takes a line apart again, and CheckMatches
 * recomputes the value from the payload and compares.
 */
#include "net/wire/check_value.h"

#include <fmt/format.h>

#include "base/hash.h"

namespace sixfold {

uint16_t CheckValue(uint16_t connectionKey, int32_t serverChunk, std::string_view payload) {
  const std::string keyed = fmt::format("{}:{}:{}", connectionKey, serverChunk, payload);
  const uint32_t h = Fnv1a32(keyed);
  // Folding lets the upper half of the hash count too: 0x12345678 gives 0x5678 ^ 0x1234 = 0x444C,
  // or 17484.
  return uint16_t((h ^ (h >> 16)) & 0xFFFFu);
}

std::optional<uint16_t> ParseCheckField(std::string_view field) {
  // Five digits make at most 99999, so the sum cannot overflow; the range test below then refuses
  // 65536 and above.
  if (field.empty() || field.size() > 5) return std::nullopt;
  uint32_t value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + uint32_t(c - '0');
  }
  if (value > 0xFFFFu) return std::nullopt;
  return uint16_t(value);
}

SealedLine SealLine(std::string_view line, uint16_t connectionKey, int32_t serverChunk) {
  const size_t first = line.find('|');
  const size_t second = first == std::string_view::npos ? first : line.find('|', first + 1);
  if (connectionKey == 0 || first == std::string_view::npos || first == 0 || second == std::string_view::npos)
    return {std::string(line), ""};
  // The payload keeps any further separators, and whatever stood in the second field is replaced:
  // "inven||money" goes out as "inven|<check>|money".
  const std::string_view payload = line.substr(second + 1);
  return {fmt::format("{}|{}|{}", line.substr(0, first), CheckValue(connectionKey, serverChunk, payload),
                      payload),
          std::string(line.substr(0, first))};
}

std::optional<CheckedParts> SplitCheckedLine(std::string_view line) {
  const size_t first = line.find('|');
  if (first == std::string_view::npos || first == 0) return std::nullopt;
  const size_t second = line.find('|', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  // The parts are views into the line, so the caller must keep its text alive while using them.
  return CheckedParts{line.substr(0, first), line.substr(first + 1, second - first - 1),
                      line.substr(second + 1)};
}

bool CheckMatches(const CheckedParts& parts, uint16_t connectionKey, int32_t serverChunk) {
  const auto check = ParseCheckField(parts.check);
  return check && *check == CheckValue(connectionKey, serverChunk, parts.payload);
}

}  // namespace sixfold
