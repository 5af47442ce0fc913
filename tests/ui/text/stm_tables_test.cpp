/*
 * Checks the hub's table lookups and translations, first on small tables written by the fixture
 * and then on the built table named lang. A table is written to the generated folder and the hub
 * loads it by name. The hub and the current language are shared by all the tests, so each test
 * sets the language it needs before it translates.
 */
#include <gtest/gtest.h>
#include <set>

#include "base/files.h"
#include "base/language.h"
#include "ui/hub/stm.h"
#include "widgets/label.h"

namespace sixfold {
namespace {

// Tables of the test's own, written where the game finds built tables and removed afterwards.
class TableFiles : public testing::Test {
 protected:
  // Returns the name it was given, ready to pass to the hub, and notes the path so that TearDown
  // removes the file.
  std::string Write(const std::string& name, std::string_view text) {
    const fs::path path = GeneratedFolder() / "table" / (name + ".u8csv");
    fs::create_directories(path.parent_path());
    EXPECT_TRUE(WriteFileAtomic(path, text));
    m_files.push_back(path);
    return name;
  }
  void TearDown() override {
    for (const auto& f : m_files) fs::remove(f);
  }
  // The language is set first: -1 makes the hub work out its column from the current language.
  void Speak(const std::string& code) {
    CurrentLanguage() = code;
    STM::I().SetLang_X(-1);
  }
  std::vector<fs::path> m_files;
};

TEST_F(TableFiles, CellsNumbersRowsAndTheCallersErrors) {
  // Gives four rows: the header, 7 and 42, a blank row, and the quoted cell with x. The last line
  // end adds none.
  const std::string t = Write("fixture_cells", "id,count\n7,42\n\n\"two\nlines\",x\n");
  STM& hub = STM::I();
  EXPECT_EQ(hub.Table_MaxRow(t), 4);
  EXPECT_EQ(hub.Table_Text(t, 1, 1), "42");
  EXPECT_EQ(hub.Table_Num(t, 1, 1), 42);
  EXPECT_EQ(hub.Table_FindRow(t, 0, "7"), 1);
  EXPECT_EQ(hub.Table_FindRow(t, 1, "x"), 3);  // the blank row 2 has no cell 1 and is passed over
  // The cell is stored with CR LF, yet a search with a bare LF finds it as well.
  EXPECT_EQ(hub.Table_FindRow(t, 0, "two\nlines"), 3);
  EXPECT_EQ(hub.Table_FindRow(t, 0, "two\r\nlines"), 3);
  EXPECT_EQ(hub.Table_FindRow(t, 0, "nothing"), -1);
  EXPECT_THROW(hub.Table_Text(t, 0, 2), std::out_of_range);  // the blank row
  // The column comes before the row: this asks for column 5 of row 1, the next line for column 0
  // of row 9.
  EXPECT_THROW(hub.Table_Text(t, 5, 1), std::out_of_range);
  EXPECT_THROW(hub.Table_Text(t, 0, 9), std::out_of_range);
  // The header cell holds the word id, which is no number.
  EXPECT_THROW(hub.Table_Num(t, 0, 0), std::invalid_argument);
}

TEST_F(TableFiles, AMissingTableIsNotCachedAndLoadsOnceItExists) {
  STM& hub = STM::I();
  // The failed load must leave nothing behind, or the load after Write would still find no table.
  EXPECT_EQ(hub.Table_Load("fixture_later"), nullptr);
  EXPECT_THROW(hub.Table_MaxRow("fixture_later"), std::runtime_error);
  Write("fixture_later", "a\nb");
  ASSERT_NE(hub.Table_Load("fixture_later"), nullptr);
  EXPECT_EQ(hub.Table_MaxRow("fixture_later"), 2);
}

TEST_F(TableFiles, TransFollowsTheLanguageAndFallsBackToTheSource) {
  STM& hub = STM::I();
  struct Case {
    const char* language;
    int column;
    const char* pause;
  };
  // The last case, sv, has no column of its own and takes the English one.
  for (const Case& c : {Case{"ko", 0, "일시 정지"}, Case{"en", 1, "Paused"}, Case{"ja", 2, "一時停止"},
                        Case{"zh_cn", 3, "暂停"}, Case{"ar", 9, "إيقاف مؤقت"}, Case{"th", 15, "หยุดชั่วคราว"},
                        Case{"sv", 1, "Paused"}}) {
    Speak(c.language);
    EXPECT_EQ(hub.Lang_X(), c.column) << c.language;
    EXPECT_EQ(hub.Trans("일시 정지"), c.pause) << c.language;
    EXPECT_EQ(hub.Trans("표에 없는 글"), "표에 없는 글") << c.language;
  }
  Speak("zh_cn");
  EXPECT_EQ(hub.Lang_X(), 3);
  EXPECT_EQ(Label::language, "zh-cn");  // labels follow the column they show
  Speak("en");
  // The same key is looked up with LF and with CR LF; both find the row, and the answer has CR LF
  // either way.
  EXPECT_EQ(hub.Trans("다른 기기에서 해당 계정으로 접속을 하였습니다.\n게임을 종료 합니다."),
            "This account was signed in on another device.\r\nThe game will close.");
  EXPECT_EQ(hub.Trans("다른 기기에서 해당 계정으로 접속을 하였습니다.\r\n게임을 종료 합니다."),
            "This account was signed in on another device.\r\nThe game will close.");
  EXPECT_EQ(hub.Trans(""), "");
}

TEST(Lang, EveryRowIsFullInEveryLanguageAndEveryKeyIsUnique) {
  STM& hub = STM::I();
  const TextTable* lang = hub.Table_Load("lang");
  ASSERT_NE(lang, nullptr);
  ASSERT_GT(lang->size(), 100u);
  std::set<std::string> keys;
  for (size_t y = 0; y < lang->size(); ++y) {
    const auto& row = (*lang)[y];
    // Stops the test at a short row, so the checks below have a full row and its key to work on.
    ASSERT_EQ(row.size(), size_t(TABLE_LANG_X::COUNT)) << "row " << y;
    for (const auto& cell : row) EXPECT_FALSE(cell.empty()) << "row " << y;
    // The first column is the key Trans looks up; insert reports false when the key was already
    // there.
    EXPECT_TRUE(keys.insert(row[0]).second) << row[0];
  }
  EXPECT_EQ((*lang)[0][size_t(TABLE_LANG_X::KO)], "한국어");
  EXPECT_EQ((*lang)[0][size_t(TABLE_LANG_X::TH)], "ไทย");
}

TEST(Lang, KoreanBuiltFromFragmentsStaysTheSameAndOtherLanguagesTranslateEachFragment) {
  STM& hub = STM::I();
  // The sentence is joined from translated pieces around a date and a reason, so each piece must
  // carry its share of the wording. In English the first ends in "until " and the second begins
  // with the full stop.
  auto ban = [&hub] {
    return hub.Trans("시스템에 의해 ") + "[2024-03-05 14:00]" +
           hub.Trans(" 까지\n 게임 접속을 제한 합니다.\n사유 : ") + "spam";
  };
  CurrentLanguage() = "ko";
  hub.SetLang_X(-1);
  EXPECT_EQ(ban(), "시스템에 의해 [2024-03-05 14:00] 까지\r\n 게임 접속을 제한 합니다.\r\n사유 : spam");
  CurrentLanguage() = "en";
  hub.SetLang_X(-1);
  EXPECT_EQ(ban(), "Your access is restricted until [2024-03-05 14:00].\r\nReason: spam");
}

TEST(InvertArabicText, ReversesEachRunOfArabicInPlace) {
  // The space ends a run, so each word is reversed on its own and the words keep their places.
  EXPECT_EQ(STM::Invert_ArabicText("مرحبا بك"), "ابحرم كب");
  EXPECT_EQ(STM::Invert_ArabicText("Score: 12"), "Score: 12");
  // The two bytes are one Arabic letter in UTF-8 and must stay in order. The literal is split
  // because b is a hex digit and would be read as part of the escape.
  EXPECT_EQ(STM::Invert_ArabicText("a\xd9\x85"
                                   "b"),
            "a\xd9\x85"
            "b");  // a single unit stays where it is
  EXPECT_EQ(STM::Invert_ArabicText("OK نعم!"), "OK معن!");
}

}  // namespace
}  // namespace sixfold
