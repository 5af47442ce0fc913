// The samples that the developer test scene shows on its sheet: the PVP widget, the path search's picture
// and the log console's latest lines.
#pragma once

#include <string>

#include "engine/game_object.h"

namespace sixfold {

class DebugLogConsole;
class ScriptPVPbutton;

ScriptPVPbutton* BuildPvpSample(GameObject* sheet, GameObject* popupParent);
// The picture of the search, one mark a cell, as the sample logs it.
void BuildPathPicture(GameObject* sheet, const std::string& picture);
// The newest lines that fit, newest at the bottom; a build without the console says so.
void BuildLogView(GameObject* sheet, const DebugLogConsole* console);

}  // namespace sixfold
