// Feeds random bytes in random pieces to the line reader: the lines must be the NUL-separated parts, in
// order, however the bytes are cut, and a line beyond the limit must stop the reader.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "net/wire/line_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t step = 1 + data[0] % 17;
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  constexpr size_t kLimit = 64;

  std::vector<std::string> expected;
  bool overflow = false;
  std::string line;
  for (char c : bytes) {
    if (c == '\0') {
      expected.push_back(line);
      line.clear();
    } else if (line.size() == kLimit) {
      overflow = true;
      break;
    } else {
      line += c;
    }
  }

  sixfold::LineReader reader(kLimit);
  std::vector<std::string> lines;
  bool ok = true;
  for (size_t at = 0; at < bytes.size() && ok; at += step)
    ok = reader.Feed(std::string_view(bytes).substr(at, step), lines);
  if (ok == overflow) std::abort();
  if (!overflow && lines != expected) std::abort();
  if (overflow &&
      (lines.size() > expected.size() || !std::equal(lines.begin(), lines.end(), expected.begin())))
    std::abort();
  return 0;
}
