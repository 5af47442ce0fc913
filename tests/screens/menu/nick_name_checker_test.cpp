#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>

#include "base/text.h"
#include "screens/menu/nick_name_checker.h"

namespace sixfold {
namespace {

TEST(NickNameChecker, RefusesBlanksReservedCharactersAndListedFragmentsAndAcceptsOrdinaryNames) {
  const std::pair<const char*, bool> cases[] = {
      {"", true},
      {"미라 킴", true},         // a blank inside
      {"Mira ", true},           // a blank at the end
      {"ab`cd", true},           // the protocol's quoting character
      {"ab\\cd", true},          // its escape character
      {"ab|cd", true},           // the field separator
      {"ab\tcd", true},          // a control character
      {"aFUCKb", true},          // a listed Latin fragment, in capitals
      {"xxgamemASTERxx", true},  // "GameMaster" is listed with capitals, any case blocks
      {"운영자123", true},       // staff
      {"운영쟈", true},          // staff, a vowel swapped
      {"sixFOLDfan", true},      // the game's name
      {"Quorvane", true},        // the maker's name
      {"씨1발", true},           // a digit between the syllables
      {"쒸뻘놈아", true},        // tense consonants and a swapped vowel
      {"시이이발", true},        // a syllable drawn out
      {"ㅅ1ㅂ", true},           // letters split from their syllable
      {"tlqkf", true},           // typed with the keyboard left on Latin letters
      {"나는씹덕", true},        // a listed syllable inside a longer name
      {"b1tch", true},
      {"미라\u3000킴", false},  // a full-width blank is left to the length check
      // The commonest short forms and insults, and ordinary names that hold a shorter listed word's letters.
      {"ㅅㅂ", true},
      {"ㅆㅂ", true},
      {"ㅂㅅ", true},
      {"ㅈㄹ", true},
      {"미친", true},
      {"걸레", true},
      {"Dick", true},
      {"cock", true},
      {"wanker", true},
      {"twat", true},
      {"Enigma", false},
      {"Sigmund", false},
      {"Dogma", false},
      {"Essex", false},
      {"Sussex", false},
      {"Sexton", false},
      {"Scunthorpe", false},
      {"Shitake", false},
      {"Nazir", false},
      {"시발점", false},
      {"섹션", false},
      {"Mira", false},
      {"하늘다람쥐", false},
      {"시바견", false},  // a dog, not the curse
      {"병아리", false},
      {"개나리", false},
      {"새끼고양이", false},
      {"조카사랑", false},
      {"신발장", false},
      {"성기사", false},  // a paladin
      {"클리어", false},
      {"에미넴", false},
      {"Cassandra", false},
      {"Therapist", false},
      {"Grapefruit", false},
      {"player1", false},
      {"Мирослава", false},
      {"ميرا", false},
      {"ミラ", false},
  };
  for (const auto& [name, refused] : cases) EXPECT_EQ(NickNameChecker::badNameCheck(name), refused) << name;
}

// The kinds of fragment by the characters they use.
std::string KindOf(const std::string& word) {
  bool syllables = true, hangul = false, latin = false, digits = false;
  for (char32_t c : DecodeUtf8(word)) {
    const bool syllable = c >= 0xAC00 && c <= 0xD7A3, letter = (c >= 0x3131 && c <= 0x318E);
    const bool ascii = c >= 'a' && c <= 'z', digit = c >= '0' && c <= '9';
    if (!syllable && !letter && !ascii && !digit) return "other";
    syllables &= syllable;
    hangul |= syllable || letter;
    latin |= ascii;
    digits |= digit;
  }
  if (syllables) return "Hangul syllables only";
  if (hangul && !latin && !digits) return "Hangul letters only";
  if (hangul) return latin || digits ? "Hangul with Latin letters or digits" : "other";
  return digits ? "Latin letters and digits" : "Latin letters only";
}

TEST(NickNameChecker, TheListHoldsTheReservedCharactersThenDistinctFragmentsOfEachKind) {
  const auto& words = NickNameChecker::badwords();
  ASSERT_EQ(words.size(), 1968u);
  EXPECT_EQ(words[0], "\\");
  EXPECT_EQ(words[1], "`");
  std::set<std::string> seen;
  std::map<std::string, int> kinds;
  int single = 0;
  for (size_t i = 2; i < words.size(); ++i) {
    const std::string& word = words[i];
    EXPECT_TRUE(seen.insert(word).second) << word << " is listed twice";
    EXPECT_EQ(word.find(' '), std::string::npos) << word;
    const size_t length = Utf8Length(word);
    EXPECT_GE(length, 1u) << i;
    EXPECT_LE(length, 11u) << word;
    EXPECT_EQ(NickNameChecker::Lower(word), word) << "fragments are compared in lower case";
    const std::string kind = KindOf(word);
    EXPECT_NE(kind, "other") << word;
    ++kinds[kind];
    if (kind == "Hangul syllables only" && length == 1) ++single;
  }
  for (const auto& [kind, count] : kinds) std::cout << "[ words    ] " << kind << ": " << count << "\n";
  std::cout << "[ words    ] of them a single syllable: " << single << "\n";
  // The first letters of a curse's syllables (ㅅㅂ) count with the words written in Hangul alone.
  EXPECT_EQ(kinds["Hangul syllables only"] + kinds["Hangul letters only"], 1748);
  EXPECT_EQ(kinds["Hangul letters only"], 4);
  EXPECT_EQ(single, 20);
  EXPECT_EQ(kinds["Hangul with Latin letters or digits"], 128);
  EXPECT_EQ(kinds["Latin letters only"], 85);
  EXPECT_EQ(kinds["Latin letters and digits"], 5);
}

TEST(NickNameChecker, LengthsCountUtf16UnitsAndLowerCaseCoversOtherScripts) {
  EXPECT_EQ(NickNameChecker::Utf16Length("ab"), 2u);
  EXPECT_EQ(NickNameChecker::Utf16Length("미라"), 2u);
  EXPECT_EQ(NickNameChecker::Utf16Length("a😀"), 3u);
  EXPECT_EQ(NickNameChecker::Lower("ÀBÇ Δ Ж Ｆ"), "àbç δ ж ｆ");
}

}  // namespace
}  // namespace sixfold
