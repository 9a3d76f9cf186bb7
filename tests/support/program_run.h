#pragma once
// Running a whole program on a key script typed ahead, and how the run
// stopped: it started another program (ProgramStarted), it waits for a key
// the script does not hold (ScriptEnded), or it ended with an exit status.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/platform.h"
#include "console/virtual_console.h"

namespace testsupport {

struct RunOutcome {
  std::string started;            // the program started at the end, empty when none
  std::vector<std::string> args;  // its arguments
  bool waiting = false;           // the program waits for a key the script does not hold
  std::optional<int> exitStatus;  // the program ended with this status
};

// Types the script on the console and runs the program (a callable that
// returns the program's exit status).
template <class Program>
RunOutcome runProgram(console::VirtualConsole& con, std::string_view script, Program&& program) {
  RunOutcome o;
  con.type(script);
  try {
    o.exitStatus = std::forward<Program>(program)();
  } catch (const console::ProgramStarted& s) {
    o.started = s.name;
    o.args = s.args;
  } catch (const console::ScriptEnded&) {
    o.waiting = true;
  }
  return o;
}

}  // namespace testsupport
