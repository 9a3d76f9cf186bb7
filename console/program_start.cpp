#include "console/program_start.h"

#include <algorithm>

#include "console/device_fault.h"

namespace console {

int RecordingStarter::start(const std::string& name, const std::vector<std::string>& args) {
  // A start fails with a returned code, never a DeviceFault, so the injected
  // fault of a test comes back the same way.
  try {
    checkFault(faults_, FaultOp::Start);
  } catch (const DeviceFault& f) {
    return f.code();
  }
  if (std::find(missing_.begin(), missing_.end(), name) != missing_.end()) return fault::kFileNotFound;
  throw ProgramStarted(name, args);
}

}  // namespace console
