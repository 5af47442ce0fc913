/*
 * Walks a received text field by field and quotes free text so that it survives the walk as one
 * field. seek_old is where the next field starts, or -1 past the end; seek_new is the separator
 * that ended the last one. Reading "a" from "a|b" leaves them at 2 and 1, so GetText gives "b".
 */
#include "net/wire/msg_paser.h"

#include "base/text.h"

namespace sixfold {

void MSG_paser::SetText(std::string_view text, int32_t start) {
  while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
  Text.assign(text);
  Token.clear();
  SetSeek(start);
}

namespace {

// Index of the backtick that closes a field quoted at open, or npos.
size_t FindClosingQuote(const std::string& text, size_t open, char separator) {
  for (size_t i = open + 1; i < text.size(); ++i) {
    if (text[i] != '`' || text[i - 1] == '\\') continue;
    // A bare backtick with other text behind it does not close the field and is kept as content.
    if (i + 1 == text.size() || text[i + 1] == separator) return i;
  }
  return std::string::npos;
}

}  // namespace

std::string MSG_paser::NextToken() {
  if (seek_old < 0) return "";
  const size_t start = size_t(seek_old);
  // A start equal to the size is still valid: "a|" has an empty second field.
  if (start > Text.size()) {
    seek_old = seek_new = -1;
    return "";
  }
  if (start < Text.size() && Text[start] == '`') {
    const size_t close = FindClosingQuote(Text, start, parser);
    if (close == std::string::npos) {
      // With no closing quote, the rest of the text becomes the field, separators included.
      Token = Text.substr(start + 1);
      seek_old = seek_new = -1;
    } else {
      Token = ReplaceAll(Text.substr(start + 1, close - start - 1), "\\`", "`");
      seek_new = int32_t(close + 1);
      seek_old = close + 1 < Text.size() ? int32_t(close + 2) : -1;
    }
    return Token;
  }
  const size_t end = Text.find(parser, start);
  if (end == std::string::npos) {
    Token = Text.substr(start);
    seek_old = seek_new = -1;
  } else {
    Token = Text.substr(start, end - start);
    seek_new = int32_t(end);
    seek_old = int32_t(end + 1);
  }
  return Token;
}

void MSG_paser::Skip(int count) {
  for (int i = 0; i < count; ++i) NextToken();
}

std::string MSG_paser::GetText() const {
  if (seek_new < 0 || size_t(seek_new) + 1 > Text.size()) return "";
  return Text.substr(size_t(seek_new) + 1);
}

std::string CPC(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (char c : text)
    if (c != '\0') plain += c;
  if (plain.find_first_of("`|") == std::string::npos) return plain;
  while (!plain.empty() && plain.back() == '\\') plain.pop_back();
  // The text a|b`c goes out as `a|b\`c`, and NextToken turns it back.
  return "`" + ReplaceAll(std::move(plain), "`", "\\`") + "`";
}

}  // namespace sixfold
