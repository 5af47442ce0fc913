// Cuts NUL-ended lines out of the bytes received on one connection, with a limit on the length of a line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sixfold {

// The longest line either side accepts, in bytes without its NUL. Progress texts are the largest lines.
inline constexpr size_t kMaxLineBytes = 1 << 20;

// One per connection: a new connection starts with a new reader (or Reset), so that a line cut off by the end
// of one connection never joins the first line of the next.
class LineReader {
 public:
  explicit LineReader(size_t maxLineBytes = kMaxLineBytes) : m_max(maxLineBytes) {}

  // Appends received bytes and moves every complete line, in order, to lines. Bytes after the last NUL wait
  // for the rest of their line. Answers false once a line has grown beyond the limit; the reader then takes
  // nothing more until Reset, since the place where the next line starts is lost.
  bool Feed(std::string_view bytes, std::vector<std::string>& lines);
  void Reset();

  bool Overflowed() const { return m_overflowed; }
  // Bytes of a line that has not ended yet.
  size_t Pending() const { return m_pending.size(); }

 private:
  size_t m_max;
  std::string m_pending;
  bool m_overflowed = false;
};

// The bytes that carry one line: the text and its NUL.
std::string FrameLine(std::string_view line);

// Lines that the client drops before reading them: the empty line, "!" and "bye".
bool IsFillerLine(std::string_view line);

}  // namespace sixfold
