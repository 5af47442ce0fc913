// The stand-in server's SQLite file: its tables, and the few queries that several handlers share.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <memory>
#include <optional>
#include <string>

#include "base/files.h"
#include "server/content.h"

namespace sixfold {

class ServerDatabase {
 public:
  // Opens or creates the file (":memory:" for a database that lives only as long as the server) and adds the
  // sample accounts that are missing. None, with one line in error, when the file is unusable.
  static std::unique_ptr<ServerDatabase> Open(const std::string& file, const ServerContent& content,
                                              std::string* error);

  SQLite::Database& Sql() { return m_db; }

  // The account number of a login id, of a nickname, or of a linked social account.
  std::optional<int64_t> AccountByLoginId(std::string_view loginId);
  std::optional<int64_t> AccountByNick(std::string_view nick);
  std::optional<int64_t> AccountBySocial(std::string_view type, std::string_view socialId);

 private:
  explicit ServerDatabase(const std::string& file);
  void CreateTables();
  void AddSamples(const ServerContent& content);

  SQLite::Database m_db;
};

}  // namespace sixfold
