// The request handlers, one file for each topic; each adds its commands to the table.
#pragma once

#include "server/server_core.h"

namespace sixfold {

void AddAccountHandlers(HandlerTable& table);
void AddValueHandlers(HandlerTable& table);
void AddMoneyHandlers(HandlerTable& table);
void AddPublicValueHandlers(HandlerTable& table);
void AddLogHandlers(HandlerTable& table);
<<<<<<< HEAD
void AddPaymentHandlers(HandlerTable& table);
=======
void AddGachaHandlers(HandlerTable& table);
>>>>>>> 91103e8

}  // namespace sixfold
