// The tables of the players' social life on the stand-in server: friends and their requests, the shared chat
// with its reports and locks, used coupons, the mails the operators would send, and the mailbox they land in.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

namespace sixfold {

void CreateSocialTables(SQLite::Database& db);

}  // namespace sixfold
