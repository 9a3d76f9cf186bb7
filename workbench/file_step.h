#pragma once
// The file steps of a save (open, read, write, remove, the save lock) and
// how their failures are answered. A program answers on its screen: the
// ErrorTrap shows the failure on row 25 and tries the failed step again
// after F10. A save run without a screen (msr-report's import) gets the
// failure back as a FileStepFault: which step, on which file, with which
// error code, and says in its own words what happened.

#include <stdexcept>
#include <string>

#include "console/device_fault.h"

namespace workbench {

class FileStepFault : public std::runtime_error {
 public:
  FileStepFault(int code, int location, std::string file, const std::string& what)
      : std::runtime_error(what), code_(code), location_(location), file_(std::move(file)) {}
  int code() const { return code_; }          // console::fault::k...
  int location() const { return location_; }  // the step (file_locations.h)
  const std::string& file() const { return file_; }

 private:
  int code_;
  int location_;
  std::string file_;
};

// The failure in words: "the disk is full", "permission denied" ...
std::string faultWords(int code);

}  // namespace workbench
