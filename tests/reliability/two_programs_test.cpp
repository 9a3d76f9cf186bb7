// Two MSR-AVR processes on one data directory, each saving new gages with
// two studies in a loop, and a save that meets the lock held by another
// process. Saves take turns: no gage lost or doubled, every directory whole.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <set>

#include "program_rig.h"
#include "temp_directory.h"
#include "workbench/save_lock.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

std::string gageRounds(char who, int rounds) {
  std::string keys;
  for (int i = 1; i <= rounds; ++i)
    keys += "{F1}" + std::string(1, who) + "-" + std::to_string(i) + "{Enter}TWIN{Esc}{F5}{F7}{F1}{F5}{Esc}{F9}Y";
  return keys + "{Esc}Y";
}

TEST(TwoPrograms, SavingNewGagesAndStudiesIntoOneDataDirectory) {
  const auto& under = studyProgramsUnderTest()[0];
  testsupport::TempDirectory dir;
  layOutProgramsDirectory(dir.path());
  constexpr int kRounds = 40;
  std::vector<pid_t> children;
  std::fflush(nullptr);
  for (char who : {'A', 'B'}) {
    const pid_t child = ::fork();
    if (child == 0) {
      ProgramRig rig(under, dir.path());
      ::_exit(rig.run(gageRounds(who, kRounds)) == Ending::Left ? 0 : 1);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const fs::path data = dir.path() / "DATA";
  EXPECT_EQ(testsupport::dataDirectoryProblems(data, under.program()), std::vector<std::string>{});
  const auto gages = testsupport::fileRecords(testsupport::fileBytes(data / "GLN-LIB"), workbench::kGageRecordLength);
  std::set<std::string> numbers;
  for (std::size_t g = 0; g < gages.size(); ++g) {
    const workbench::GageRecord gage = workbench::splitGageRecord(gages[g], false);
    EXPECT_EQ(gage.status, workbench::kGageInUse) << g + 1;
    EXPECT_TRUE(numbers.insert(gage.number).second) << gage.number << " saved twice";
    const std::string stem = "GLN-" + std::to_string(g + 1);
    const auto index = testsupport::fileRecords(testsupport::fileBytes(data / (stem + ".IDX")), workbench::kIndexRecordLength);
    ASSERT_EQ(index.size(), 3u) << stem;
    EXPECT_EQ(workbench::splitIndexHeader(index[0]), (workbench::StudyIndexHeader{2, 2})) << stem;
  }
  EXPECT_EQ(numbers.size(), 2u * kRounds) << "gages lost";
  std::printf("two programs: %d gages with 2 studies each saved, %zu found in the library\n", 2 * kRounds,
              numbers.size());
}

TEST(TwoPrograms, ASaveThatFindsTheLockHeldWaitsThenAsksAsForABusyDevice) {
  const auto& under = studyProgramsUnderTest()[0];
  testsupport::TempDirectory dir;
  layOutProgramsDirectory(dir.path());
  // Another process holds the lock until told to let go.
  int release[2];
  ASSERT_EQ(::pipe(release), 0);
  int held[2];
  ASSERT_EQ(::pipe(held), 0);
  std::fflush(nullptr);
  const pid_t other = ::fork();
  if (other == 0) {
    console::FileSystem files(dir.path());
    const bool taken = files.tryLock(std::string("DATA\\") + workbench::kSaveLockFile);
    char c = taken ? 'y' : 'n';
    [[maybe_unused]] auto w = ::write(held[1], &c, 1);
    [[maybe_unused]] auto r = ::read(release[0], &c, 1);
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(held[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');

  ProgramRig rig(under, dir.path());
  std::string row25;
  rig.con.beforeRead = [&] {
    if (rig.con.keysRead() == static_cast<int>(keyCount("{F1}G-1{Enter}X{Esc}{F5}"))) {
      row25 = rig.con.rowTrimmed(25);
      c = 'x';
      [[maybe_unused]] auto w = ::write(release[1], &c, 1);  // the other program is done
      ::waitpid(other, nullptr, 0);
    }
  };
  // F10 at the prompt tries again, and the save then goes through.
  EXPECT_EQ(rig.run("{F1}G-1{Enter}X{Esc}{F5}{F10}{Esc}Y"), Ending::Left);
  EXPECT_EQ(row25, "DEVICE ERROR, <F10> CONTINUE, <esc> QUIT TO DOS");
  EXPECT_EQ(testsupport::fileBytes(dir.path() / "DATA" / "GLN-LIB").substr(0, 4), "AG-1");
  EXPECT_EQ(testsupport::dataDirectoryProblems(dir.path() / "DATA", under.program()), std::vector<std::string>{});
}

}  // namespace
}  // namespace reliability
