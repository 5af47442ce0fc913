// Reading the player's values as the menu loads them: the keys asked for, and how each is applied.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sixfold {

class ValueMap;

inline constexpr int32_t kSkinCount = 30;

// The keys of the load, each with the value it holds before it.
std::shared_ptr<ValueMap> PlayerDataKeys();
// Applies the loaded values; an unreadable value is logged and skipped. Answers how many were skipped.
int ApplyPlayerData(const ValueMap& values);
// Applies one value of the load, as above.
void ApplyPlayerValue(const std::string& name, const std::string& value);
// The owned skins of a "block_buy" text: 30 flags, the first skin owned when the text is empty.
std::vector<int32_t> ReadBlockBuy(const std::string& text);
// The worn skin: an index outside the catalogue reads as the first skin.
int32_t ReadSkinIndex(int32_t stored);

}  // namespace sixfold
