/*
 * Creates the tables behind friends, chat, coupons and mails with one batch of SQL. Each statement
 * has IF NOT EXISTS, so a second run keeps the rows, but an edited column list does not reach a
 * table that already exists. The two-column keys hold a pair once: a second request from the same
 * sender to the same receiver collides with the first.
 */
#include "server/social_schema.h"

namespace sixfold {

namespace {

// Friendship is kept in both directions, so that each side reads its own rows.
constexpr const char* kSocialSchema = R"(
CREATE TABLE IF NOT EXISTS friends(
  account INTEGER NOT NULL, friend INTEGER NOT NULL,
  PRIMARY KEY(account, friend));
CREATE TABLE IF NOT EXISTS friend_requests(
  sender INTEGER NOT NULL, receiver INTEGER NOT NULL, sent INTEGER NOT NULL,
  PRIMARY KEY(sender, receiver));
CREATE TABLE IF NOT EXISTS chat_lines(
  id INTEGER PRIMARY KEY, account INTEGER NOT NULL, nick TEXT NOT NULL, text TEXT NOT NULL,
  sent INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS chat_reports(
  id INTEGER PRIMARY KEY, reporter INTEGER NOT NULL, reported INTEGER NOT NULL, text TEXT NOT NULL,
  sent INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS chat_locks(account INTEGER PRIMARY KEY, until INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS coupon_uses(
  serial TEXT NOT NULL, account INTEGER NOT NULL, used INTEGER NOT NULL,
  PRIMARY KEY(serial, account));
CREATE TABLE IF NOT EXISTS admin_mails(
  id INTEGER PRIMARY KEY, account INTEGER NOT NULL, kind TEXT NOT NULL, title TEXT NOT NULL,
  body TEXT NOT NULL, sent INTEGER NOT NULL);
)";

}  // namespace

// A statement that fails throws SQLite::Exception; those before it stay applied unless the caller
// holds a transaction open.
void CreateSocialTables(SQLite::Database& db) { db.exec(kSocialSchema); }

}  // namespace sixfold
