/*
 * Checks that text saved through the guarded store comes back whole, and that what cannot be read
 * back comes out as the caller's default. The tests reach one settings store two ways: through the
 * guard, and directly under the scrambled key, to inspect or replace what was written. The guard
 * also keeps its own list of keys there, which must work again after an account reset. The
 * language tests use the same store for the player's choice.
 */
#include "net/store/guarded_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/text.h"
#include "net/store/device_id.h"
#include "net/store/language_codes.h"
#include "net/store/test_support.h"

namespace sixfold {
namespace {
using testing::StoreScope;
using testing::TempFolder;

TEST(GuardedStore, ValuesReadBackUnchanged) {
  StoreScope scope;
  // Each value overwrites the one before under the same key. Commas, pipes and backticks must
  // survive as text, and an empty value must come back empty, not as the default that a missing
  // key gives.
  for (const std::string value : {"plain", "a,b,,c", "x|y`z", "한국어 텍스트", "😀 emoji", "", "0"}) {
    scope.Guarded().SaveText("KEY_1", value);
    EXPECT_EQ(scope.Guarded().LoadText("KEY_1", "default"), value);
  }
}

TEST(GuardedStore, MissingForeignOrDamagedEntriesReadAsTheDefault) {
  StoreScope scope("device-A");
  EXPECT_EQ(scope.Guarded().LoadText("NEVER", "d"), "d");
  EXPECT_TRUE(scope.Settings().Keys().empty()) << "a load writes nothing";

  scope.Guarded().SaveText("LOGIN_UID", "12345");
  // Entries lie under their scrambled name, so the raw text is fetched that way; the dereference
  // below relies on the entry being there.
  const std::string storedKey = GuardedStore::ScrambleText("LOGIN_UID");
  const std::string stored = *scope.Settings().Get(storedKey);
  // Same settings, same entry, only the device id differs: what one device wrote reads as missing
  // on the other.
  GuardedStore otherDevice(scope.Settings(), "device-B");
  EXPECT_EQ(otherDevice.LoadText("LOGIN_UID", "d"), "d");

  struct Case {
    const char* what;
    std::string text;
  };
  std::string changed = stored;
  // Picks a letter that surely differs: an A becomes B, anything else becomes A.
  changed[2] = changed[2] == 'A' ? 'B' : 'A';
  for (const Case& c : {Case{"one character changed", changed}, Case{"not base64", "%%%"},
                        Case{"no comma", "YWJj"}, Case{"empty", ""}}) {
    scope.Settings().Set(storedKey, c.text);
    EXPECT_EQ(scope.Guarded().LoadText("LOGIN_UID", "d"), "d") << c.what;
  }
}

TEST(GuardedStore, ScrambleIsAnInvolutionThatKeepsCommasAndLength) {
  for (const std::string text : {"LOGIN_UID", "a,b", "Grüße ☃ 😀", "", "~ !r,"}) {
    // Applied twice it gives the text back, so one function both scrambles and restores. Lengths
    // are compared in bytes, multi-byte letters included.
    EXPECT_EQ(GuardedStore::ScrambleText(GuardedStore::ScrambleText(text)), text);
    EXPECT_EQ(GuardedStore::ScrambleText(text).size(), text.size());
  }
  EXPECT_EQ(GuardedStore::ScrambleText(","), ",");
  // The key list is split at commas, so no character of an ordinary key may scramble into one, or
  // its name would fall into two. The range from 0 to z also holds punctuation, which the filter
  // drops except for the underscore.
  for (char c = '0'; c <= 'z'; ++c)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_')
      EXPECT_NE(GuardedStore::ScrambleText(std::string(1, c)), ",") << c;
  EXPECT_NE(GuardedStore::ScrambleText("LOGIN_PASS"), "LOGIN_PASS");
}

TEST(GuardedStore, TheKeyListNamesEveryKeyOnce) {
  StoreScope scope;
  scope.Guarded().SaveText("A", "1");
  scope.Guarded().SaveText("B", "2");
  scope.Guarded().SaveText("A", "3");
  const auto list = Split(scope.Guarded().LoadText(GuardedStore::kKeyListKey, ""), ',');
  // The list is itself saved as an entry, so its own key joins right after A and before B; the
  // second save of A adds nothing.
  const std::vector<std::string> expected = {GuardedStore::ScrambleText("A"),
                                             GuardedStore::ScrambleText(GuardedStore::kKeyListKey),
                                             GuardedStore::ScrambleText("B")};
  EXPECT_EQ(list, expected);
}

TEST(GuardedStore, AccountInitKeepsConsentAndBannerSettingsOnly) {
  StoreScope scope;
  GuardedStore& store = scope.Guarded();
  store.SaveText("MAINMENU_POLICY", "true");
  store.SaveText("BIG_BANNER_OFFLIST", "3,4");
  store.SaveText("LOGIN_UID", "77");
  store.SaveText("PRIVATE_VALUE_gem", "5");
  scope.Settings().Set("PLAIN_SETTING", "kept");  // not written through the guarded store
  store.AccountInit();
  EXPECT_EQ(store.LoadText("LOGIN_UID", "none"), "none");
  EXPECT_EQ(store.LoadText("PRIVATE_VALUE_gem", "none"), "none");
  EXPECT_EQ(store.LoadText("MAINMENU_POLICY", "none"), "true");
  EXPECT_EQ(store.LoadText("BIG_BANNER_OFFLIST", "none"), "3,4");
  // Not saved above, so this zero is written by the reset itself.
  EXPECT_EQ(store.LoadText("BIG_BANNER_OFFTIME", "none"), "0");
  EXPECT_EQ(scope.Settings().GetString("PLAIN_SETTING"), "kept");
  store.SaveText("LOGIN_UID", "78");  // the key list works again after the reset
  EXPECT_EQ(store.LoadText("LOGIN_UID", "none"), "78");
}

TEST(GuardedStore, SettingsFileAndDeviceIdAreTheOwnersAlone) {
  TempFolder folder;
  const std::string id = LoadOrCreateDeviceId(folder.Path());
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(LoadOrCreateDeviceId(folder.Path()), id) << "made once, then kept";
  std::string error;
  auto settings = SettingsStore::Open(folder.Path(), &error);
  ASSERT_TRUE(settings) << error;
  GuardedStore(*settings, id).SaveText("LOGIN_PASS", "secret");
  ASSERT_TRUE(settings->Flush());
  for (const char* name : {"device_id", "settings.json"}) {
    struct stat info{};
    ASSERT_EQ(::stat((folder.Path() / name).c_str(), &info), 0) << name;
    // The mask 0077 picks the rights of group and others: mode 0600 gives 0, while 0644 would give
    // 0044.
    EXPECT_EQ(info.st_mode & 0077, 0u) << name << " is readable by others";
  }
}

TEST(LanguageCodes, StoredChoiceElseSystemLanguage) {
  StoreScope scope;
  struct Case {
    const char* system;
    const char* code;
  };
  for (const Case& c : {Case{"Korean", "ko"}, Case{"Chinese", "zh_cn"}, Case{"ChineseSimplified", "zh_cn"},
                        Case{"ChineseTraditional", "zh_tw"}, Case{"Slovak", "sk"}, Case{"Unknown", "en"},
                        Case{"Klingon", "en"}})
    EXPECT_EQ(LanguageCodes::Choose(scope.Guarded(), c.system).m_LANG, c.code) << c.system;
  EXPECT_EQ(LanguageCodes::LANG_TABLE().size(), 43u);
  EXPECT_EQ(LanguageCodes::Choose(scope.Guarded(), "Korean").m_FLAG, "none");
  // A stored choice beats the system language, Korean here, and its capitals come back in lower
  // case.
  scope.Guarded().SaveText("SELECT_LANG", "JA");
  scope.Guarded().SaveText("SELECT_FLAG", "KR");
  const LanguageCodes chosen = LanguageCodes::Choose(scope.Guarded(), "Korean");
  EXPECT_EQ(chosen.m_LANG, "ja");
  EXPECT_EQ(chosen.m_FLAG, "kr");
}

TEST(LanguageCodes, DesktopCodesNameTheSystemLanguage) {
  struct Case {
    const char* code;
    const char* name;
  };
  // Codes match in either case, as zh_cn and zh_TW show, and pt_BR loses its region. The name
  // Unknown given for xx is one that Choose turns into English.
  for (const Case& c :
       {Case{"en", "English"}, Case{"zh_cn", "ChineseSimplified"}, Case{"zh_TW", "ChineseTraditional"},
        Case{"pt_BR", "Portuguese"}, Case{"ko", "Korean"}, Case{"xx", "Unknown"}})
    EXPECT_EQ(LanguageCodes::SystemLanguageOfCode(c.code), c.name) << c.code;
}

}  // namespace
}  // namespace sixfold
