// The nickname filter: whether a name the player typed may be sent to the server. It refuses empty names,
// names with a blank, the protocol's separator, its quoting characters or control characters, and names that
// hold a forbidden fragment of the word list (table/nick_filter.txt) anywhere.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sixfold {

class NickNameChecker {
 public:
  // True when the name is refused.
  static bool badNameCheck(std::string_view name);
  // The fixed entries (the backslash and the backquote), then the fragments of the word list, in lower case.
  static const std::vector<std::string>& badwords();
  // A name's length in UTF-16 code units, as the length rule counts it.
  static size_t Utf16Length(std::string_view name);
  // Lower case by the Unicode mapping of the Latin, Greek and Cyrillic letters (Hangul has no case).
  static std::string Lower(std::string_view text);
};

}  // namespace sixfold
