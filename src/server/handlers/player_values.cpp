/*
 * Each request name is routed to one of three stores: money and hearts to a wallet held in memory,
 * "nick" to the account row, and other names to a text row, with a day mark beside it for daily
 * names. Get, Set and Add share that one wallet, so a later call sees what an earlier one changed.
 * Nicknames and text rows are written at once, while wallet changes wait for Finish, which a
 * caller must run after its last change or they are lost.
 */
#include "server/handlers/player_values.h"

#include <fmt/format.h>

#include <limits>

#include "base/text.h"

namespace sixfold {

namespace {

constexpr int64_t kMaxCount = std::numeric_limits<int32_t>::max();

bool IsMoney(std::string_view name) { return name == "gem" || name == "gold"; }

// None for text that is not an integer, is negative or exceeds int32; Set turns that into
// InvalidValue.
std::optional<int64_t> Count(std::string_view text) {
  const auto value = ParseInt64(text);
  if (!value || *value < 0 || *value > kMaxCount) return std::nullopt;
  return value;
}

constexpr int64_t kDaySeconds = 24 * 3600;

bool IsDaily(const RequestContext& ctx, std::string_view name) {
  for (const std::string& daily : ctx.content.dailyValues)
    if (daily == name) return true;
  return false;
}

// The day a daily value was last written, or none. A value reads as 0 only on a later day: on a clock set
// back to the day it was written or before, it keeps what it holds.
std::optional<int64_t> DailyDay(RequestContext& ctx, int64_t account, std::string_view name) {
  SQLite::Statement query(ctx.db.Sql(), "SELECT day FROM daily_values WHERE account = ? AND name = ?");
  query.bind(1, account);
  query.bind(2, std::string(name));
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getInt64();
}

// A write on a clock set back keeps the latest day the value was written on, so that it does not read as 0
// again on a day it has already been used.
void MarkDaily(RequestContext& ctx, int64_t account, std::string_view name) {
  SQLite::Statement set(ctx.db.Sql(),
                        "INSERT INTO daily_values(account, name, day) VALUES(?, ?, ?) "
                        "ON CONFLICT(account, name) DO UPDATE SET day = MAX(day, excluded.day)");
  set.bind(1, account);
  set.bind(2, std::string(name));
  // Whole days since 1970 in UTC: second 172799 is day 1 and 172800 is day 2.
  set.bind(3, ctx.now / kDaySeconds);
  set.exec();
}

}  // namespace

// A missing row and a stored empty text both read as empty, so callers cannot tell them apart.
std::string ReadPlainValue(RequestContext& ctx, int64_t account, std::string_view name) {
  SQLite::Statement query(ctx.db.Sql(), "SELECT value FROM player_values WHERE account = ? AND name = ?");
  query.bind(1, account);
  query.bind(2, std::string(name));
  return query.executeStep() ? query.getColumn(0).getString() : std::string();
}

// Replacing relies on a unique key over account and name; without one each write would add a row.
// The name and length checks are in Set, so a direct caller bypasses them.
void WritePlainValue(RequestContext& ctx, int64_t account, std::string_view name, std::string_view value) {
  SQLite::Statement set(ctx.db.Sql(),
                        "INSERT OR REPLACE INTO player_values(account, name, value) VALUES(?, ?, ?)");
  set.bind(1, account);
  set.bind(2, std::string(name));
  set.bind(3, std::string(value));
  set.exec();
}

// Loaded on first use, so a request for plain values alone does not read the wallet.
Wallet& PlayerValues::TheWallet() {
  if (!m_wallet) m_wallet = LoadWallet(m_ctx.db.Sql(), m_account, m_ctx.now, m_ctx.content);
  return *m_wallet;
}

// Null means the name is no heart counter, which callers use as their test. The pointer leads into
// the held wallet, so changes through it also need m_walletChanged.
Hearts* PlayerValues::HeartsOf(std::string_view name) {
  if (name == "heart") return &TheWallet().heart;
  if (name == "heart2") return &TheWallet().heart2;
  return nullptr;
}

const HeartRule& PlayerValues::RuleOf(std::string_view name) const {
  return name == "heart2" ? m_ctx.content.heart2 : m_ctx.content.heart;
}

std::string PlayerValues::Get(std::string_view name) {
  if (name == "gem") return fmt::format("{}", TheWallet().gem);
  if (name == "gold") return fmt::format("{}", TheWallet().gold);
  if (Hearts* hearts = HeartsOf(name)) return hearts->Text(m_ctx.now);
  if (name == "nick") {
    SQLite::Statement query(m_ctx.db.Sql(), "SELECT IFNULL(nick, '') FROM accounts WHERE number = ?");
    query.bind(1, m_account);
    return query.executeStep() ? query.getColumn(0).getString() : std::string();
  }
  if (IsDaily(m_ctx, name)) {
    const auto day = DailyDay(m_ctx, m_account, name);
    // The old text stays stored and is merely hidden: written on day 100, it reads "0" on day 101.
    if (!day || m_ctx.now / kDaySeconds > *day) return "0";
  }
  std::string value = ReadPlainValue(m_ctx, m_account, name);
  // A score of a ranking board that was never set is a score of nothing.
  if (value.empty() && m_ctx.content.rankBoards.contains(name)) value = "0";
  return value;
}

std::optional<Answer> PlayerValues::Set(std::string_view name, std::string_view value) {
  if (name.empty() || value.size() > kMaxValueBytes) return Answer::Result(ServerCode::InvalidValue);
  if (IsMoney(name)) {
    const auto count = Count(value);
    if (!count) return Answer::Result(ServerCode::InvalidValue);
    (name == "gem" ? TheWallet().gem : TheWallet().gold) = *count;
    m_walletChanged = true;
    return std::nullopt;
  }
  if (Hearts* hearts = HeartsOf(name)) {
    // A stored heart value is "count:seconds:max" or a plain count.
    const std::vector<std::string> parts = Split(value, ':');
    const auto count = Count(parts[0]);
    if (!count || (parts.size() != 1 && parts.size() != 3)) return Answer::Result(ServerCode::InvalidValue);
    if (parts.size() == 3) {
      const auto seconds = Count(parts[1]), max = Count(parts[2]);
      if (!seconds || !max) return Answer::Result(ServerCode::InvalidValue);
      hearts->max = *max;
      hearts->count = *count;
      // With now at 1000, "3:120:5" sets next to 1120, while "5:120:5" is full and sets it to 0.
      hearts->next = *count >= *max ? 0 : m_ctx.now + *seconds;
    } else {
      hearts->SetCount(*count, m_ctx.now, RuleOf(name));
    }
    m_walletChanged = true;
    return std::nullopt;
  }
  if (name == "nick") {
    // A nickname is shown in other players' lists and mails: the field separator, the quoting characters
    // and control characters would break those lines.
    for (const char c : value)
      if (c == '|' || c == '`' || c == '\\' || (static_cast<unsigned char>(c) < 0x20) || c == 0x7F)
        return Answer::Result(ServerCode::InvalidValue);
    const auto holder = m_ctx.db.AccountByNick(value);
    // A player may set the nickname they already hold.
    if (holder && *holder != m_account) return Answer::Result(ServerCode::AlreadyUsed);
    SQLite::Statement set(m_ctx.db.Sql(), "UPDATE accounts SET nick = ? WHERE number = ?");
    // An empty value is stored as NULL, which Get reads back as empty text.
    if (value.empty())
      set.bind(1);
    else
      set.bind(1, std::string(value));
    set.bind(2, m_account);
    set.exec();
    return std::nullopt;
  }
  WritePlainValue(m_ctx, m_account, name, value);
  // Without the new mark, Get would still answer "0" for a value last marked on an earlier day.
  if (IsDaily(m_ctx, name)) MarkDaily(m_ctx, m_account, name);
  return std::nullopt;
}

std::optional<Answer> PlayerValues::Add(std::string_view name, int64_t amount, int64_t* result) {
  if (name.empty() || name == "nick") return Answer::Result(ServerCode::InvalidValue);
  Hearts* hearts = HeartsOf(name);
  // Going through Get makes a daily value restart: "7" from yesterday plus 1 gives 1.
  const std::string current = hearts ? fmt::format("{}", hearts->count) : Get(name);
  const auto before = current.empty() ? std::optional<int64_t>(0) : ParseInt64(current);
  if (!before) return Answer::Result(ServerCode::InvalidValue);
  const int64_t sum = *before + amount;
  // A negative amount subtracts: 5 with -5 gives 0, but -6 is refused and leaves the result
  // untouched.
  if (sum < 0 || sum > kMaxCount) return Answer::Result(ServerCode::InvalidValue);
  *result = sum;
  if (hearts) {
    hearts->SetCount(sum, m_ctx.now, RuleOf(name));
    m_walletChanged = true;
    return std::nullopt;
  }
  return Set(name, fmt::format("{}", sum));
}

void PlayerValues::Finish() {
  // The flag is set only after the wallet was loaded, so the dereference always finds one.
  if (m_walletChanged) SaveWallet(m_ctx.db.Sql(), m_account, *m_wallet);
}

}  // namespace sixfold
