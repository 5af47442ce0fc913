// A player's money: gems, gold and the two kinds of timed hearts, as the accounts table keeps them.
#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "server/content.h"

namespace sixfold {

class Fields;

struct Hearts {
  int64_t count = 0;
  int64_t max = 0;
  // When the next heart arrives (seconds since the epoch); 0 while the count is at or above max.
  int64_t next = 0;

  // Adds the hearts that have arrived by now.
  void Charge(int64_t now, const HeartRule& rule);
  // Sets the count and keeps the charge clock right: it starts when the count falls below max.
  void SetCount(int64_t value, int64_t now, const HeartRule& rule);
  int64_t SecondsToNext(int64_t now) const;
  // "count:seconds:max", the form of a stored heart value.
  std::string Text(int64_t now) const;
};

struct Wallet {
  int64_t gem = 0;
  int64_t gold = 0;
  Hearts heart;
  Hearts heart2;
};

// Reads the wallet with the hearts charged up to now, and writes the charge back.
Wallet LoadWallet(SQLite::Database& db, int64_t account, int64_t now, const ServerContent& content);
void SaveWallet(SQLite::Database& db, int64_t account, const Wallet& wallet);
// A fresh account's wallet: the start money and full hearts.
Wallet StartWallet(const ServerContent& content);

// The six numbers of the heart field, joined by ":".
std::string HeartField(const Wallet& wallet, int64_t now);
// The money layout: gem | gold | heart field | inventory JSON (empty where no inventory is sent).
void AddMoneyLayout(Fields& fields, const Wallet& wallet, int64_t now, std::string_view inventory = "");

}  // namespace sixfold
