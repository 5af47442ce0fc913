// The client's side of the rule that a request is done once. The server answers a request that comes first
// after a saved login, and equals the account's last handled line, with the answer it gave that line instead
// of doing it again. So a new request must never be taken for that line: when the server may still hold a
// line equal to it, a read that changes nothing goes first and must be answered, which moves the server past
// it. A request written again after a cut is then answered as before only if the server really did it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sixfold {

class ReplayGuard {
 public:
  // The read to write (and have answered) before a request written for the first time, or none. Only a
  // logged-in link resumes, so only there can a line be answered as before.
  std::optional<std::string> ReadBefore(std::string_view request, bool loggedIn) const;
  // A request line went out (not the saved login).
  void Written(std::string_view request);
  // Its answer came. A refusal that shows the link was not logged in (reply "ERR|11" or "MSG|4") says
  // nothing of the account's last line.
  void Answered(std::string_view request, std::string_view reply);

 private:
  // Nothing answered yet in this process: the server may hold any line.
  bool m_unknown = true;
  // The lines the server may hold as the last one: the last answered and those written since.
  std::vector<std::string> m_lastLines;
};

}  // namespace sixfold
