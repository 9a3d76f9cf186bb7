#pragma once
// MSR-AVR: the average and range (long) method study program.

#include <string_view>

#include "methodkit/study_program_code.h"
#include "longmethod/long_measurement_grid.h"
#include "workbench/study_program_description.h"
#include "methodkit/entry_position.h"
#include "workbench/study_session.h"

namespace longmethod {

const workbench::StudyProgramDescription& longMethodProgram();

// The study counts of the Workspace (operators, parts, trials), held to
// what the grid has room for.
StudyCounts studyCounts(const workbench::StudySession& session);

// The long method's measurements, data entry and report, as the framework
// calls them.
class LongMethod : public workbench::StudyMethod {
 public:
  void clearMeasurements(workbench::StudySession& session) override;
  // F3: the LONG METHOD DATA ENTRY screen.
  void dataEntry(workbench::StudySession& session) override;
  // F8: the range verification, then the report.
  void report(workbench::StudySession& session) override;
  // One data record per part.
  int dataRecordCount(const workbench::StudySession& session) const override;
  void splitDataRecord(workbench::StudySession& session, int part, std::string_view record) override;
  void composeDataRecord(const workbench::StudySession& session, int part, std::string& record) const override;

  // The InfoLine of the data entry (trial, operator, part), the range
  // verification (study, operator) and the data table (operator).
  std::string infoLineText(const workbench::StudySession& session, int screen) const override;

  LongMeasurementGrid grid;
  methodkit::EntryPosition position;
};

// The program's code for the suite's tools and tests (cmake/StudyPrograms.cmake).
methodkit::StudyProgramCode studyProgramCode();

}  // namespace longmethod
