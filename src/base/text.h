// Small text helpers: splitting, joining, trimming, strict number parsing and UTF-8 checks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sixfold {

std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string_view Trim(std::string_view text);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Whole-text parses: surrounding blanks are allowed, anything else that is not part of the number fails.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

bool IsValidUtf8(std::string_view text);
// The code points of a UTF-8 text (invalid bytes read as U+FFFD).
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
// The first count characters (code points) of a UTF-8 text.
std::string Utf8Prefix(std::string_view text, size_t count);
size_t Utf8Length(std::string_view text);

}  // namespace sixfold
