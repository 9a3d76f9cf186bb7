#include "workbench/directory_probe.h"

#include "console/device_fault.h"

namespace workbench {

ProbeResult probeDirectory(console::FileSystem& files, ErrorTrap& trap, std::string_view name,
                           int removeLocation) {
  if (name.empty() || name.find('"') != std::string_view::npos)
    throw console::DeviceFault(console::fault::kBadFileName, "not a directory name");
  try {
    files.makeDirectory(name);
  } catch (const console::DeviceFault& f) {
    if (f.code() != console::fault::kPathFileAccess) throw;
    // The creation was refused: something of that name is there. An
    // ordinary file cannot hold the data files, so only a directory counts.
    return files.isDirectory(name) ? ProbeResult::Exists : ProbeResult::NotADirectory;
  }
  trap.run(removeLocation, [&] { files.removeDirectory(name); });
  return ProbeResult::DoesNotExist;
}

}  // namespace workbench
