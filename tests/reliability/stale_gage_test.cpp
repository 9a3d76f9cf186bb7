// A study program holding a gage in memory while another program deletes
// it and a new gage takes its library record: every save by record or
// study number finds the record changed, writes nothing and says so on
// row 25, whatever it saves (the gage, a new study, the study's template,
// its measurements, the gage's deletion). The other program runs as a
// process of its own while the first waits at its save key.

#include <gtest/gtest.h>

#include "program_rig.h"
#include "reports/study_import.h"
#include "temp_directory.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGageChanged = "Gage Changed by Another Program: Retrieve It Again.  Any Key";

// Every file but the save lock's, which each save opens.
std::map<std::string, std::string> savedFiles(const fs::path& dir) {
  auto files = allFiles(dir);
  files.erase(std::string("DATA/") + workbench::kSaveLockFile);
  return files;
}

// The save paths by record or study number, from gage 1 retrieved.
std::vector<SavePath> savesByNumber(const StudyProgramUnderTest& under) {
  std::vector<SavePath> paths;
  for (const SavePath& p : savePaths(under))
    if (p.setup.empty() && p.name != "new gage" && (p.save == "{F5}" || p.name == "delete gage")) paths.push_back(p);
  return paths;
}

// Gage 1 deleted by its program and G-9 saved as a new gage, at record 1.
int replaceGage1(const StudyProgramUnderTest& under, const fs::path& dir) {
  ProgramRig rig(under, dir);
  return rig.run("{F4}1{Enter}{F6}{F1}{F1}G-9{Enter}NINE{Esc}{F5}{Esc}") == Ending::Left ? 0 : 1;
}

// Runs `path` from gage 1 retrieved; `other` runs in a process of its own
// just before the save's first key is read. Returns row 25 as the program
// shows it after the save.
std::string saveAfterOther(const StudyProgramUnderTest& under, const fs::path& dir, const SavePath& path,
                           const std::function<int()>& other, std::map<std::string, std::string>& afterOther) {
  ProgramRig rig(under, dir);
  const int atSave = static_cast<int>(keyCount(path.reach));
  const int afterSave = atSave + static_cast<int>(keyCount(path.save));
  std::string row25;
  rig.con.beforeRead = [&] {
    if (rig.con.keysRead() == atSave) {
      EXPECT_TRUE(endedWell(startProcess(other)));
      afterOther = savedFiles(dir);
    }
    if (rig.con.keysRead() == afterSave) row25 = rig.con.rowTrimmed(25);
  };
  rig.run(path.reach + path.save + "{Enter}" + path.finish + "{Esc}{Esc}{Esc}Y");
  return row25;
}

TEST(StaleGage, EverySaveByNumberAfterAnotherProgramReplacedTheGageWritesNothing) {
  for (const StudyProgramUnderTest& under : studyProgramsUnderTest()) {
    const std::string program = under.program().programName;
    testsupport::TempDirectory prepared;
    ASSERT_TRUE(prepareProgramsDirectory(under, prepared.path())) << program;
    for (const SavePath& path : savesByNumber(under)) {
      const std::string where = program + " " + path.name;
      testsupport::TempDirectory dir;
      copyInto(prepared.path(), dir.path());
      std::map<std::string, std::string> afterOther;
      const std::string row25 =
          saveAfterOther(under, dir.path(), path, [&] { return replaceGage1(under, dir.path()); }, afterOther);
      EXPECT_EQ(row25, kGageChanged) << where;
      EXPECT_TRUE(savedFiles(dir.path()) == afterOther) << where << ": G-9's files were written";
      EXPECT_EQ(testsupport::dataDirectoryProblems(dir.path() / "DATA", under.program()), std::vector<std::string>{})
          << where;
    }
  }
}

// MSR-AVR's measurements saved on the data entry screen after another
// MSR-AVR deleted G-1 and `msr-report import --new-gage` put G-9 at its
// record: G-9's study keeps its imported readings.
TEST(StaleGage, MeasurementsSavedAfterAnImportTookTheRecordWriteNothing) {
  const StudyProgramUnderTest& under = studyProgramsUnderTest().front();
  testsupport::TempDirectory dir;
  ASSERT_TRUE(prepareProgramsDirectory(under, dir.path()));
  const auto other = [&] {
    ProgramRig rig(under, dir.path());
    if (rig.run("{F4}1{Enter}{F6}{F1}{Esc}Y") != Ending::Left) return 1;
    const std::string csv = "part,operator,trial,reading\n1,A,1,0.5\n1,A,2,0.6\n1,B,1,0.4\n1,B,2,0.7\n";
    reports::StudyImportOptions options;
    options.newGage = reports::NewGage{"NINE", "IMPORTED"};
    try {
      const reports::ImportedStudy imported =
          reports::importStudy(dir.path() / "DATA", "AVR", "G-9", csv, "readings.csv", options);
      return imported.gageRecord == 1 && imported.study == 1 ? 0 : 1;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "import: %s\n", e.what());
      return 1;
    }
  };
  SavePath entry;
  for (const SavePath& p : savePaths(under))
    if (p.name == "data") entry = p;
  ASSERT_EQ(entry.name, "data");
  std::map<std::string, std::string> afterOther;
  EXPECT_EQ(saveAfterOther(under, dir.path(), entry, other, afterOther), kGageChanged);
  EXPECT_TRUE(savedFiles(dir.path()) == afterOther) << "G-9's study was written";
}

}  // namespace
}  // namespace reliability
