// The request handlers, one file for each topic; each adds its commands to the table.
#pragma once

#include "server/server_core.h"

namespace sixfold {

void AddAccountHandlers(HandlerTable& table);
void AddValueHandlers(HandlerTable& table);
void AddMoneyHandlers(HandlerTable& table);
void AddPublicValueHandlers(HandlerTable& table);
void AddLogHandlers(HandlerTable& table);
void AddPaymentHandlers(HandlerTable& table);
void AddGachaHandlers(HandlerTable& table);
void AddShopHandlers(HandlerTable& table);

// "inven" "buy": the shop's purchase of catalogue items, answered under the inventory's command.
Answer InventoryBuy(RequestContext& ctx);

}  // namespace sixfold
