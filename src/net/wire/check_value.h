// The 16-bit check value that both sides put into every request and reply, keyed with the connection key.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sixfold {

// The build constant mixed into every check value, as the shipped settings give it.
inline constexpr int32_t kShippedServerChunk = 4271;

// FNV-1a of "<connection key>:<server chunk>:<payload>", folded to 16 bits. Fixed once: both sides must
// agree.
uint16_t CheckValue(uint16_t connectionKey, int32_t serverChunk, std::string_view payload);

// A decimal check value field: digits only, 0 to 65535.
std::optional<uint16_t> ParseCheckField(std::string_view field);

// A line as it goes out: with a connection key other than 0, and a command followed by two separators, the
// second field becomes the check value over everything after the second separator; `command` is then the
// line's command. Any other line goes out unchanged, with `command` empty.
struct SealedLine {
  std::string line;
  std::string command;
};
SealedLine SealLine(std::string_view line, uint16_t connectionKey, int32_t serverChunk);

// The three parts of a line that carries a check value: command, check field and payload. None when the line
// has fewer than two separators or an empty command.
struct CheckedParts {
  std::string_view command;
  std::string_view check;
  std::string_view payload;
};
std::optional<CheckedParts> SplitCheckedLine(std::string_view line);

// True when the check field of the parts matches their payload.
bool CheckMatches(const CheckedParts& parts, uint16_t connectionKey, int32_t serverChunk);

}  // namespace sixfold
