/*
 * Hearts are charged lazily: no timer runs, and the time passed is turned into hearts when
 * LoadWallet reads an account. Charge and SetCount share the rule that next is 0 at or above max
 * and otherwise holds the arrival time of the next heart. SaveWallet stores that state, and the
 * text functions turn it into seconds left for the client.
 */
#include "server/money.h"

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include <algorithm>

#include "net/wire/wire_lines.h"

namespace sixfold {

// With chargeSeconds 600, next 1000 and now 2300, arrived is 1 + 1300 / 600 = 3 and next becomes
// 2800, so the 100 seconds already waited still count. If the three hearts reach max, next becomes
// 0 instead.
void Hearts::Charge(int64_t now, const HeartRule& rule) {
  if (count >= max) {
    next = 0;
    return;
  }
  if (next <= 0) next = now + rule.chargeSeconds;
  if (now < next) return;
  // The 1 is the heart due at next itself; the division adds one for each full interval since. The
  // lower bound of 1 avoids a division by zero.
  const int64_t arrived = 1 + (now - next) / std::max<int64_t>(rule.chargeSeconds, 1);
  count = std::min(max, count + arrived);
  next = count >= max ? 0 : next + arrived * rule.chargeSeconds;
}

void Hearts::SetCount(int64_t value, int64_t now, const HeartRule& rule) {
  // Read before count changes: only a fall from full starts a new wait. A clock already running is
  // kept, so spending another heart does not delay the next one.
  const bool wasFull = count >= max;
  count = value;
  if (count >= max)
    next = 0;
  else if (wasFull || next <= 0)
    next = now + rule.chargeSeconds;
}

int64_t Hearts::SecondsToNext(int64_t now) const {
  return count >= max || next <= 0 ? 0 : std::max<int64_t>(0, next - now);
}

std::string Hearts::Text(int64_t now) const {
  return fmt::format("{}:{}:{}", count, SecondsToNext(now), max);
}

Wallet LoadWallet(SQLite::Database& db, int64_t account, int64_t now, const ServerContent& content) {
  SQLite::Statement query(db,
                          "SELECT gem, gold, heart, heart_max, heart_next, heart2, heart2_max, heart2_next "
                          "FROM accounts WHERE number = ?");
  query.bind(1, account);
  Wallet wallet;
  // An unknown account yields an all-zero wallet, and nothing is written.
  if (!query.executeStep()) return wallet;
  wallet.gem = query.getColumn(0).getInt64();
  wallet.gold = query.getColumn(1).getInt64();
  wallet.heart = {query.getColumn(2).getInt64(), query.getColumn(3).getInt64(),
                  query.getColumn(4).getInt64()};
  wallet.heart2 = {query.getColumn(5).getInt64(), query.getColumn(6).getInt64(),
                   query.getColumn(7).getInt64()};
  const Wallet before = wallet;
  wallet.heart.Charge(now, content.heart);
  wallet.heart2.Charge(now, content.heart2);
  // Writes only when charging changed something, so most repeated reads cost no update. Charge
  // never touches max, so it is not compared.
  if (wallet.heart.count != before.heart.count || wallet.heart.next != before.heart.next ||
      wallet.heart2.count != before.heart2.count || wallet.heart2.next != before.heart2.next)
    SaveWallet(db, account, wallet);
  return wallet;
}

// Overwrites all eight columns, so the wallet passed in must come from a current load.
void SaveWallet(SQLite::Database& db, int64_t account, const Wallet& wallet) {
  SQLite::Statement update(db,
                           "UPDATE accounts SET gem = ?, gold = ?, heart = ?, heart_max = ?, heart_next = ?, "
                           "heart2 = ?, heart2_max = ?, heart2_next = ? WHERE number = ?");
  update.bind(1, wallet.gem);
  update.bind(2, wallet.gold);
  update.bind(3, wallet.heart.count);
  update.bind(4, wallet.heart.max);
  update.bind(5, wallet.heart.next);
  update.bind(6, wallet.heart2.count);
  update.bind(7, wallet.heart2.max);
  update.bind(8, wallet.heart2.next);
  update.bind(9, account);
  update.exec();
}

Wallet StartWallet(const ServerContent& content) {
  Wallet wallet;
  wallet.gem = content.startGem;
  wallet.gold = content.startGold;
  wallet.heart = {content.heart.max, content.heart.max, 0};
  wallet.heart2 = {content.heart2.max, content.heart2.max, 0};
  return wallet;
}

// Hearts at 3 of 5 with 120 seconds left and full second hearts of 5 give "3:120:5:5:0:5".
std::string HeartField(const Wallet& wallet, int64_t now) {
  return fmt::format("{}:{}", wallet.heart.Text(now), wallet.heart2.Text(now));
}

void AddMoneyLayout(Fields& fields, const Wallet& wallet, int64_t now, std::string_view inventory) {
  fields.Int(wallet.gem).Int(wallet.gold).Raw(HeartField(wallet, now)).Text(inventory);
}

}  // namespace sixfold
