#pragma once
// Program start on the terminal: the running program is replaced by ./NAME
// from the current directory (execv: never a search of PATH, never a shell).
// The terminal stays in program mode, so the screen does not flash; the next
// program starts on the page the operator sees, and keys typed ahead reach it
// (from the tty, or handed over with the keys this one had already read:
// exec_handover.h).

#include <string>
#include <vector>

#include "console/program_start.h"

namespace console {

class TerminalConsole;

class ExecStarter : public ProgramStarter {
 public:
  explicit ExecStarter(TerminalConsole& terminal) : terminal_(terminal) {}
  // Shows the page, then execs. Returns only on failure: 64 for a name that
  // is not a plain file name, else the code of errno (faultCodeFromErrno).
  // The terminal is still usable then.
  int start(const std::string& name, const std::vector<std::string>& args = {}) override;

 private:
  TerminalConsole& terminal_;
};

// True for a name that can stand after "./": not empty, no "/" or NUL, not "." or "..".
inline bool isPlainProgramName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

}  // namespace console
