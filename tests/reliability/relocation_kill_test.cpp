// RELOCATR's transfer killed (SIGKILL) just before each file operation of
// the run in turn, from the form to CERTLOG's start: the next start
// completes what the journal records, so the files are those of an
// undisturbed transfer; or, killed before the journal was written, they are
// as they were and the transfer done again gives the same.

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
// text write may leave beside its target.
Files files(const fs::path& dir) {
  Files out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file() || e.path().filename().string().starts_with(".")) continue;
    std::ifstream in(e.path(), std::ios::binary);
    out[fs::relative(e.path(), dir).generic_string()] = {std::istreambuf_iterator<char>(in), {}};
  }
  return out;
}

// RELOCATR on the keys; with killAt > 0 it is killed before that file
// operation. The number of operations it made.
int relocate(const fs::path& dir, const std::string& keys, int killAt = 0) {
  console::VirtualConsole con;
  console::FileSystem fileSystem(dir);
  console::Printer printer(dir / "LPT1");
  console::RecordingStarter starter;
  console::Platform platform{con, fileSystem, printer, starter};
  int seen = 0;
  console::FaultInjector::instance().setObserver([&](console::FaultOp) {
    if (++seen == killAt) ::raise(SIGKILL);
  });
  testsupport::runProgram(con, keys, [&] { return relocation::runRelocator(platform); });
  console::FaultInjector::instance().clear();
  return seen;
}

TEST(Killed, AtEveryFileOperationOfARelocationAndCompletedAtTheNextStart) {
  std::string clearPath;
  for (int i = 0; i < 30; ++i) clearPath += "{Del}";
  // Gages 2 to 3 to NEW, C to the backup question, a key at the end.
  const std::string keys = "{Del}{Del}{Del}2{Enter}{Del}{Del}{Del}3{Enter}" + clearPath + "NEW{F1}Cx";
  Files initial, final;
  int operations = 0;
  {
    testsupport::TempDirectory dir;
    layOut(dir.path());
    initial = files(dir.path());
    operations = relocate(dir.path(), keys);
    final = files(dir.path());
  }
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
    relocate(dir.path(), "x");
    if (files(dir.path()) == initial) relocate(dir.path(), keys);
    EXPECT_TRUE(files(dir.path()) == final) << where;
  }
  EXPECT_GT(midway, 0);
  std::printf("RELOCATR: 1 transfer, %d kills, %d of them midway\n", kills, midway);
}

}  // namespace
}  // namespace reliability
