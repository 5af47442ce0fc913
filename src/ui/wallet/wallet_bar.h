// The menu's wallet bar: the stars, gold and hints on dark pills, and under them the daily roulette button
// and the play-point box, all followed by one wallet display.
#pragma once

#include "widgets/delegate.h"

namespace sixfold {

class GameObject;
class ScriptwidgetMoney;

struct WalletBarActions {
  Delegate dailyRoulette;  // the daily roulette's button; none leaves it out
  Delegate pointBox;       // touching the play-point box; none leaves the box out
};

// Builds the bar's parts under the parent (the top bar) and answers its wallet display.
ScriptwidgetMoney* BuildWalletBar(GameObject* parent, WalletBarActions actions);

}  // namespace sixfold
