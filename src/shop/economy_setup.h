// Registers the economy's popups (inventory, effects, gacha, roulette, skins) and gives the screens below
// the shop their openers.
#pragma once

namespace sixfold {

void InstallShopEconomy();

}  // namespace sixfold
