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

// Runs the program twice at once on one programs directory, as the
// operators A and B, each on its own key script; both must leave the
// program as the operator's Esc does.
template <class Keys>
void runTwoAtOnce(const StudyProgramUnderTest& under, const fs::path& dir, Keys&& keysOf) {
  std::vector<pid_t> children;
  std::fflush(nullptr);
  for (char who : {'A', 'B'}) {
    const pid_t child = ::fork();
    if (child == 0) {
      ProgramRig rig(under, dir);
      ::_exit(rig.run(keysOf(who)) == Ending::Left ? 0 : 1);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
}

TEST(TwoPrograms, SavingNewGagesAndStudiesIntoOneDataDirectory) {
  const auto& under = studyProgramsUnderTest()[0];
  testsupport::TempDirectory dir;
  layOutProgramsDirectory(dir.path());
  constexpr int kRounds = 40;
  runTwoAtOnce(under, dir.path(), [&](char who) { return gageRounds(who, kRounds); });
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

// MSR-BIA: each round a new gage whose first study gets raw readings, then
// a gage and study by F2 from MSR-AVR's study, with the masters of its parts.
std::string accuracyRounds(char who, int rounds) {
  std::string keys;
  for (int i = 1; i <= rounds; ++i)
    keys += "{F1}" + std::string(1, who) + "-" + std::to_string(i) + "{Enter}TWIN{Esc}{F5}{F3}10.01{Enter}{F5}{Esc}" +
            kUseLongMethodStudy + "{Enter}" + kLongMethodMasters + "{F5}{Esc}{F9}Y";
  return keys + "{Esc}Y";
}

TEST(TwoPrograms, AccuracyRawDataAndLongMethodDataSavesIntoOneDataDirectory) {
  const auto& under = programNamed("MSR-BIA");
  ASSERT_EQ(under.program().programName, "MSR-BIA");
  testsupport::TempDirectory dir;
  layOutProgramsDirectory(dir.path());
  {
    const auto& longMethod = studyProgramsUnderTest().front();
    ProgramRig rig(longMethod, dir.path());
    ASSERT_EQ(rig.run(prepareKeys(longMethod)), Ending::Left);
  }
  const fs::path data = dir.path() / "DATA";
  const auto longFiles = othersFiles(allFiles(dir.path()), under.program());
  constexpr int kRounds = 15;
  runTwoAtOnce(under, dir.path(), [&](char who) { return accuracyRounds(who, kRounds); });
  EXPECT_EQ(testsupport::dataDirectoryProblems(data, under.program()), std::vector<std::string>{});
  EXPECT_TRUE(othersFiles(allFiles(dir.path()), under.program()) == longFiles) << "the long method's files changed";
  const auto gages = testsupport::fileRecords(testsupport::fileBytes(data / "GAC-LIB"), workbench::kGageRecordLength);
  std::set<std::string> raw;
  int fromLongMethod = 0;
  for (std::size_t g = 0; g < gages.size(); ++g) {
    const workbench::GageRecord gage = workbench::splitGageRecord(gages[g], true);
    EXPECT_EQ(gage.status, workbench::kGageInUse) << g + 1;
    if (gage.mark == 'L') {
      EXPECT_EQ(gage.number, "G-1") << g + 1;
      ++fromLongMethod;
    } else {
      EXPECT_TRUE(raw.insert(gage.number).second) << gage.number << " saved twice";
    }
    const std::string stem = "GAC-" + std::to_string(g + 1);
    const auto index = testsupport::fileRecords(testsupport::fileBytes(data / (stem + ".IDX")), workbench::kIndexRecordLength);
    ASSERT_EQ(index.size(), 2u) << stem;
    EXPECT_EQ(workbench::splitIndexHeader(index[0]), (workbench::StudyIndexHeader{1, 1})) << stem;
    // The study header and the two accuracy records.
    EXPECT_EQ(testsupport::fileBytes(data / (stem + ".1")).size(), 3 * workbench::kStudyRecordLength) << stem;
  }
  EXPECT_EQ(raw.size(), 2u * kRounds) << "raw data gages lost";
  EXPECT_EQ(fromLongMethod, 2 * kRounds) << "long method data gages lost or doubled";
  std::printf("two MSR-BIA programs: %d raw data and %d long method data gages saved, %zu and %d found\n",
              2 * kRounds, 2 * kRounds, raw.size(), fromLongMethod);
}

// MSR-AVR's new gage and MSR-BIA's gage made by F2 (from MSR-AVR's gage
// G-1), each while another process holds the lock.
TEST(TwoPrograms, ASaveThatFindsTheLockHeldWaitsThenAsksAsForABusyDevice) {
  const struct {
    const StudyProgramUnderTest& under;
    std::string save;     // the keys up to the save's last
    std::string finish;   // after the F10 that tries again
    const char* library;  // where the gage G-1 is saved
  } cases[] = {
      {studyProgramsUnderTest().front(), "{F1}G-1{Enter}X{Esc}{F5}", "{Esc}Y", "GLN-LIB"},
      {programNamed("MSR-BIA"), kUseLongMethodStudy + "{Enter}", kLongMethodMasters + "{F5}{Esc}{Esc}Y",
       "GAC-LIB"},
  };
  for (const auto& test : cases) {
    const std::string program = test.under.program().programName;
    testsupport::TempDirectory dir;
    layOutProgramsDirectory(dir.path());
    if (test.under.readsLongMethodStudy) {
      const auto& longMethod = studyProgramsUnderTest().front();
      ProgramRig rig(longMethod, dir.path());
      ASSERT_EQ(rig.run(prepareKeys(longMethod)), Ending::Left);
    }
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

    ProgramRig rig(test.under, dir.path());
    // The lock stays held until the prompt is shown, so a short wait ends
    // the same way as the program's own.
    rig.saveLockPatience = std::chrono::milliseconds(200);
    std::string row25, libraryWhileHeld;
    rig.con.beforeRead = [&] {
      if (rig.con.keysRead() == static_cast<int>(keyCount(test.save))) {
        row25 = rig.con.rowTrimmed(25);
        libraryWhileHeld = testsupport::fileBytes(dir.path() / "DATA" / test.library);
        c = 'x';
        [[maybe_unused]] auto w = ::write(release[1], &c, 1);  // the other program is done
        ::waitpid(other, nullptr, 0);
      }
    };
    // F10 at the prompt tries again, and the save then goes through.
    EXPECT_EQ(rig.run(test.save + "{F10}" + test.finish), Ending::Left) << program;
    EXPECT_EQ(row25, "DEVICE ERROR, <F10> CONTINUE, <esc> QUIT TO DOS") << program;
    // Nothing of the save is written before the lock is had.
    EXPECT_EQ(libraryWhileHeld, "") << program;
    EXPECT_EQ(testsupport::fileBytes(dir.path() / "DATA" / test.library).substr(0, 4), "AG-1") << program;
    EXPECT_EQ(testsupport::dataDirectoryProblems(dir.path() / "DATA", test.under.program()),
              std::vector<std::string>{})
        << program;
    for (int fd : {release[0], release[1], held[0], held[1]}) ::close(fd);
  }
}

}  // namespace
}  // namespace reliability
