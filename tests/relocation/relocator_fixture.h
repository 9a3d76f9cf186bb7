#pragma once
// RELOCATR on the virtual console of a fresh programs' directory, with a
// calibration library to move: DATA (the current data directory, as CAL.PTH
// names it) and NEW. A test runs RELOCATR on a key script and looks at how
// the run stopped (CERTLOG started, waiting for a key, ended to the shell)
// and at the files of both directories.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "console/device_fault.h"
#include "console/platform.h"
#include "console/virtual_console.h"
#include "program_run.h"
#include "relocation/relocator.h"
#include "temp_directory.h"

namespace reloctest {

namespace fs = std::filesystem;

// Every file below the programs' directory ("DATA/G-3") with its bytes.
using Snapshot = std::map<std::string, std::string>;

struct RelocatorRun {
  // root: where "\" and drive letters start (the host's root by default).
  // faults: what the test makes fail in this run's files and starts.
  explicit RelocatorRun(const fs::path& dir, const fs::path& root = "/", console::FaultPlan* faults = nullptr)
      : files(dir, root, faults), printer(dir / "LPT1", faults), starter(faults) {}
  RelocatorRun(const RelocatorRun&) = delete;
  RelocatorRun& operator=(const RelocatorRun&) = delete;

  void run(std::string_view script) {
    const testsupport::RunOutcome o =
        testsupport::runProgram(con, script, [&] { return relocation::runRelocator(platform); });
    started = o.started;
    waiting = o.waiting;
    exitStatus = o.exitStatus;
  }
  std::string row(int r) const { return con.rowTrimmed(r); }
  std::string message() const { return con.text(17, 2, 78); }
  bool colours(int r, int c, int fg, int bg) const {
    return con.cell(r, c).fg == fg && con.cell(r, c).bg == bg;
  }

  console::VirtualConsole con;
  console::FileSystem files;
  console::Printer printer;
  console::RecordingStarter starter;
  console::Platform platform{con, files, printer, starter};

  std::string started;
  bool waiting = false;
  std::optional<int> exitStatus;
};

// The bytes of gage g's record as the fixture lays it out: its text
// fields, and bytes at offsets 92 to 99 that are not blanks.
inline std::string gageRecord(const std::string& tag, int g, bool deleted = false) {
  std::string r = (deleted ? "D" : " ") + tag + " GAGE " + std::to_string(g);
  r.resize(92, ' ');
  return r + "#" + tag.substr(0, 1) + std::to_string(g % 10) + "xxxxx";
}
// The record as appended to another library: the fields, then blanks.
inline std::string appended(const std::string& record) { return record.substr(0, 92) + std::string(8, ' '); }
inline std::string gageFile(const std::string& prefix, const std::string& tag, int g) {
  return prefix + std::to_string(g) + " of " + tag + " gage " + std::to_string(g) + "\r\n";
}

class RelocatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(dir.path() / "DATA");
    fs::create_directory(dir.path() / "NEW");
    write("CAL.PTH", "\"DATA\"\r\n");
  }

  // count gages in a data directory, tagged (the tag names where a gage
  // came from, so the tests can follow it): records, and G-, GSP- and
  // LDGP- files except the optional ones left out.
  void library(const std::string& sub, const std::string& tag, int count, const std::set<int>& withoutOptional = {},
               const std::set<int>& deleted = {}) {
    std::string lib;
    for (int g = 1; g <= count; ++g) {
      lib += gageRecord(tag, g, deleted.count(g) > 0);
      write(sub + "/G-" + std::to_string(g), gageFile("G-", tag, g));
      if (withoutOptional.count(g)) continue;
      write(sub + "/GSP-" + std::to_string(g), gageFile("GSP-", tag, g));
      write(sub + "/LDGP-" + std::to_string(g), gageFile("LDGP-", tag, g));
    }
    write(sub + "/GAGE-LIB", lib);
  }

  // Where the runs' "\" and drive letters start: the host's root, or for a
  // test whose faults can leave the data path empty (a failed read of
  // CAL.PTH) a directory of its own.
  fs::path root = "/";
  // The failures the test arranges for the runs of RELOCATR it starts.
  console::FaultPlan faults;

  std::unique_ptr<RelocatorRun> relocate(std::string_view script) {
    auto r = std::make_unique<RelocatorRun>(dir.path(), root, &faults);
    r->run(script);
    return r;
  }

  // The keys of a run that may start on a journal another run left: Y first
  // when there is one, to the question that completes it.
  std::string answeringJournal(std::string_view script) const {
    return (fs::exists(dir.path() / "DATA/RELOCATR.JNL") ? "Y" : "") + std::string(script);
  }

  // The keys that fill in the form (the fields start with N, N and the
  // current path) and press F1.
  static std::string formKeys(const std::string& start, const std::string& end, const std::string& path) {
    std::string clearPath;
    for (int i = 0; i < 30; ++i) clearPath += "{Del}";
    return "{Del}{Del}{Del}" + start + "{Enter}{Del}{Del}{Del}" + end + "{Enter}" + clearPath + path + "{F1}";
  }
  // The whole transfer: the form, C to the backup question, a key at the end.
  static std::string transferKeys(const std::string& start, const std::string& end, const std::string& path) {
    return formKeys(start, end, path) + "C" + "x";
  }

  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir.path() / name, std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(dir.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The lock files the transfer takes (empty, left where they are) are
  // not part of it.
  Snapshot snapshot() const {
    Snapshot s;
    for (const auto& e : fs::recursive_directory_iterator(dir.path())) {
      if (!e.is_regular_file() || e.path().filename() == "SAVE.LCK") continue;
      const std::string name = fs::relative(e.path(), dir.path()).generic_string();
      s[name] = read(name);
    }
    return s;
  }

  testsupport::TempDirectory dir;
};

}  // namespace reloctest
