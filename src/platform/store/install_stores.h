// Supplies the purchase layer with the store of each edition.
#pragma once

namespace sixfold {

void InstallStores();

}  // namespace sixfold
