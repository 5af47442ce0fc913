// A player's named values as the value requests see them. "gem", "gold", "heart" and "heart2" are the money
// counters, "nick" is the unique nickname; every other name is a text of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/money.h"
#include "server/server_core.h"

namespace sixfold {

// The longest value a player may keep under one name.
inline constexpr size_t kMaxValueBytes = 1 << 20;

std::string ReadPlainValue(RequestContext& ctx, int64_t account, std::string_view name);
void WritePlainValue(RequestContext& ctx, int64_t account, std::string_view name, std::string_view value);

// The values of one account within one request, with the wallet read once and written back at the end.
class PlayerValues {
 public:
  PlayerValues(RequestContext& ctx, int64_t account) : m_ctx(ctx), m_account(account) {}

  std::string Get(std::string_view name);
  // None when set; otherwise the answer that refuses the value.
  std::optional<Answer> Set(std::string_view name, std::string_view value);
  // Adds to an integer value; refuses a value that is not an integer and a sum beyond int32 or below 0.
  std::optional<Answer> Add(std::string_view name, int64_t amount, int64_t* result);
  // Writes the wallet when it changed.
  void Finish();

 private:
  Wallet& TheWallet();
  Hearts* HeartsOf(std::string_view name);
  const HeartRule& RuleOf(std::string_view name) const;

  RequestContext& m_ctx;
  int64_t m_account;
  std::optional<Wallet> m_wallet;
  bool m_walletChanged = false;
};

}  // namespace sixfold
