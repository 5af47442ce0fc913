/*
 * Stores one answer per account in last_answers and mirrors the accounts that have one in
 * m_accounts, so that Find and Forget return without a query for the rest. The set is loaded at
 * construction; after that, Remember writes the row alone, and the caller brings the set in line
 * through Committed once its transaction has succeeded.
 */
#include "server/answer_memory.h"

namespace sixfold {

AnswerMemory::AnswerMemory(ServerDatabase& db) : m_db(db) {
  SQLite::Statement query(m_db.Sql(), "SELECT account FROM last_answers");
  while (query.executeStep()) m_accounts.insert(query.getColumn(0).getInt64());
}

std::optional<std::string> AnswerMemory::Find(int64_t account, std::string_view request) {
  if (!m_accounts.contains(account)) return std::nullopt;
  SQLite::Statement query(m_db.Sql(), "SELECT reply FROM last_answers WHERE account = ? AND request = ?");
  query.bind(1, account);
  query.bind(2, std::string(request));
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getString();
}

void AnswerMemory::Remember(int64_t account, std::string_view request, std::string_view reply) {
  // The account is the table's primary key, so REPLACE drops the answer kept before.
  SQLite::Statement keep(m_db.Sql(),
                         "INSERT OR REPLACE INTO last_answers(account, request, reply) VALUES(?, ?, ?)");
  keep.bind(1, account);
  keep.bind(2, std::string(request));
  keep.bind(3, std::string(reply));
  keep.exec();
}

void AnswerMemory::Forget(int64_t account) {
  if (!m_accounts.erase(account)) return;
  SQLite::Statement forget(m_db.Sql(), "DELETE FROM last_answers WHERE account = ?");
  forget.bind(1, account);
  forget.exec();
}

}  // namespace sixfold
