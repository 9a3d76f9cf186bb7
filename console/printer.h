#pragma once
// The printer: the device LPT1 in the programs' directory. A regular file (or
// none) collects the printouts one after another; a symlink to a printer
// device or a named pipe read by a print spooler passes them on. Lines are
// written as code page 437 bytes with CR LF line ends; each printout ends with
// a form feed. Failures are DeviceFaults (25 for a printer that is switched
// off, i.e. a pipe nobody reads), and the line that failed can be sent again.

#include <filesystem>
#include <string_view>

#include "console/device_fault.h"

namespace console {

class Printer {
 public:
  // faults: the failures a test arranges; none when it is null.
  explicit Printer(std::filesystem::path device, FaultPlan* faults = nullptr);
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Text without a line end after it: the last line of a printout whose
  // form feed follows on the same line.
  void printText(std::string_view text);
  // One line of a printout (without its line end).
  void printLine(std::string_view line);
  // Ends the printout with a form feed and releases the device.
  void formFeed();
  // The same with a line end after the form feed, for the printouts whose
  // page ends on a line of its own.
  void formFeedLine();

 private:
  void ensureOpen();
  void endPrintout(std::string_view bytes);
  std::filesystem::path device_;
  FaultPlan* faults_;
  int fd_ = -1;
};

}  // namespace console
