#pragma once
// A program's platform for tests: the virtual console with a key script, the
// file system and printer of a fresh programs' directory, and a starter that
// records which program would have been started, all three failing as the
// test's fault plan says.

#include <fstream>
#include <string>
#include <vector>

#include "console/platform.h"
#include "console/virtual_console.h"
#include "program_run.h"
#include "temp_directory.h"
#include "workbench/field_editor.h"

namespace testsupport {

struct VirtualPlatform {
  TempDirectory dir;
  console::VirtualConsole con;
  // The failures a test arranges for the files, the printer and the starts.
  console::FaultPlan faults;
  console::FileSystem files{dir.path(), faults};
  console::Printer printer{dir.path() / "LPT1", &faults};
  console::RecordingStarter starter{&faults};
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

  // The text of the screen at a place, with the fields' fill characters
  // shown as '#'.
  std::string shown(int row, int column, std::size_t width) const {
    std::string s = con.text(row, column, width);
    for (char& c : s)
      if (c == workbench::kFillChar) c = '#';
    return s;
  }

  // The printer's output split at its line ends; the last element is what
  // follows the last line end (the form feed, or a last line without one).
  std::vector<std::string> printedLines() {
    std::vector<std::string> lines;
    const std::string all = readFile("LPT1");
    std::size_t at = 0;
    for (std::size_t end; (end = all.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(all.substr(at, end - at));
    lines.push_back(all.substr(at));
    return lines;
  }
};

}  // namespace testsupport
