/*
 * Joins received chunks into whole lines and, on the sending side, closes a line with its NUL.
 */
#include "net/wire/line_reader.h"

namespace sixfold {

bool LineReader::Feed(std::string_view bytes, std::vector<std::string>& lines) {
  if (m_overflowed) return false;
  while (!bytes.empty()) {
    const size_t nul = bytes.find('\0');
    const std::string_view piece = bytes.substr(0, nul);
    // With a limit of 4, "ab" waiting and "cde" arriving make 5 and trip it; lines completed
    // earlier in this call remain in lines.
    if (m_pending.size() + piece.size() > m_max) {
      m_overflowed = true;
      m_pending.clear();
      return false;
    }
    m_pending.append(piece);
    if (nul == std::string_view::npos) break;
    lines.push_back(std::move(m_pending));
    // A moved-from string has unspecified content, so it is emptied before the next line.
    m_pending.clear();
    bytes.remove_prefix(nul + 1);
  }
  return true;
}

void LineReader::Reset() {
  m_pending.clear();
  m_overflowed = false;
}

std::string FrameLine(std::string_view line) {
  std::string framed;
  framed.reserve(line.size() + 1);
  framed.append(line);
  framed.push_back('\0');
  return framed;
}

bool IsFillerLine(std::string_view line) { return line.empty() || line == "!" || line == "bye"; }

}  // namespace sixfold
