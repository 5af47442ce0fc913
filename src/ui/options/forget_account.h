// Forgetting the device's account: what every road that leaves an account (a deletion, a switch to another
// account) must wipe before the next account is entered, so that nothing of the old one passes into it.
#pragma once

namespace sixfold {

// The guarded settings (but for the three that outlive an account), the chosen block skin, the login and
// what the running game holds in memory of the account: its wallet, nickname, progress and records.
void ForgetDeviceAccount();

}  // namespace sixfold
