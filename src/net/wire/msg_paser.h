// The field reader that every receiver of a server line uses, and the quoting that makes free text one field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sixfold {

// A cursor over one received text. Indices count bytes; the separators and quotes are ASCII, so a field never
// starts or ends inside a UTF-8 character.
class MSG_paser {
 public:
  MSG_paser() = default;
  explicit MSG_paser(std::string_view text, int32_t start = 0) { SetText(text, start); }

  // Replaces the text (trailing NULs removed) and puts both positions at start.
  void SetText(std::string_view text, int32_t start = 0);
  void SetSeek(int32_t index) { seek_old = seek_new = index; }
  void SetParser(char separator) { parser = separator; }

  // The next field; "" once the end has been passed. A field that opens with a backtick runs to the closing
  // backtick, which is one not escaped by a backslash and followed by the separator or the end.
  std::string NextToken();
  void Skip(int count);
  // The rest of the text after the separator that ended the field read last; "" when nothing follows.
  std::string GetText() const;
  // True once a field has run to the end of the text.
  bool AtEnd() const { return seek_old < 0; }

  std::string Text;
  std::string Token;
  int32_t seek_old = 0;
  int32_t seek_new = 0;
  char parser = '|';
};

// Quotes one free-text field so that "|" and backticks inside it cannot split it or close it early. NULs are
// dropped (they would end the line); a quoted text also loses its trailing backslashes, which would escape
// the closing backtick. A text without "|" and backtick comes back unchanged.
std::string CPC(std::string_view text);

}  // namespace sixfold
