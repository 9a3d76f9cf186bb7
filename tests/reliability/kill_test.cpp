// Every save path of every study program, the process killed (SIGKILL) just
// before each of its file operations in turn. Afterwards every file reads
// with its layout, everything the operator could reach before is either as
// it was or as the save makes it, and the save done again in the next run
// gives what an undisturbed save gives.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "program_rig.h"
#include "temp_directory.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

void copyInto(const fs::path& from, const fs::path& to) {
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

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
    layOutProgramsDirectory(prepared.path());
    {
      ProgramRig rig(under, prepared.path());
      ASSERT_EQ(rig.run(prepareKeys(under)), Ending::Left) << program;
    }
    int kills = 0;
    for (const SavePath& path : savePaths(under)) {
      testsupport::TempDirectory start;
      copyInto(prepared.path(), start.path());
      if (!path.setup.empty()) {
        ProgramRig rig(under, start.path());
        ASSERT_EQ(rig.run(path.setup), Ending::Left) << program << " " << path.name;
      }
      const auto before = visibleFiles(allFiles(start.path()), under.program());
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
        const auto got = visibleFiles(allFiles(dir.path()), under.program());
        for (const auto& [name, bytes] : before) {
          const auto now = got.find(name), after = want.find(name);
          const bool asBefore = now != got.end() && now->second == bytes;
          const bool asAfter = after == want.end() ? now == got.end() : now != got.end() && now->second == after->second;
          EXPECT_TRUE(asBefore || asAfter) << where << ": " << name;
        }
        if (path.redone && path.name != "print") {
          ProgramRig again(under, dir.path());
          again.run(path.reach + path.save + path.finish);
          EXPECT_EQ(visibleFiles(allFiles(dir.path()), under.program()), want) << where << ", then saved again";
        }
      }
    }
    std::printf("%s: %zu save paths, %d kills\n", program.c_str(), savePaths(under).size(), kills);
  }
}

}  // namespace
}  // namespace reliability
