/*
 * Opens the server's SQLite file, creates its tables and answers the account lookups that the
 * handlers share. Open constructs the object, sets the connection's modes, creates what is missing
 * and then adds the samples, which need the tables to be there. The lookups follow one pattern:
 * bind a copy of the key, step once and return none when no row matches. Open turns exceptions
 * into an error line and a null pointer, while the lookups let theirs pass to the caller.
 */
#include "server/database.h"

#include <fmt/format.h>

#include "server/social_schema.h"

namespace sixfold {

namespace {

// Each statement says IF NOT EXISTS, so running the schema at every start leaves existing tables
// and rows alone; for the same reason, a column added here does not reach a database that already
// has the table. The nick column is UNIQUE but may be NULL, and SQLite lets many NULLs stand in
// such a column, so several accounts can be without a nickname. UNIQUE(store, order_id) refuses a
// second payment row for the same order of a store.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts(
  number INTEGER PRIMARY KEY AUTOINCREMENT,
  login_id TEXT NOT NULL UNIQUE,
  password TEXT NOT NULL DEFAULT '',
  recovery_question TEXT NOT NULL DEFAULT '',
  recovery_answer TEXT NOT NULL DEFAULT '',
  nick TEXT UNIQUE,
  store_type TEXT NOT NULL DEFAULT '',
  referrer TEXT NOT NULL DEFAULT '',
  language TEXT NOT NULL DEFAULT '',
  push_type TEXT NOT NULL DEFAULT '',
  created INTEGER NOT NULL DEFAULT 0,
  last_login INTEGER NOT NULL DEFAULT 0,
  sample INTEGER NOT NULL DEFAULT 0,
  gem INTEGER NOT NULL DEFAULT 0,
  gold INTEGER NOT NULL DEFAULT 0,
  heart INTEGER NOT NULL DEFAULT 0,
  heart_max INTEGER NOT NULL DEFAULT 0,
  heart_next INTEGER NOT NULL DEFAULT 0,
  heart2 INTEGER NOT NULL DEFAULT 0,
  heart2_max INTEGER NOT NULL DEFAULT 0,
  heart2_next INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS social_links(
  type TEXT NOT NULL, social_id TEXT NOT NULL, account INTEGER NOT NULL,
  PRIMARY KEY(type, social_id));
CREATE TABLE IF NOT EXISTS player_values(
  account INTEGER NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL,
  PRIMARY KEY(account, name));
CREATE TABLE IF NOT EXISTS array_values(
  account INTEGER NOT NULL, array_name TEXT NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL,
  PRIMARY KEY(account, array_name, name));
CREATE TABLE IF NOT EXISTS inventory(
  account INTEGER NOT NULL, id INTEGER NOT NULL, count INTEGER NOT NULL,
  PRIMARY KEY(account, id));
CREATE TABLE IF NOT EXISTS daily_values(
  account INTEGER NOT NULL, name TEXT NOT NULL, day INTEGER NOT NULL,
  PRIMARY KEY(account, name));
CREATE TABLE IF NOT EXISTS logs(
  kind TEXT NOT NULL, name TEXT NOT NULL,
  count INTEGER NOT NULL DEFAULT 0, total INTEGER NOT NULL DEFAULT 0, maximum INTEGER,
  PRIMARY KEY(kind, name));
CREATE TABLE IF NOT EXISTS mails(
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL,
  sent INTEGER NOT NULL,
  is_new INTEGER NOT NULL DEFAULT 1,
  claimed INTEGER NOT NULL DEFAULT 0,
  sender_id TEXT NOT NULL DEFAULT '',
  sender_nick TEXT NOT NULL DEFAULT '',
  title TEXT NOT NULL DEFAULT '',
  body TEXT NOT NULL DEFAULT '',
  attach TEXT NOT NULL DEFAULT '');
CREATE INDEX IF NOT EXISTS mails_by_account ON mails(account, sent);
CREATE TABLE IF NOT EXISTS server_state(name TEXT PRIMARY KEY, value INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS payments(
  number INTEGER PRIMARY KEY, account INTEGER NOT NULL, name TEXT NOT NULL, money INTEGER NOT NULL,
  signature TEXT NOT NULL, item_json TEXT NOT NULL, order_id TEXT NOT NULL, store TEXT NOT NULL,
  time INTEGER NOT NULL, UNIQUE(store, order_id));
CREATE TABLE IF NOT EXISTS last_answers(
  account INTEGER PRIMARY KEY, request TEXT NOT NULL, reply TEXT NOT NULL);
)";

// Takes a query that is already bound and has the number in its first column. The lookups below
// search by unique keys, so one step is enough.
std::optional<int64_t> OneNumber(SQLite::Statement& query) {
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getInt64();
}

}  // namespace

ServerDatabase::ServerDatabase(const std::string& file)
    : m_db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {}

std::unique_ptr<ServerDatabase> ServerDatabase::Open(const std::string& file, const ServerContent& content,
                                                     std::string* error) {
  try {
    // The constructor is private, out of make_unique's reach. Since the pointer owns the object at
    // once, an exception in a later step also closes the file.
    std::unique_ptr<ServerDatabase> db(new ServerDatabase(file));
    // WAL lets reads go on during a write. With NORMAL, a power failure may lose the latest
    // commits but does not corrupt the file.
    db->m_db.exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    db->m_db.setBusyTimeout(2000);
    db->CreateTables();
    db->AddSamples(content);
    return db;
  } catch (const std::exception& e) {
    if (error) *error = fmt::format("cannot open the server database {}: {}", file, e.what());
    return nullptr;
  }
}

void ServerDatabase::CreateTables() {
  m_db.exec(kSchema);
  CreateSocialTables(m_db);
}

// Samples have no password, so nobody can log in to them; they are there to be seen by other players.
void ServerDatabase::AddSamples(const ServerContent& content) {
  // One transaction covers all samples and rolls back if an insert throws. Otherwise a sample
  // could stay behind with part of its values, and the login id check would skip it at the next
  // start.
  SQLite::Transaction transaction(m_db);
  for (const SampleAccount& sample : content.samples) {
    // An existing sample is left as it is, so later edits to it in the content file do not reach
    // this database.
    if (AccountByLoginId(sample.id)) continue;
    SQLite::Statement insert(m_db, "INSERT INTO accounts(login_id, nick, sample) VALUES(?, ?, 1)");
    insert.bind(1, sample.id);
    // bind(2) without a value binds NULL. An empty string would count as a real nickname, and a
    // second sample without one would break the UNIQUE rule.
    if (sample.nick.empty())
      insert.bind(2);
    else
      insert.bind(2, sample.nick);
    insert.exec();
    // Must be read before the loop, whose inserts into player_values change the last row id.
    const int64_t number = m_db.getLastInsertRowid();
    for (const auto& [name, value] : sample.values) {
      SQLite::Statement set(m_db, "INSERT INTO player_values(account, name, value) VALUES(?, ?, ?)");
      set.bind(1, number);
      set.bind(2, name);
      set.bind(3, value);
      set.exec();
    }
  }
  transaction.commit();
}

std::optional<int64_t> ServerDatabase::AccountByLoginId(std::string_view loginId) {
  SQLite::Statement query(m_db, "SELECT number FROM accounts WHERE login_id = ?");
  query.bind(1, std::string(loginId));
  return OneNumber(query);
}

std::optional<int64_t> ServerDatabase::AccountByNick(std::string_view nick) {
  SQLite::Statement query(m_db, "SELECT number FROM accounts WHERE nick = ?");
  query.bind(1, std::string(nick));
  return OneNumber(query);
}

// The type is part of the key: the same social id under two types may belong to two accounts.
std::optional<int64_t> ServerDatabase::AccountBySocial(std::string_view type, std::string_view socialId) {
  SQLite::Statement query(m_db, "SELECT account FROM social_links WHERE type = ? AND social_id = ?");
  query.bind(1, std::string(type));
  query.bind(2, std::string(socialId));
  return OneNumber(query);
}

}  // namespace sixfold
