// What the economy's popups share: saving the player's values on an owner that outlives the popup, and a
// rewarded video after which the SeeAds achievement grows and is saved before the popup hears of it (a popup
// gone by then hears nothing).
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/game_object.h"

namespace sixfold {

// Net_ST::OFF_Save of the pairs, in their order, run by the network's own object when there is one.
void SaveValues(Component* fallbackOwner, std::initializer_list<std::pair<std::string, std::string>> values);

void RunRewardVideo(Component* owner, const std::string& place, std::function<void(bool earned)> answered);
// The popup that tells of a failed or cancelled video.
void ShowVideoFailed(Component* sender, GameObject* parent);

}  // namespace sixfold
