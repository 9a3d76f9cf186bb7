#pragma once
// MSR-NST: the nested gage R&R program for destructive tests. Each operator
// measures parts of their own, 2 to 5 readings each.

#include <string>
#include <string_view>

#include "methodkit/entry_position.h"
#include "methodkit/study_program_code.h"
#include "nested/nested_anova.h"
#include "nested/nested_study.h"
#include "workbench/study_program_description.h"
#include "workbench/study_session.h"

namespace nested {

const workbench::StudyProgramDescription& nestedProgram();
// Its description and method, for the tools and tests of every program.
methodkit::StudyProgramCode studyProgramCode();

// ErrorTrap location codes of the program's own device operations.
inline constexpr int kLocationPrintReport = 701;
// The hand-off writes HANDOFF.DAT at this code and starts LEDGPOST at the next.
inline constexpr int kLocationTransfer = 702;

// The counts and specification texts of the study in memory, as the
// computation reads them.
NestedCounts countsOf(const workbench::StudySession& session);
NestedSpecification specificationOf(const workbench::StudySession& session);

class NestedMethod : public workbench::StudyMethod {
 public:
  // F3, and F7 of the study detail: the readings grid, a page per operator.
  void dataEntry(workbench::StudySession& session) override;
  // F8: the ANOVA page, C the components of variation.
  void report(workbench::StudySession& session) override;
  // On the readings grid: the study, operator, part and reading the cursor
  // stands on.
  std::string infoLineText(const workbench::StudySession& session, int screen) const override;
  // The study variation 6 or 5.15; a historical standard deviation blank or
  // above 0.
  bool studyTextsValid(const workbench::StudySession& session) const override;
  // The rule a refused save shows on the bottom row.
  std::string studyTextsRule(const workbench::StudySession& session) const override;
  // F9 of the study detail: the first study's 6 sd and counts back.
  void clearedStudyTexts(workbench::StudySession& session) override;
  // A new gage's first study: 6 standard deviations.
  void firstStudyTexts(workbench::StudySession& session) override;
  void clearMeasurements(workbench::StudySession& session) override;
  // Four records per operator.
  int dataRecordCount(const workbench::StudySession& session) const override;
  void splitDataRecord(workbench::StudySession& session, int k, std::string_view record) override;
  void composeDataRecord(const workbench::StudySession& session, int k, std::string& record) const override;

  NestedReadings readings;
  methodkit::EntryPosition position;  // operatorIndex, part, trial: the reading
};

}  // namespace nested
