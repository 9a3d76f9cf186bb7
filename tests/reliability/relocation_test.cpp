// RELOCATR's transfer killed (SIGKILL), or given a fault of each class, just
// before each file operation of the run in turn, from the form to CERTLOG's
// start. After F10 the files are those of an undisturbed transfer; after a
// kill or another fault the next start completes what the journal records;
// or, broken off before the journal was written, the files are as they were
// and the transfer done again gives the same.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "console/device_fault.h"
#include "console/platform.h"
#include "console/printer.h"
#include "console/virtual_console.h"
#include "program_rig.h"
#include "program_run.h"
#include "relocation/relocator.h"
#include "temp_directory.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

void write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// DATA, the current data directory, with gages 1 to 6 (gage 2 without its
// GSP- and LDGP- files, gage 5 deleted) and NEW with gages 1 and 2.
void layOut(const fs::path& dir) {
  fs::create_directories(dir / "DATA");
  fs::create_directories(dir / "NEW");
  write(dir / "CAL.PTH", "\"DATA\"\r\n");
  const auto library = [&](const std::string& sub, int count) {
    std::string lib;
    for (int g = 1; g <= count; ++g) {
      std::string record = (sub == "DATA" && g == 5 ? "D" : " ") + sub + " GAGE " + std::to_string(g);
      record.resize(92, ' ');
      lib += record + "#" + std::to_string(g) + "xxxxxx";
      for (const char* prefix : {"G-", "GSP-", "LDGP-"}) {
        if (sub == "DATA" && g == 2 && std::string(prefix) != "G-") continue;
        write(dir / sub / (prefix + std::to_string(g)), std::string(prefix) + std::to_string(g) + " of " + sub + "\r\n");
      }
    }
    write(dir / sub / "GAGE-LIB", lib);
  };
  library("DATA", 6);
  library("NEW", 2);
}

// The files below the directory, without the hidden temporary a killed
// text write may leave beside its target and the empty lock files.
Files files(const fs::path& dir) {
  Files out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file() || name.starts_with(".") || name == "SAVE.LCK") continue;
    std::ifstream in(e.path(), std::ios::binary);
    out[fs::relative(e.path(), dir).generic_string()] = {std::istreambuf_iterator<char>(in), {}};
  }
  return out;
}

// Gages 2 to 3 to NEW up to the backup question; C there starts the
// transfer, a key at the end leads to CERTLOG.
std::string transferReach() {
  std::string clearPath;
  for (int i = 0; i < 30; ++i) clearPath += "{Del}";
  return "{Del}{Del}{Del}2{Enter}{Del}{Del}{Del}3{Enter}" + clearPath + "NEW{F1}";
}
std::string transferKeys() { return transferReach() + "Cx"; }

// RELOCATR on the keys; with killAt > 0 it is killed before that file
// operation, or, with a fault code, that operation fails (once). The number
// of operations it made; row 25 at the first key asked for after the fault.
int relocate(const fs::path& dir, const std::string& keys, int killAt = 0, int faultCode = 0,
             std::string* row25 = nullptr) {
  SteppedConsole con;
  console::FaultPlan faults;
  console::FileSystem fileSystem(dir, faults);
  console::Printer printer(dir / "LPT1", &faults);
  console::RecordingStarter starter(&faults);
  console::Platform platform{con, fileSystem, printer, starter};
  int seen = 0;
  bool fired = false;
  const auto onOperation = [&](console::FaultOp) {
    if (++seen != killAt) return;
    if (!faultCode) ::raise(SIGKILL);
    fired = true;
    throw console::DeviceFault(faultCode, "injected");
  };
  if (faultCode) {
    // Only the transfer's own operations, from the C that starts it on.
    SaveWatch watch(con, faults, keyCount(transferReach()), 1, onOperation);
    watch.afterRead = [&] {
      if (fired && row25 && row25->empty()) *row25 = con.rowTrimmed(25);
    };
    testsupport::runProgram(con, keys, [&] { return relocation::runRelocator(platform); });
  } else {
    faults.setObserver(onOperation);
    testsupport::runProgram(con, keys, [&] { return relocation::runRelocator(platform); });
  }
  return seen;
}


// Y first when a journal is left, to the question that completes it.
std::string answeringJournal(const fs::path& dir) { return fs::exists(dir / "DATA/RELOCATR.JNL") ? "Y" : ""; }

// The files before and after an undisturbed transfer, and the operations
// of the whole run and of the transfer from the C on.
struct Undisturbed {
  Files initial, final;
  int operations = 0, transferOperations = 0;
};
Undisturbed undisturbed() {
  testsupport::TempDirectory dir;
  layOut(dir.path());
  Undisturbed u;
  u.initial = files(dir.path());
  u.operations = relocate(dir.path(), transferKeys());
  u.final = files(dir.path());
  testsupport::TempDirectory again;
  layOut(again.path());
  u.transferOperations = relocate(again.path(), transferKeys(), -1, -1);
  return u;
}

TEST(FaultMatrix, EveryFileOperationOfARelocation) {
  const Undisturbed u = undisturbed();
  ASSERT_NE(u.final, u.initial);
  const struct {
    int code;
    const char* answer;  // at the trap's prompt
  } classes[] = {{console::fault::kDeviceFault, "{F10}"}, {console::fault::kDiskFull, "{Esc}"},
                 {console::fault::kPathFileAccess, "x"}};
  int faults = 0;
  for (const auto& fc : classes) {
    for (int nth = 1; nth <= u.transferOperations; ++nth) {
      const std::string where = "code " + std::to_string(fc.code) + " at operation " + std::to_string(nth);
      testsupport::TempDirectory dir;
      layOut(dir.path());
      std::string row25;
      relocate(dir.path(), transferReach() + "C" + fc.answer + "x", nth, fc.code, &row25);
      ++faults;
      if (fc.code == console::fault::kDeviceFault) {
        EXPECT_EQ(row25.substr(0, 12), "DEVICE ERROR") << where << ": " << row25;
        EXPECT_TRUE(files(dir.path()) == u.final) << where << ": F10 did not carry on";
        continue;
      }
      if (fc.code == console::fault::kDiskFull)
        EXPECT_EQ(row25, "Data Disk is Full.  Esc to Continue.") << where;
      else  // a refused rename is told on row 17 instead, and kept for the next start
        EXPECT_TRUE(row25.empty() || row25.starts_with("SYSTEM ERROR  75  OCCURED ON LINE ")) << where << ": " << row25;
      relocate(dir.path(), answeringJournal(dir.path()) + "x");
      if (files(dir.path()) == u.initial) relocate(dir.path(), transferKeys());
      EXPECT_TRUE(files(dir.path()) == u.final) << where;
    }
  }
  std::printf("RELOCATR: 1 transfer, %d faults injected\n", faults);
}

TEST(Killed, AtEveryFileOperationOfARelocationAndCompletedAtTheNextStart) {
  const Undisturbed u = undisturbed();
  const std::string keys = transferKeys();
  const Files &initial = u.initial, &final = u.final;
  const int operations = u.operations;
  ASSERT_NE(final, initial);
  ASSERT_EQ(final.count("DATA/RELOCATR.JNL"), 0u);
  int kills = 0, midway = 0;
  for (int nth = 1; nth <= operations; ++nth) {
    const std::string where = "killed before operation " + std::to_string(nth);
    testsupport::TempDirectory dir;
    layOut(dir.path());
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
      relocate(dir.path(), keys, nth);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << where;
    ++kills;
    const Files killed = files(dir.path());
    if (killed != initial && killed != final) ++midway;
    // The next start completes a transfer under way; one not begun is done again.
    relocate(dir.path(), answeringJournal(dir.path()) + "x");
    if (files(dir.path()) == initial) relocate(dir.path(), keys);
    EXPECT_TRUE(files(dir.path()) == final) << where;
  }
  EXPECT_GT(midway, 0);
  std::printf("RELOCATR: 1 transfer, %d kills, %d of them midway\n", kills, midway);
}

}  // namespace
}  // namespace reliability
