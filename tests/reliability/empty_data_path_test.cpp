// A CAL.PTH that names no data directory (missing, empty, an empty or blank
// quoted value): no program opens a data file, each study program and
// RELOCATR says on row 25 how to set the directory and then leaves, and
// MSR-HUB starts, so that F3 sets it. The file system's root is a directory
// of the test's own, where every name beginning with "\" would land.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "mainmenu/main_menu.h"
#include "outside/stand_ins.h"
#include "program_rig.h"
#include "program_run.h"
#include "relocation/relocator.h"
#include "temp_directory.h"
#include "workbench/configuration.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

// The programs' directory and the root beside it.
struct Machine {
  testsupport::TempDirectory suite, root;
  SteppedConsole con;
  console::FileSystem files{suite.path(), root.path()};
  console::Printer printer{suite.path() / "LPT1"};
  console::RecordingStarter starter;
  console::Platform platform{con, files, printer, starter};
};

// CAL.PTH's forms that name nothing; nullopt for no CAL.PTH at all.
const std::optional<std::string> kNoPath[] = {std::nullopt, "", "\"\"\r\n", "\"   \"\r\n", "   \r\n"};

std::string describe(const std::optional<std::string>& pathFile) {
  return pathFile ? "CAL.PTH [" + *pathFile + "]" : "no CAL.PTH";
}

void layOut(Machine& m, const std::optional<std::string>& pathFile) {
  std::ofstream(m.suite.path() / "CAL.CNF", std::ios::binary) << "\"QUALITY LAB\"\r\nRESULTS\r\nC\r\n";
  if (pathFile) std::ofstream(m.suite.path() / "CAL.PTH", std::ios::binary) << *pathFile;
}

TEST(EmptyDataPath, NoProgramWritesAndEachSaysHowToSetIt) {
  const std::string message(workbench::kNoDataDirectory);
  for (const auto& pathFile : kNoPath) {
    // Each study program, started afresh and after a transfer (RESUME).
    for (const StudyProgramUnderTest& under : studyProgramsUnderTest()) {
      for (const bool resumed : {false, true}) {
        Machine m;
        layOut(m, pathFile);
        const auto before = allFiles(m.suite.path());
        const std::string where = under.program().programName + (resumed ? " resumed, " : ", ") + describe(pathFile);
        const auto method = under.makeMethod();
        std::optional<workbench::HandOffValues> resume;
        if (resumed) {
          resume.emplace();
          resume->resumeFlag = 1;
          resume->gageRecordNumber = 1;
          resume->studyPosition = 1;
        }
        const auto run = [&](const std::string& keys) {
          return testsupport::runProgram(m.con, keys, [&] {
            return workbench::runStudyProgram(m.platform, under.program(), *method, resume);
          });
        };
        EXPECT_TRUE(run("").waiting) << where;
        EXPECT_EQ(m.con.rowTrimmed(25), message) << where;
        // Any key leads to MSR-HUB, where F3 sets the directory.
        EXPECT_EQ(run("{F5}").started, "MSR-HUB") << where;
        EXPECT_TRUE(fs::is_empty(m.root.path())) << where << ": wrote at the root";
        EXPECT_EQ(allFiles(m.suite.path()), before) << where;
      }
    }
    {
      Machine m;
      layOut(m, pathFile);
      const auto before = allFiles(m.suite.path());
      const auto run = [&](const std::string& keys) {
        return testsupport::runProgram(m.con, keys, [&] { return relocation::runRelocator(m.platform); });
      };
      EXPECT_TRUE(run("").waiting) << "RELOCATR, " << describe(pathFile);
      EXPECT_EQ(m.con.rowTrimmed(25), message) << "RELOCATR, " << describe(pathFile);
      EXPECT_EQ(run("{F1}").started, "CERTLOG") << "RELOCATR, " << describe(pathFile);
      EXPECT_TRUE(fs::is_empty(m.root.path())) << "RELOCATR, " << describe(pathFile) << ": wrote at the root";
      EXPECT_EQ(allFiles(m.suite.path()), before) << "RELOCATR, " << describe(pathFile);
    }
    {
      // The CERTLOG stand-in adds and deletes no sample gage.
      Machine m;
      layOut(m, pathFile);
      const auto before = allFiles(m.suite.path());
      EXPECT_TRUE(testsupport::runProgram(m.con, "AGD", [&] { return outside::runCertlog(m.platform); }).waiting);
      EXPECT_TRUE(fs::is_empty(m.root.path())) << "CERTLOG, " << describe(pathFile) << ": wrote at the root";
      EXPECT_EQ(allFiles(m.suite.path()), before) << "CERTLOG, " << describe(pathFile);
    }
  }
}

// MSR-HUB starts on a CAL.PTH that names nothing, F3 sets DATA, and the
// study program started next works in it.
TEST(EmptyDataPath, TheMainMenuSetsTheDirectoryAndTheStudyProgramThenSaves) {
  Machine m;
  layOut(m, "\"\"\r\n");
  fs::create_directory(m.suite.path() / "DATA");
  const auto hub = testsupport::runProgram(m.con, "{Wait}{F3}{Home}{Del}{Del}{Del}DATA{Enter}{Wait}{F2}{F2}",
                                           [&] { return mainmenu::runHub(m.platform); });
  ASSERT_EQ(hub.started, "MSR-AVR");
  EXPECT_EQ(testsupport::fileBytes(m.suite.path() / "CAL.PTH"), "\"DATA\"\r\n");
  const StudyProgramUnderTest& longMethod = studyProgramsUnderTest().front();
  ProgramRig rig(longMethod, m.suite.path());
  EXPECT_EQ(rig.run("{F1}G-1{Enter}FIRST{Esc}{F5}{Esc}"), Ending::Left);
  EXPECT_TRUE(fs::exists(m.suite.path() / "DATA" / "GLN-LIB"));
  EXPECT_TRUE(fs::is_empty(m.root.path()));
}

}  // namespace
}  // namespace reliability
