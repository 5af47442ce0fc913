/*
 * Tracks which lines the server may still hold as its last one: Written adds a candidate, Answered
 * narrows them to the line just answered, and ReadBefore asks for a harmless read when a new
 * request equals a candidate.
 */
#include "net/wire/replay_guard.h"

#include <algorithm>

#include "net/wire/wire_lines.h"

namespace sixfold {

namespace {
constexpr std::string_view kWalletRead = "inven||money";
constexpr std::string_view kOtherRead = "inven||now";
}  // namespace

std::optional<std::string> ReplayGuard::ReadBefore(std::string_view request, bool loggedIn) const {
  if (!loggedIn) return std::nullopt;
  if (!m_unknown && std::find(m_lastLines.begin(), m_lastLines.end(), request) == m_lastLines.end())
    return std::nullopt;
  // The read must differ from the request, or it would itself become the last line that the
  // request repeats.
  return std::string(request == kWalletRead ? kOtherRead : kWalletRead);
}

void ReplayGuard::Written(std::string_view request) {
  if (std::find(m_lastLines.begin(), m_lastLines.end(), request) == m_lastLines.end())
    m_lastLines.emplace_back(request);
}

void ReplayGuard::Answered(std::string_view request, std::string_view reply) {
  if (reply == ErrorLine(ServerCode::LoginFirst) || reply == ResultLine(ServerCode::DuplicateLogin)) return;
  m_unknown = false;
  m_lastLines.assign(1, std::string(request));
}

}  // namespace sixfold
