/*
 * Splits, trims, parses and converts text, with no locale involved. The number parsers share
 * ParseWhole, which trims first and then demands that the whole remainder be a number. The
 * functions that read UTF-8 go through ReadCodePoint, whose 0 for a bad sequence makes IsValidUtf8
 * fail but makes DecodeUtf8 put in a replacement and go on. Prefix and length work on the decoded
 * form, so they count code points and not bytes.
 */
#include "base/text.h"

#include <charconv>
#include <cstdlib>

namespace sixfold {

// Empty parts are kept: "a,,b" gives three parts, "a," gives "a" and an empty one, and an empty
// text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += separator;
    out += parts[i];
  }
  return out;
}

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}
bool EndsWith(std::string_view text, std::string_view suffix) {
  // The size check comes first because the subtraction would wrap round for a text shorter than
  // the suffix.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  // The search goes on after the inserted text, so replacing "a" with "aa" ends; an empty from
  // would match everywhere and is turned away above.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

template <typename T>
static std::optional<T> ParseWhole(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes no leading plus sign, so it is dropped here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int32_t> ParseInt(std::string_view text) { return ParseWhole<int32_t>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseWhole<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseWhole<float>(text); }

namespace {
// Reads one code point at i; returns its length in bytes, or 0 for an invalid sequence.
size_t ReadCodePoint(std::string_view s, size_t i, char32_t& out) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  size_t len;
  char32_t cp;
  if (c < 0x80) return out = c, 1;
  if ((c & 0xE0) == 0xC0)
    len = 2, cp = c & 0x1F;
  else if ((c & 0xF0) == 0xE0)
    len = 3, cp = c & 0x0F;
  else if ((c & 0xF8) == 0xF0)
    len = 4, cp = c & 0x07;
  else
    return 0;
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: for EA B0 80, cp goes from 0xA to 0x2B0 to 0xAC00.
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  // The least value each length may carry, indexed by length: C0 80 would decode to 0, below 0x80,
  // and is refused as overlong. Surrogates and values above 0x10FFFF are refused too.
  static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  out = cp;
  return len;
}
}  // namespace

bool IsValidUtf8(std::string_view text) {
  char32_t cp;
  for (size_t i = 0; i < text.size();) {
    const size_t n = ReadCodePoint(text, i, cp);
    if (!n) return false;
    i += n;
  }
  return true;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  char32_t cp;
  for (size_t i = 0; i < text.size();) {
    const size_t n = ReadCodePoint(text, i, cp);
    out += n ? cp : U'\uFFFD';
    // A bad sequence skips one byte, so the loop still moves on: a text of just EA B0 gives two
    // U+FFFD.
    i += n ? n : 1;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t cp : text) {
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

std::string Utf8Prefix(std::string_view text, size_t count) {
  return EncodeUtf8(std::u32string_view(DecodeUtf8(text)).substr(0, count));
}

size_t Utf8Length(std::string_view text) { return DecodeUtf8(text).size(); }

}  // namespace sixfold
