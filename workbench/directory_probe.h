#pragma once
// The Directory probe of MSR-HUB's data storage setup and of RELOCATR's new
// data path: whether a directory exists, found by trying to create it.

#include <string_view>

#include "console/files.h"
#include "workbench/error_trap.h"

namespace workbench {

enum class ProbeResult {
  Exists,         // the name is an existing directory
  DoesNotExist,   // nothing of that name existed; nothing is left behind
  NotADirectory,  // the name exists, but as an ordinary file
};

// Tries to create the directory. When the creation is refused because the
// name exists, the name is there; when it succeeds, the directory did not
// exist and is removed again at once (the removal goes through the trap, F10
// retrying it, so no directory is left behind). Every other failure of the
// creation is thrown as the DeviceFault for the caller's error rules; an
// empty name and a name with a double quote (which CAL.PTH could not hold)
// are thrown as a bad file name (64) without touching the disk.
ProbeResult probeDirectory(console::FileSystem& files, ErrorTrap& trap, std::string_view name,
                           int removeLocation);

}  // namespace workbench
