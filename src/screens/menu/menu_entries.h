// The main menu's buttons as one table: each entry names its operation (what playtest taps), its icon, its
// Korean caption, where it stands and whether only test builds show it. A new operation of the menu is one
// line of menu_entries.cpp.
#pragma once

#include <string>
#include <vector>

#include "widgets/theme.h"

namespace sixfold {

class SceneMain;

enum class MenuPlace {
  Play,   // the big yellow button
  Hero,   // the two large buttons under it
  Top,    // the corner of the top bar
  Row,    // the row of icons
  Sheet,  // behind "More"
};

struct MenuEntry {
  const char* handler;
  const char* icon;     // of the "icons" atlas
  const char* caption;  // Korean, translated when shown
  MenuPlace place;
  theme::ButtonStyle style;
  bool testOnly;
  void (SceneMain::*action)();
  // The popup template (or scene) the entry opens; while the menu's field is empty the entry is not shown.
  std::string SceneMain::* needs = nullptr;
};

const std::vector<MenuEntry>& MenuEntries();
// Whether the entry is shown in this build: test entries in test builds only, and only with what they open.
bool MenuEntryShown(const MenuEntry& entry, const SceneMain& menu, bool testBuild);

}  // namespace sixfold
