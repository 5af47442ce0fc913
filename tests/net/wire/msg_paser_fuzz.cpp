// Any text must read without running past its end, and any free text quoted with CPC must read back as one
// field, whole (less NULs and the trailing backslashes of a quoted text), with the next field after it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "net/wire/msg_paser.h"

namespace {

std::string Expected(const std::string& text) {
  std::string plain;
  for (char c : text)
    if (c != '\0') plain += c;
  if (plain.find_first_of("`|") != std::string::npos)
    while (!plain.empty() && plain.back() == '\\') plain.pop_back();
  return plain;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  sixfold::MSG_paser parser(text);
  for (size_t reads = 0; !parser.AtEnd(); ++reads) {
    parser.NextToken();
    if (reads > text.size() + 1) std::abort();
    if (parser.seek_old > int32_t(parser.Text.size()) + 1) std::abort();
    parser.GetText();
  }
  if (!parser.NextToken().empty()) std::abort();

  sixfold::MSG_paser quoted(sixfold::CPC(text) + "|end");
  if (quoted.NextToken() != Expected(text)) std::abort();
  if (quoted.NextToken() != "end") std::abort();
  return 0;
}
