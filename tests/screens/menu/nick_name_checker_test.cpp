#include <gtest/gtest.h>

#include <set>

#include "base/text.h"
#include "screens/menu/nick_name_checker.h"

namespace sixfold {
namespace {

TEST(NickNameChecker, RefusesBlanksReservedCharactersAndListedFragments) {
  const std::pair<const char*, bool> cases[] = {
      {"", true},
      {"미라 킴", true},        // a blank inside
      {"Mira ", true},          // a blank at the end
      {"ab`cd", true},          // the protocol's quoting character
      {"ab\\cd", true},         // its escape character
      {"ab|cd", true},          // the field separator
      {"ab\tcd", true},         // a control character
      {"aFUCKb", true},         // a listed Latin fragment, in capitals
      {"xxgmxx", true},         // "GM" is listed with capitals and blocks any case
      {"운영자123", true},      // staff
      {"sixFOLDfan", true},     // the maker's name
      {"씨1발", true},          // a variant with a digit
      {"미라\u3000킴", false},  // a full-width blank is left to the length check
      {"Mira", false},
      {"하늘다람쥐", false},
      {"Мирослава", false},
      {"ميرا", false},
  };
  for (const auto& [name, refused] : cases) EXPECT_EQ(NickNameChecker::badNameCheck(name), refused) << name;
}

TEST(NickNameChecker, TheListStartsWithTheReservedCharactersAndHoldsDistinctFragments) {
  const auto& words = NickNameChecker::badwords();
  ASSERT_GT(words.size(), 200u);
  EXPECT_EQ(words[0], "\\");
  EXPECT_EQ(words[1], "`");
  std::set<std::string> seen;
  for (size_t i = 2; i < words.size(); ++i) {
    const std::string& word = words[i];
    EXPECT_TRUE(seen.insert(word).second) << word << " is listed twice";
    EXPECT_EQ(word.find(' '), std::string::npos) << word;
    const size_t length = Utf8Length(word);
    EXPECT_GE(length, 1u) << i;
    EXPECT_LE(length, 11u) << word;
    EXPECT_EQ(NickNameChecker::Lower(word), word) << "fragments are compared in lower case";
  }
}

TEST(NickNameChecker, LengthsCountUtf16UnitsAndLowerCaseCoversOtherScripts) {
  EXPECT_EQ(NickNameChecker::Utf16Length("ab"), 2u);
  EXPECT_EQ(NickNameChecker::Utf16Length("미라"), 2u);
  EXPECT_EQ(NickNameChecker::Utf16Length("a😀"), 3u);
  EXPECT_EQ(NickNameChecker::Lower("ÀBÇ Δ Ж Ｆ"), "àbç δ ж ｆ");
}

}  // namespace
}  // namespace sixfold
