// How a player value saved on this device meets the server's figure when it goes up. Counted values (the
// wallet's gems, gold and hints, the roulette gauge) are sums of what every device did: this device uploads
// its own change on top of the server's figure. Progress records (clears and stars, chapters, achievements,
// daily quests) never move back: the device's record and the server's are merged into the best of both.
// Every other value is the device's text as it stands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sixfold {

bool IsCountedValue(std::string_view name);
bool IsMergedRecord(std::string_view name);

// The record to upload, from the server's text last known here (base, "" when never read), the server's
// text now and this device's. A text that is not the record's form gives way to the other; when neither
// reads, the device's text stands.
std::string MergeRecord(std::string_view name, std::string_view base, std::string_view server,
                        std::string_view local);

}  // namespace sixfold
