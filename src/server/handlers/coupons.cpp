// Coupons: a serial from the content is checked for this player and, when it is good, its reward is put into
// the player's mailbox. Every refusal is an answer word the game shows.
#include <algorithm>
#include <cctype>

#include "base/dates.h"
#include "base/text.h"
#include "server/handlers/handlers.h"
#include "server/handlers/social.h"

namespace sixfold {

namespace {

Answer Say(RequestContext& ctx, const char* word) {
  ctx.reply.Text(word);
  return Answer::Ok();
}

// Serials are read without surrounding blanks and without regard to case.
std::string Normalised(std::string_view serial) {
  std::string text(Trim(serial));
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::toupper(c)); });
  return text;
}

const Coupon* FindCoupon(const ServerContent& content, const std::string& serial) {
  for (const Coupon& coupon : content.coupons)
    if (Normalised(coupon.serial) == serial) return &coupon;
  return nullptr;
}

bool Expired(const Coupon& coupon, int64_t now) {
  if (coupon.expires.empty()) return false;
  const auto last = DateTime::ParseReadable(coupon.expires + " 23:59:59");
  if (!last) return true;  // a date that cannot be read serves nobody
  return DateTime::FromParts(1970, 1, 1).AddSeconds(double(now)) > *last;
}

bool UsedBy(RequestContext& ctx, const std::string& serial, std::optional<int64_t> account) {
  SQLite::Statement query(ctx.db.Sql(), account ? "SELECT 1 FROM coupon_uses WHERE serial = ? AND account = ?"
                                                : "SELECT 1 FROM coupon_uses WHERE serial = ?");
  query.bind(1, serial);
  if (account) query.bind(2, *account);
  return query.executeStep();
}

// The coupons of the content that this player has used.
std::vector<const Coupon*> UsedCoupons(RequestContext& ctx) {
  std::vector<const Coupon*> used;
  SQLite::Statement query(ctx.db.Sql(), "SELECT serial FROM coupon_uses WHERE account = ?");
  query.bind(1, ctx.Account());
  while (query.executeStep())
    if (const Coupon* coupon = FindCoupon(ctx.content, query.getColumn(0).getString()))
      used.push_back(coupon);
  return used;
}

// "coupon": the serial.
Answer UseCoupon(RequestContext& ctx) {
  const std::string serial = Normalised(ctx.Arg(0));
  const Coupon* coupon = serial.empty() ? nullptr : FindCoupon(ctx.content, serial);
  if (!coupon) return Say(ctx, "fake");
  if (Expired(*coupon, ctx.now)) return Say(ctx, "dateover");
  if (UsedBy(ctx, serial, ctx.Account()) || (!coupon->shared && UsedBy(ctx, serial, std::nullopt)))
    return Say(ctx, "used");
  for (const Coupon* used : UsedCoupons(ctx)) {
    if (coupon->preRegistration && used->preRegistration) {
      ctx.reply.Text("already_pre").Text(used->group);
      return Answer::Ok();
    }
    if (!coupon->group.empty() && used->group == coupon->group) return Say(ctx, "already_etc");
  }
  SQLite::Statement insert(ctx.db.Sql(), "INSERT INTO coupon_uses(serial, account, used) VALUES(?, ?, ?)");
  insert.bind(1, serial);
  insert.bind(2, ctx.Account());
  insert.bind(3, ctx.now);
  insert.exec();
  PutMail(ctx, ctx.Account(), "", "Sixfold", coupon->title, serial, coupon->reward);
  return Say(ctx, "success");
}

}  // namespace

void AddCouponHandlers(HandlerTable& table) { table["coupon"] = {UseCoupon, true}; }

}  // namespace sixfold
