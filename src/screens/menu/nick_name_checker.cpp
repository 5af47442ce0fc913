/*
 * Decides whether a typed name must be refused, by matching its lower-case form against forbidden
 * fragments. Lower serves both sides: LoadWords folds the fragments of the list with it and
 * badNameCheck folds the name, so letter case cannot hide a match. The list is read at the first
 * call of badwords and kept for the rest of the run.
 */
#include "screens/menu/nick_name_checker.h"

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"

namespace sixfold {
namespace {

char32_t LowerOf(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  // Adding 0x20 to 0xD7, the multiplication sign, would give the division sign, so it is left out.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;                // Latin-1
  if (c >= 0x100 && c <= 0x17F && c % 2 == 0 && c != 0x130) return c + 1;  // Latin Extended-A pairs
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;             // Greek
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;                           // Cyrillic
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c >= 0xFF21 && c <= 0xFF3A) return c + 0x20;  // full-width Latin
  return c;
}

std::vector<std::string> LoadWords() {
  // These two entries stay in force even when the word file cannot be read.
  std::vector<std::string> words = {"\\", "`"};
  const auto text = ReadFile(FindAsset("table/nick_filter.txt"));
  if (!text) {
    LogError("NickNameChecker: the word list table/nick_filter.txt cannot be read");
    return words;
  }
  for (const std::string& line : Split(*text, '\n')) {
    const std::string_view word = Trim(line);
    // An empty fragment would be found in any name and refuse them all.
    if (word.empty() || word.front() == '#') continue;
    words.push_back(NickNameChecker::Lower(word));
  }
  return words;
}

// The separator of protocol fields and the control characters never belong in a name.
bool HasForbiddenCharacter(std::u32string_view name) {
  for (char32_t c : name)
    if (c == U'|' || c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029) return true;
  return false;
}

}  // namespace

std::string NickNameChecker::Lower(std::string_view text) {
  std::u32string code = DecodeUtf8(text);
  for (char32_t& c : code) c = LowerOf(c);
  return EncodeUtf8(code);
}

size_t NickNameChecker::Utf16Length(std::string_view name) {
  size_t units = 0;
  // A character above 0xFFFF takes a surrogate pair: one emoji counts 2, one Hangul syllable 1.
  for (char32_t c : DecodeUtf8(name)) units += c > 0xFFFF ? 2 : 1;
  return units;
}

const std::vector<std::string>& NickNameChecker::badwords() {
  static const std::vector<std::string> words = LoadWords();
  return words;
}

bool NickNameChecker::badNameCheck(std::string_view name) {
  const std::string lower = Lower(name);
  if (lower.empty()) return true;
  if (lower.find(' ') != std::string::npos) return true;
  if (HasForbiddenCharacter(DecodeUtf8(lower))) return true;
  for (const std::string& word : badwords())
    if (lower.find(word) != std::string::npos) return true;
  return false;
}

}  // namespace sixfold
