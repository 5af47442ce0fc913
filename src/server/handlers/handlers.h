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

}  // namespace sixfold
