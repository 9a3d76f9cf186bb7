#pragma once
// "<F3> Data Storage Setup": the operator chooses the data directory of the
// whole suite on the main menu screen. Only a directory that already exists
// is accepted; the accepted path is saved in CAL.PTH, from which every
// program takes its DataPath at start-up.

#include <string>
#include <string_view>

#include "mainmenu/hub_state.h"
#include "workbench/error_trap.h"

namespace mainmenu {

// The exact bytes of CAL.PTH for a data path: the path in double quotes, CR LF.
std::string pathFileText(std::string_view dataPath);

// Runs the setup on the main menu screen and returns to it with the entry
// rows 12 to 14 blanked. On acceptance DataPath, PathSeparator, CAL.PTH and
// the current data directory line are up to date; otherwise nothing changed.
void dataStorageSetup(HubState& hub);

inline constexpr const char* kDirectoryMissing = "SUBDIRECTORY SPECIFIED DOES NOT EXIST";

}  // namespace mainmenu
