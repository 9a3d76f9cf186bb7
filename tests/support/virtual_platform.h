#pragma once
// A program's platform for tests: the virtual console with a key script, the
// file system and printer of a fresh programs' directory, and a starter that
// records which program would have been started.

#include <fstream>
#include <string>

#include "console/platform.h"
#include "console/virtual_console.h"
#include "program_run.h"
#include "temp_directory.h"

namespace testsupport {

struct VirtualPlatform {
  TempDirectory dir;
  console::VirtualConsole con;
  console::FileSystem files{dir.path()};
  console::Printer printer{dir.path() / "LPT1"};
  console::RecordingStarter starter;
  console::Platform platform{con, files, printer, starter};

  // Types the script ahead and runs one screen or operation on it; true when
  // it returned before the script was used up, false when it stopped
  // waiting for a key.
  template <class Op>
  bool runScript(const std::string& script, Op&& op) {
    con.type(script);
    try {
      op();
      return true;
    } catch (const console::ScriptEnded&) {
      return false;
    }
  }

  // Runs a whole program (a callable taking the platform and returning the
  // exit status) on the script.
  template <class Program>
  RunOutcome run(std::string_view script, Program&& program) {
    return runProgram(con, script, [&] { return program(platform); });
  }

  void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(dir.path() / name, std::ios::binary) << bytes;
  }
  std::string readFile(const std::string& name) {
    std::ifstream in(dir.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

}  // namespace testsupport
