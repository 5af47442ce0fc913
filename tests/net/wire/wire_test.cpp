// The wire pieces: the field reader and its quoting, line framing, check values and the sorting of lines.
#include <gtest/gtest.h>

#include "net/wire/check_value.h"
#include "net/wire/line_reader.h"
#include "net/wire/msg_paser.h"
#include "net/wire/wire_lines.h"

namespace sixfold {
namespace {

using Strings = std::vector<std::string>;

// Reads a fixed number of fields instead of stopping at the end, so a case can ask for one more
// than the text holds and see that it comes back empty.
Strings ReadFields(std::string_view text, int reads) {
  MSG_paser parser(text);
  Strings fields;
  for (int i = 0; i < reads; ++i) fields.push_back(parser.NextToken());
  return fields;
}

TEST(MsgPaserTest, ReadsPlainAndQuotedFields) {
  struct Case {
    std::string text;
    Strings fields;
  };
  // A backtick in the middle of a quoted field stays text unless a separator or the end follows
  // it, and a field never closed runs to the end, pipe included. The last case gives its length
  // because a plain literal would stop at the first NUL.
  const std::vector<Case> cases = {
      {"a|b", {"a", "b", ""}},
      {"a|", {"a", "", ""}},
      {"`x|y`|z", {"x|y", "z", ""}},
      {"`it\\`s`|z", {"it`s", "z", ""}},
      {"`open|rest", {"open|rest", "", ""}},
      // A backslash before the backtick keeps the field open up to the next backtick that may close it.
      {"`a\\`|b`|c", {"a`|b", "c", ""}},
      {"`a`b`|c", {"a`b", "c", ""}},
      {"``|c", {"", "c", ""}},
      {std::string("a|b\0\0", 5), {"a", "b", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadFields(c.text, 3), c.fields) << c.text;
}

TEST(MsgPaserTest, GetTextIsTheRestAfterTheFieldReadLast) {
  MSG_paser parser("ge|123|a|`b|c`|d");
  parser.Skip(2);
  // The rest comes back raw, with its quotes, and asking for it does not move the reader: the next
  // Skip still starts at the field a.
  EXPECT_EQ(parser.GetText(), "a|`b|c`|d");
  parser.Skip(2);
  EXPECT_EQ(parser.Token, "b|c");
  EXPECT_EQ(parser.GetText(), "d");
  parser.NextToken();
  EXPECT_EQ(parser.GetText(), "");
  // A new text with its start position makes the used-up reader usable again, and the separator
  // can be changed on the same object.
  parser.SetText("x,y", 0);
  parser.SetParser(',');
  EXPECT_EQ(parser.NextToken(), "x");
}

TEST(CpcTest, QuotesOnlyWhatNeedsItAndReadsBackWhole) {
  EXPECT_EQ(CPC("plain text"), "plain text");
  EXPECT_EQ(CPC("a|gem|99"), "`a|gem|99`");
  const Strings texts = {"a|gem|99", "it`s", "`", "|", "ends\\`", "x\\|y", "`|`|``", "한|글"};
  for (const std::string& text : texts) {
    // The field appended here shows that the closing quote was found; otherwise the first read
    // would swallow it.
    MSG_paser parser(CPC(text) + "|next");
    EXPECT_EQ(parser.NextToken(), text) << text;
    EXPECT_EQ(parser.NextToken(), "next") << text;
  }
  // NULs would end the line; trailing backslashes would escape the closing quote.
  EXPECT_EQ(CPC(std::string("a\0b", 3)), "ab");
  EXPECT_EQ(MSG_paser(CPC("a|b\\\\")).NextToken(), "a|b");
}

TEST(FieldsTest, EachSingleValueIsOneField) {
  // The empty second field is the place where SealLine later puts the check value. Text quotes
  // itself when it holds a separator, while Raw goes in untouched, so x|y reads as two fields.
  const std::string request = RequestText("se", Fields().Text("nick").Text("a|gem|99").Int(-3).Raw("x|y"));
  EXPECT_EQ(request, "se||nick|`a|gem|99`|-3|x|y");
  EXPECT_EQ(RequestText("logout"), "logout||");
}

TEST(LineReaderTest, CutsLinesAcrossReceives) {
  LineReader reader(8);
  Strings lines;
  EXPECT_TRUE(reader.Feed("ab", lines));
  EXPECT_TRUE(lines.empty());
  // The first NUL completes the waiting "ab" to "abc", the second ends "de", and "f" stays behind
  // as the one pending byte.
  EXPECT_TRUE(reader.Feed(std::string("c\0de\0f", 6), lines));
  EXPECT_EQ(lines, (Strings{"abc", "de"}));
  EXPECT_EQ(reader.Pending(), 1u);
  // A new connection starts clean: the cut-off "f" never joins its first line.
  reader.Reset();
  // The reader appends to the list it is given and leaves older lines in it, so the test empties
  // it itself.
  lines.clear();
  EXPECT_TRUE(reader.Feed(std::string("g\0", 2), lines));
  EXPECT_EQ(lines, Strings{"g"});
}

TEST(LineReaderTest, RefusesALineBeyondTheLimit) {
  LineReader reader(4);
  Strings lines;
  // The limit counts the bytes before the NUL: four pass with a limit of 4, and the fifth,
  // arriving with "de" after "abc", is refused.
  EXPECT_TRUE(reader.Feed(std::string("abcd\0", 5), lines));
  EXPECT_FALSE(reader.Feed("abc", lines) && reader.Feed("de", lines));
  EXPECT_TRUE(reader.Overflowed());
  // An overflow lasts: a later NUL does not bring the reader back into step, and "ok" is not
  // delivered.
  EXPECT_FALSE(reader.Feed(std::string("\0ok\0", 4), lines));
  EXPECT_EQ(lines, Strings{"abcd"});
  EXPECT_EQ(FrameLine("me"), std::string("me\0", 3));
  EXPECT_TRUE(IsFillerLine("") && IsFillerLine("!") && IsFillerLine("bye") && !IsFillerLine("me"));
}

TEST(CheckValueTest, SealsOnlyRequestsWithAKeyAndTwoSeparators) {
  const uint16_t key = 4242;
  const SealedLine mail = SealLine("m_l||0|10", key, kShippedServerChunk);
  // The check value covers only what follows the second separator, here 0|10, and is written
  // between the first two.
  EXPECT_EQ(mail.line, "m_l|" + std::to_string(CheckValue(key, kShippedServerChunk, "0|10")) + "|0|10");
  EXPECT_EQ(mail.command, "m_l");
  // Whatever already stands in the check field is replaced, not added to the sum.
  EXPECT_EQ(SealLine("m_l|junk|0|10", key, kShippedServerChunk).line, mail.line);
  // Too few separators or an empty command: such lines go out as they are, and the empty command
  // tells the caller that nothing was sealed.
  for (const char* unchanged : {"me", "exit", "|x|y", "ge|x"}) {
    EXPECT_EQ(SealLine(unchanged, key, kShippedServerChunk).line, unchanged);
    EXPECT_EQ(SealLine(unchanged, key, kShippedServerChunk).command, "");
  }
  // A key of 0 means that there is none yet, so the line stays unsealed.
  EXPECT_EQ(SealLine("m_l||0|10", 0, kShippedServerChunk).line, "m_l||0|10");
  // The key and the build constant both change the value.
  EXPECT_NE(CheckValue(1, 4271, "0|10"), CheckValue(2, 4271, "0|10"));
  EXPECT_NE(CheckValue(1, 4271, "0|10"), CheckValue(1, 4272, "0|10"));
  const auto parts = SplitCheckedLine(mail.line);
  ASSERT_TRUE(parts);
  EXPECT_TRUE(CheckMatches(*parts, key, kShippedServerChunk));
  EXPECT_FALSE(CheckMatches(*parts, key + 1, kShippedServerChunk));
  // The field must be a whole decimal number that fits 16 bits; 65536 is one more than the
  // largest.
  EXPECT_FALSE(ParseCheckField("65536") || ParseCheckField("-1") || ParseCheckField("") ||
               ParseCheckField("1a"));
}

TEST(ServerLineTest, GreetingsNeedAKeyOfTwoDigitsOrMore) {
  EXPECT_FALSE(IsGreeting("CHUNK|1"));
  EXPECT_EQ(GreetingKey("CHUNK|65535"), uint16_t(65535));
  EXPECT_EQ(GreetingKey("CHUNK|65536"), std::nullopt);
  // The shape and the key are judged apart: this line counts as a greeting although its number
  // does not fit a key.
  EXPECT_TRUE(IsGreeting("CHUNK|65536"));
  EXPECT_EQ(GreetingLine(10), "CHUNK|10");
}

TEST(ServerLineTest, ARepliesTextCannotPassForAPush) {
  const uint16_t key = 777;
  const std::string reply = ReplyLine("ge", "CHAT|me|ALERT|x", key, kShippedServerChunk);
  // The reply matches the waiting command and its check value, so the markers inside its text are
  // not looked at.
  EXPECT_EQ(ClassifyServerLine(reply, "ge", key, kShippedServerChunk).kind, ServerLineKind::Reply);
  // Without a matching request the earliest marker decides, and the text is all after it.
  const ServerLine push = ClassifyServerLine(reply, "se", key, kShippedServerChunk);
  EXPECT_EQ(push.kind, ServerLineKind::Chat);
  EXPECT_EQ(push.text, "me|ALERT|x");
  // ALERT stands first here, so the later CHAT marker is just part of its text.
  EXPECT_EQ(ClassifyServerLine("ALERT|hi CHAT|x", "", key, kShippedServerChunk).text, "hi CHAT|x");
  EXPECT_EQ(ClassifyServerLine("MSG|4", "ge", key, kShippedServerChunk).kind, ServerLineKind::Result);
  EXPECT_EQ(ClassifyServerLine("ERR|0", "ge", key, kShippedServerChunk).kind, ServerLineKind::Error);
  EXPECT_EQ(ClassifyServerLine("CHUNK|123", "ge", key, kShippedServerChunk).key, uint16_t(123));
}

}  // namespace
}  // namespace sixfold
