/*
 * Compares the text-table reader's rows with those expected for short texts, then feeds it one
 * line with more cells than it keeps. The cases settle points on which readers of such files
 * differ, such as line ends inside quotes, blank lines and text after a closing quote.
 */
#include "ui/text/csv_table.h"

#include <gtest/gtest.h>

namespace sixfold {
namespace {

using Rows = TextTable;

TEST(CsvTable, ReadsTheCasesOfTheFormat) {
  struct Case {
    const char* name;
    std::string_view text;
    Rows rows;
  };
  const Case cases[] = {
      {"plain cells", "a,b,c\nd", {{"a", "b", "c"}, {"d"}}},
      {"every line end", "a\rb\r\nc\nd", {{"a"}, {"b"}, {"c"}, {"d"}}},
      {"blank lines are rows without cells", "a\n\nb\r\n\r\nc", {{"a"}, {}, {"b"}, {}, {"c"}}},
      {"a trailing comma is an empty cell", "a,\n,", {{"a", ""}, {"", ""}}},
      {"quoted comma", "\"a,b\",c", {{"a,b", "c"}}},
      {"doubled quote", "\"say \"\"hi\"\"\",x", {{"say \"hi\"", "x"}}},
      {"line break inside quotes is CR LF",
       "\"one\ntwo\",x\n\"three\r\nfour\"",
       {{"one\r\ntwo", "x"}, {"three\r\nfour"}}},
      {"quote then another character stays quoted", "\"ab\"c,d\",e", {{"abc,d", "e"}}},
      {"a quote inside a plain cell is ordinary", "a\"b,c", {{"a\"b", "c"}}},
      {"unterminated quote ends with the text", "\"abc\ndef", {{"abc\r\ndef"}}},
      {"no extra row after the last line end", "a\n", {{"a"}}},
      {"empty text", "", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseCsvTable(c.text), c.rows) << c.name;
}

TEST(CsvTable, KeepsTheFirstThousandCellsAndReadsPastTheRest) {
  std::string line;
  // Cell 1100 lies beyond the limit and holds a quoted line break, so the reader must go on
  // following quotes in cells it drops. If it did not, y would begin a row of its own.
  for (int i = 0; i < 1200; ++i) line += (i ? "," : "") + (i == 1100 ? "\"x\ny\"" : std::to_string(i));
  const Rows rows = ParseCsvTable(line + "\nnext");
  ASSERT_EQ(rows.size(), 2u);  // the quoted line break in a dropped cell does not start a row
  ASSERT_EQ(rows[0].size(), kMaxCellsPerRow);
  // Cells are numbered from 0, so the thousandth reads 999.
  EXPECT_EQ(rows[0].back(), "999");
  EXPECT_EQ(rows[1], std::vector<std::string>{"next"});
}

}  // namespace
}  // namespace sixfold
