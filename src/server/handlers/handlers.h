// The request handlers, one file for each topic; each adds its commands to the table.
#pragma once

#include "server/server_core.h"

namespace sixfold {

void AddAccountHandlers(HandlerTable& table);
void AddValueHandlers(HandlerTable& table);
void AddMoneyHandlers(HandlerTable& table);
void AddPublicValueHandlers(HandlerTable& table);
void AddLogHandlers(HandlerTable& table);
void AddFriendHandlers(HandlerTable& table);
void AddChatHandlers(HandlerTable& table);
void AddCouponHandlers(HandlerTable& table);
void AddAdminMailHandlers(HandlerTable& table);

// The day's login reward: on the first login of a day, the next slot of "login_goods" is granted and
// "login_reward" tells which slot that was.
void MarkAttendance(RequestContext& ctx, int64_t account);
void AddPvpHandlers(HandlerTable& table);
void AddRankHandlers(HandlerTable& table);
void AddMailHandlers(HandlerTable& table);

// The title field of the weekly ranking reward; only the server writes it.
inline constexpr std::string_view kRankMailTitle = "$@#__Rank~Mail__!%&";

// Puts a mail into an account's mailbox.
void PutMail(RequestContext& ctx, int64_t account, std::string_view senderId, std::string_view senderNick,
             std::string_view title, std::string_view body, std::string_view attach);
int64_t NewMailCount(RequestContext& ctx, int64_t account);
// The mails a new account finds.
void SendWelcomeMails(RequestContext& ctx, int64_t account);
// Once in each week, before the first request of the week: the reward mails of the weekly boards from the
// scores of the week that ended, then the weekly scores start again from nothing.
void StartWeekIfDue(RequestContext& ctx);
void AddPaymentHandlers(HandlerTable& table);
void AddGachaHandlers(HandlerTable& table);
void AddShopHandlers(HandlerTable& table);

// "inven" "buy": the shop's purchase of catalogue items, answered under the inventory's command.
Answer InventoryBuy(RequestContext& ctx);

}  // namespace sixfold
