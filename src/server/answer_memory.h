// The answer to each account's last handled line, when that line changed something, kept until the account's
// next line of any kind, so that a request the client sends again after its answer was lost is answered with
// what was done instead of being done twice. Kept in the database beside the changes it answers, so a restart
// keeps it too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "server/database.h"

namespace sixfold {

class AnswerMemory {
 public:
  explicit AnswerMemory(ServerDatabase& db);

  // The payload answered to this very request (command and payload, without the check value), if it is the
  // account's last one.
  std::optional<std::string> Find(int64_t account, std::string_view request);
  // Within the transaction of the request's changes; Committed once they are in.
  void Remember(int64_t account, std::string_view request, std::string_view reply);
  void Committed(int64_t account) { m_accounts.insert(account); }
  // The account has gone past its last answer.
  void Forget(int64_t account);

 private:
  ServerDatabase& m_db;
  // The accounts with a remembered answer, so that requests of the others touch nothing.
  std::unordered_set<int64_t> m_accounts;
};

}  // namespace sixfold
