#pragma once
// MSR-HUB on the virtual console of a fresh programs' directory. A test runs
// the hub on a key script and looks at how the run stopped: a program was
// started (ProgramStarted), the hub waits for a key the script does not hold
// (ScriptEnded), or the hub ended to the shell.
//
// The console marks each key read on row 11 (column 40 + n for the n-th
// read, a part of the screen no menu writes on), so a test can tell whether
// the screen was drawn again after a given key: drawing clears the marks.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/device_fault.h"
#include "console/platform.h"
#include "console/virtual_console.h"
#include "golden_row.h"
#include "mainmenu/main_menu.h"
#include "program_run.h"
#include "temp_directory.h"

namespace hubtest {

class MarkingConsole : public console::VirtualConsole {
 public:
  static constexpr int kMarkRow = 11;
  console::KeyValue readKey() override {
    console::KeyValue k = VirtualConsole::readKey();
    ++reads_;
    if (reads_ <= 30) {
      auto& s = screen();
      const int row = s.cursorRow(), col = s.cursorCol();
      s.printAt(kMarkRow, 40 + reads_, "*");
      s.locate(row, col);
    }
    return k;
  }
  // True while the mark of the n-th key read is on the screen.
  bool marked(int n) const { return cell(kMarkRow, 40 + n).ch == '*'; }

 private:
  int reads_ = 0;
};

// The main menu's rows are compared whole.
using testsupport::framedRow;

// One run of MSR-HUB, from its start, on a key script; the outcome says
// how it stopped.
struct HubRun : testsupport::RunOutcome {
  // faults: what the test makes fail in this run's files and starts.
  explicit HubRun(const std::filesystem::path& dir, console::FaultPlan* faults = nullptr)
      : files(dir, "/", faults), printer(dir / "LPT1", faults), starter(faults) {}
  HubRun(const HubRun&) = delete;
  HubRun& operator=(const HubRun&) = delete;

  void run(std::string_view script) {
    static_cast<RunOutcome&>(*this) = testsupport::runProgram(con, script, [&] { return mainmenu::runHub(platform); });
  }
  // A row as text, the marks of the key reads left out.
  std::string row(int r) const {
    std::string text = con.row(r);
    if (r == MarkingConsole::kMarkRow)
      for (int n = 1; n <= 30; ++n)
        if (con.marked(n)) text[static_cast<std::size_t>(40 + n - 1)] = ' ';
    return text;
  }
  std::string trimmed(int r) const { return con.rowTrimmed(r); }
  bool colours(int r, int c, int fg, int bg) const {
    return con.cell(r, c).fg == fg && con.cell(r, c).bg == bg;
  }
  bool screenBlank() const {
    for (int r = 1; r <= console::kRows; ++r)
      if (!con.rowTrimmed(r).empty()) return false;
    return true;
  }

  MarkingConsole con;
  console::FileSystem files;
  console::Printer printer;
  console::RecordingStarter starter;
  console::Platform platform{con, files, printer, starter};

};

class HubTest : public ::testing::Test {
 protected:
  // Runs MSR-HUB on the script; the programs named in missing cannot be
  // started.
  std::unique_ptr<HubRun> hub(std::string_view script, const std::vector<std::string>& missing = {}) {
    auto h = std::make_unique<HubRun>(dir.path(), &faults);
    for (const auto& name : missing) h->starter.markMissing(name);
    h->run(script);
    return h;
  }
  void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(dir.path() / name, std::ios::binary) << bytes;
  }
  std::string readFile(const std::string& name) const {
    std::ifstream in(dir.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The names in the programs' directory, sorted.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  testsupport::TempDirectory dir;
  // The failures the test arranges for the runs of MSR-HUB it starts.
  console::FaultPlan faults;
};

}  // namespace hubtest
