// Every save path of every study program, the process killed (SIGKILL) just
// before each of its file operations in turn. Afterwards every file reads
// with its layout, every directory's header counts and names the studies of
// its chain (or one fewer, between the link of a new study and the header),
// everything the operator could reach before is either as it was or as the
// save makes it, and the save done again in the next run gives what an
// undisturbed save gives.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "mainmenu/main_menu.h"
#include "program_rig.h"
#include "workbench/configuration.h"
#include "temp_directory.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

// Runs the keys in a child process killed just before the save's nth file
// operation; true when it died there.
bool killedAt(const StudyProgramUnderTest& under, const fs::path& dir, const SavePath& path, int nth) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    {
      ProgramRig rig(under, dir);
      int seen = 0;
      SaveWatch watch(rig, path, [&](console::FaultOp) {
        if (++seen == nth) ::raise(SIGKILL);
      });
      rig.run(path.reach + path.save + path.finish);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(Killed, AtEveryFileOperationOfEverySave) {
  for (const StudyProgramUnderTest& under : studyProgramsUnderTest()) {
    const std::string program = under.program().programName;
    testsupport::TempDirectory prepared;
    ASSERT_TRUE(prepareProgramsDirectory(under, prepared.path())) << program;
    int kills = 0;
    for (const SavePath& path : savePaths(under)) {
      testsupport::TempDirectory start;
      ASSERT_NO_FATAL_FAILURE(setUpSavePath(under, prepared.path(), start.path(), path));
      const auto before = visibleFiles(allFiles(start.path()), under.program());
      const auto others = othersFiles(allFiles(start.path()), under.program());
      int operations = 0;
      std::map<std::string, std::string> wantAll;
      {
        testsupport::TempDirectory dir;
        copyInto(start.path(), dir.path());
        ProgramRig rig(under, dir.path());
        {
          SaveWatch watch(rig, path, [&](console::FaultOp) { ++operations; });
          rig.run(path.reach + path.save + path.finish);
        }
        wantAll = allFiles(dir.path());
      }
      const auto want = visibleFiles(wantAll, under.program());
      for (int nth = 1; nth <= operations; ++nth) {
        const std::string where = program + " " + path.name + ", killed before operation " + std::to_string(nth);
        testsupport::TempDirectory dir;
        copyInto(start.path(), dir.path());
        ASSERT_TRUE(killedAt(under, dir.path(), path, nth)) << where;
        ++kills;
        EXPECT_EQ(testsupport::dataDirectoryProblems(dir.path() / "DATA", under.program()),
                  std::vector<std::string>{})
            << where;
        EXPECT_TRUE(othersFiles(allFiles(dir.path()), under.program()) == others)
            << where << ": another program's files changed";
        const auto got = visibleFiles(allFiles(dir.path()), under.program());
        for (const auto& [name, bytes] : before) {
          const auto now = got.find(name), after = want.find(name);
          const bool asBefore = now != got.end() && now->second == bytes;
          const bool asAfter = after == want.end() ? now == got.end() : now != got.end() && now->second == after->second;
          EXPECT_TRUE(asBefore || asAfter) << where << ": " << name;
        }
        // A save killed after the link that lists its new study reads as
        // done; the operator, finding it so, does not save again.
        if (path.redone && path.name != "print" && got != want) {
          ProgramRig again(under, dir.path());
          again.run(path.reach + path.save + path.finish);
          EXPECT_EQ(visibleFiles(allFiles(dir.path()), under.program()), want) << where << ", then saved again";
        }
      }
    }
    std::printf("%s: %zu save paths, %d kills\n", program.c_str(), savePaths(under).size(), kills);
  }
}

// MSR-HUB's CAL.PTH, killed before each operation of the data storage
// setup: CAL.PTH holds the old path or the new one, and the next save
// leaves nothing beside it.
TEST(Killed, AtEveryFileOperationOfTheDataStorageSetup) {
  const std::string keys = "{Wait}{F3}{Del}{Del}{Del}{Del}DATA2{Enter}{Esc}";
  const auto runHub = [&](const fs::path& dir, int killAt) {
    SteppedConsole con;
    console::FaultPlan faults;
    console::FileSystem files(dir, faults);
    console::Printer printer(dir / "LPT1", &faults);
    console::RecordingStarter starter(&faults);
    console::Platform platform{con, files, printer, starter};
    int seen = 0;
    // Watches from the Enter that accepts the entry on.
    SaveWatch watch(con, faults, keyCount(keys) - 2, 1, [&](console::FaultOp) {
      if (++seen == killAt) ::raise(SIGKILL);
    });
    con.type(keys);
    try {
      mainmenu::runHub(platform);
    } catch (const console::ProgramStarted&) {
    } catch (const console::ScriptEnded&) {
    }
    return seen;
  };
  int operations = 0;
  {
    testsupport::TempDirectory dir;
    layOutProgramsDirectory(dir.path());
    fs::create_directory(dir.path() / "DATA2");
    operations = runHub(dir.path(), 0);
  }
  ASSERT_GT(operations, 0);
  for (int nth = 1; nth <= operations; ++nth) {
    testsupport::TempDirectory dir;
    layOutProgramsDirectory(dir.path());
    fs::create_directory(dir.path() / "DATA2");
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
      runHub(dir.path(), nth);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "not killed before operation " << nth;
    const std::string path = testsupport::fileBytes(dir.path() / "CAL.PTH");
    EXPECT_TRUE(path == "\"DATA\"\r\n" || path == "\"DATA2\"\r\n") << path;
    runHub(dir.path(), 0);
    EXPECT_EQ(testsupport::fileBytes(dir.path() / "CAL.PTH"), "\"DATA2\"\r\n");
    for (const auto& e : fs::directory_iterator(dir.path()))
      EXPECT_NE(e.path().filename().string().front(), '.') << e.path().filename() << " left behind";
  }
  std::printf("MSR-HUB: 1 save path, %d kills\n", operations);
}

}  // namespace
}  // namespace reliability
