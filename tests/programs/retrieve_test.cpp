// A retrieved study starts from empty measurements in every study program:
// whatever a study read before left in the method's table, the measurements
// saved after the retrieve are those of a program that read this study first,
// also when the operator raises its counts to the largest the program takes.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gage_test_support.h"
#include "methodkit/study_program_code.h"
#include "virtual_platform.h"
#include "workbench/study_files.h"
#include "workbench/study_header_record.h"
#include "workbench/study_index.h"
#include "workbench/suite_programs.h"

namespace workbench {
namespace {

using gagetest::indexEntry;
using gagetest::indexHeader;

// A session of the program's method on a fresh data directory DATA with
// gage record 1 in memory.
struct ProgramSession {
  explicit ProgramSession(const methodkit::StudyProgramCode& code)
      : program(code.program()), method(code.makeMethod()), session(p.platform, program, *method) {
    std::filesystem::create_directory(p.dir.path() / "DATA");
    session.config.dataPath = "DATA";
    session.workspace.gageRecordNumber = 1;
    session.workspace.studyDate = p.con.today();
  }
  void setCounts(bool largest) {
    for (const CountRule& c : program.studyTemplate.counts) {
      const int n = largest ? c.maximum : c.minimum;
      session.workspace.text(c.text) = std::to_string(n);
      session.workspace.setCount(c.text, n);
    }
  }
  // The study file: its header with the counts, and the data records the
  // method keeps at those counts, each of them `fill`.
  std::string studyFile(bool largest, char fill) {
    setCounts(largest);
    std::string file = composeStudyHeader(
        program.studyHeader, [&](StudyText t) { return session.workspace.text(t); }, "");
    file.resize(kStudyRecordLength, ' ');
    const int records = method->dataRecordCount(session);
    for (int k = 1; k <= records; ++k) file += std::string(kStudyRecordLength, fill);
    return file;
  }
  // What F5 saves once the operator has raised the counts of the study in
  // memory to the largest: every data record composed over an empty one.
  std::vector<std::string> savedAtLargestCounts() {
    setCounts(true);
    std::vector<std::string> records;
    const int count = method->dataRecordCount(session);
    for (int k = 1; k <= count; ++k) {
      std::string record(kStudyRecordLength, '\0');
      method->composeDataRecord(session, k, record);
      records.push_back(record);
    }
    return records;
  }

  testsupport::VirtualPlatform p;
  StudyProgramDescription program;
  std::unique_ptr<StudyMethod> method;
  StudySession session;
};

// Gage 1 with study 1 at the largest counts, every reading of it 7s, and
// study 2 at the smallest counts with blank readings.
void writeTwoStudies(ProgramSession& s) {
  const std::string files = "DATA/" + s.program.filePrefix + "1";
  s.p.writeFile(files + ".IDX", indexHeader("2", "2") + indexEntry("1", "0", "2", "01-01-2025", "FULL") +
                                    indexEntry("2", "1", "0", "01-02-2025", "SMALL"));
  s.p.writeFile(files + ".1", s.studyFile(true, '7'));
  s.p.writeFile(files + ".2", s.studyFile(false, ' '));
}

TEST(Retrieve, StartsFromEmptyMeasurementsInEveryStudyProgram) {
  ASSERT_FALSE(studyPrograms().empty());
  for (const SuiteProgram* row : studyPrograms()) {
    const methodkit::StudyProgramCode& code = methodkit::studyProgramCode(row->name);

    ProgramSession first(code);
    writeTwoStudies(first);
    ASSERT_TRUE(retrieveStudy(first.session, 2)) << row->name;
    const std::vector<std::string> alone = first.savedAtLargestCounts();

    ProgramSession after(code);
    writeTwoStudies(after);
    ASSERT_TRUE(retrieveStudy(after.session, 1)) << row->name;
    ASSERT_TRUE(after.session.workspace.dataLoaded) << row->name;
    // Study 1's readings are in the table: they are what it saves.
    const std::vector<std::string> full = after.savedAtLargestCounts();
    ASSERT_NE(full, alone) << row->name;
    ASSERT_TRUE(retrieveStudy(after.session, 2)) << row->name;
    EXPECT_EQ(after.savedAtLargestCounts(), alone) << row->name << ": study 1's readings came back under study 2";
  }
}

}  // namespace
}  // namespace workbench
