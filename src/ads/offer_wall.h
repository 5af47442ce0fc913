// The offer wall: the server's list of the maker's other games. Each screen that shows it refreshes the
// stored list when it opens (the version first, the list only when that changed), builds its rows from the
// stored text, so that an offline start shows the last list received, and opens a game's page when a row is
// tapped.
#pragma once

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/task.h"
#include "net/client/net_event.h"

namespace sixfold {

struct OfferWallEntry {
  std::string product;  // a store id, a web address, or a text with "comingsoon"
  std::string image;    // the address of the game's picture
};

namespace offer_wall {

// The two pages that are settings of the build.
inline constexpr const char* kAppStorePage = "https://apps.sixfold.invalid/app/id";
inline constexpr const char* kMoreGamesPage = "https://sixfold.invalid/download/moregame.html";

// Refreshes the stored list; answers false (after showing the server's error to the screen) when a new list
// was due and could not be fetched, in which case the screen builds no rows.
Task Refresh(Weak<Component> screen, GameObject* errorParent, std::shared_ptr<bool> build);
// The stored list. A count that is negative or no number gives nothing; reading stops at the end of the text.
std::vector<OfferWallEntry> Stored();
std::vector<OfferWallEntry> Parse(const std::string& text);
// The picture's address with a suffix before its last "." ("_i" icon, "_l" long, "_a" animation strip); an
// address without a "." has no variant and comes back empty.
std::string Variant(const std::string& image, const std::string& suffix);
// Where a row's product leads; empty for nothing (an empty product, or a game not yet released).
std::string Link(const std::string& product);
// A tap on a row: logs the click under the label (none when empty) and opens the link.
void Click(Net_Event* sender, const std::string& product, const std::string& logLabel);
// The referrer that the maker's pages receive: "ow_" and the URL-encoded product name.
std::string Referrer();

}  // namespace offer_wall
}  // namespace sixfold
