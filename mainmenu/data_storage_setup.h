#pragma once
// "<F3> Data Storage Setup": the operator chooses the data directory of the
// whole suite on the main menu screen. Only a directory that already exists
// is accepted; the accepted path is saved in CAL.PTH, from which every
// program takes its DataPath at start-up.

#include <string>
#include <string_view>

#include "console/files.h"
#include "mainmenu/hub_state.h"
#include "workbench/error_trap.h"

namespace mainmenu {

enum class ProbeResult {
  Exists,         // the name is an existing directory
  DoesNotExist,   // nothing of that name existed; nothing is left behind
  NotADirectory,  // the name exists, but as an ordinary file
};

// Directory probe: tries to create the directory. When the creation is
// refused because the name exists, the name is there; when it succeeds, the
// directory did not exist and is removed again at once (the removal goes
// through the trap, F10 retrying it, so no directory is left behind).
// Every other failure of the creation is thrown as the DeviceFault for the
// caller's error rules; an empty name and a name with a double quote (which
// CAL.PTH could not hold) are thrown as a bad file name (64) without
// touching the disk.
ProbeResult probeDirectory(console::FileSystem& files, workbench::ErrorTrap& trap,
                           std::string_view name, int removeLocation);

// The exact bytes of CAL.PTH for a data path: the path in double quotes, CR LF.
std::string pathFileText(std::string_view dataPath);

// Runs the setup on the main menu screen and returns to it with the entry
// rows 12 to 14 blanked. On acceptance DataPath, PathSeparator, CAL.PTH and
// the current data directory line are up to date; otherwise nothing changed.
void dataStorageSetup(HubState& hub);

inline constexpr const char* kDirectoryMissing = "SUBDIRECTORY SPECIFIED DOES NOT EXIST";

}  // namespace mainmenu
