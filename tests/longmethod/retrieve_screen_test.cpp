// MSR-AVR from its start, as an operator meets a study read after another:
// gage L-1 with study 1 (3 operators, 10 parts, 3 trials, reading "p.t" for
// part p and trial t) and study 2 (2 operators, 2 parts, 2 trials). Study 2
// retrieved after study 1, its counts raised to 3, 10 and 3 and saved, shows
// and keeps none of study 1's readings.

#include <gtest/gtest.h>

#include <string>

#include "gage_test_support.h"
#include "longmethod/long_method_program.h"
#include "methodkit/long_study_layouts.h"
#include "study_program_run.h"
#include "workbench/field_editor.h"
#include "workbench/gage_record.h"
#include "workbench/record_fields.h"

namespace longmethod {
namespace {

using gagetest::indexEntry;
using gagetest::indexHeader;

// A study file: its header with the counts, and the records of its parts.
std::string studyFile(int operators, int parts, int trials, bool readings) {
  std::string file = std::string(26, ' ') + gagetest::pad(std::to_string(operators), 2) +
                     gagetest::pad(std::to_string(parts), 2) + gagetest::pad(std::to_string(trials), 2);
  file.resize(workbench::kStudyRecordLength, ' ');
  for (int p = 1; p <= parts; ++p) {
    methodkit::LongPartReadings r;
    for (int t = 1; t <= trials; ++t)
      for (int o = 1; o <= operators; ++o)
        r[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(o - 1)] =
            readings ? std::to_string(p) + "." + std::to_string(t) : "";
    std::string record(workbench::kStudyRecordLength, ' ');
    methodkit::composeLongDataRecord(r, operators, record);
    file += record;
  }
  return file;
}

TEST(LongMethodRetrieve, AStudyReadAfterAnotherShowsAndSavesNoneOfItsReadings) {
  LongMethod method;
  testsupport::ProgramRun run;
  run.p.writeFile("DATA/GLN-LIB", workbench::composeGageRecord({'A', "L-1", "", "", std::nullopt}));
  run.p.writeFile("DATA/GLN-1.IDX", indexHeader("2", "2") + indexEntry("1", "0", "2", "01-01-2025", "ONE") +
                                        indexEntry("2", "1", "0", "01-02-2025", "TWO"));
  run.p.writeFile("DATA/GLN-1.1", studyFile(3, 10, 3, true));
  run.p.writeFile("DATA/GLN-1.2", studyFile(2, 2, 2, false));
  const std::string script =
      "{F4}1{Enter}{F7}{F4}1{Enter}Y{F4}2{Enter}Y"
      "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Del}{Del}3{Enter}{Del}{Del}10{Enter}{Del}{Del}3{Enter}"
      "{F5}{F7}{F5}";
  const testsupport::RunOutcome o = run.p.run(script, [&](console::Platform& platform) {
    return workbench::runStudyProgram(platform, longMethodProgram(), method, std::nullopt);
  });
  ASSERT_TRUE(o.waiting);
  ASSERT_EQ(run.p.con.text(2, 9, 22), "LONG METHOD DATA ENTRY") << run.p.con.dump();
  EXPECT_EQ(run.p.con.text(17, 35, 22), "STUDY #: 2    TRIAL: 1");
  // Every cell of the grid, parts 1 to 10 of operators A to C, is empty.
  const std::string empty(8, workbench::kFillChar);
  for (int part = 1; part <= 10; ++part)
    for (int op = 1; op <= 3; ++op)
      EXPECT_EQ(run.p.con.text(4 + part, 18 * op, 8), empty) << "part " << part << ", operator " << op;
  // F5 of the data entry saved study 2 with its ten parts, every reading
  // blank.
  const std::string saved = run.p.readFile("DATA/GLN-1.2");
  ASSERT_EQ(saved.size(), 11 * workbench::kStudyRecordLength);
  EXPECT_EQ(saved.substr(26, 6), "3 103 ");
  for (int part = 1; part <= 10; ++part) {
    const methodkit::LongPartReadings r =
        methodkit::splitLongDataRecord(saved.substr(part * workbench::kStudyRecordLength, workbench::kStudyRecordLength), 3);
    for (const auto& trial : r)
      for (const std::string& reading : trial)
        EXPECT_EQ(workbench::trimTrailingBlanks(reading), "") << "part " << part;
  }
}

}  // namespace
}  // namespace longmethod
