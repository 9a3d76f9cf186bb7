#pragma once
// MSR-RNG: the range (short) method study program.

#include <string>
#include <string_view>

#include "methodkit/study_program_code.h"
#include "shortmethod/short_measurement_grid.h"
#include "workbench/study_program_description.h"
#include "methodkit/entry_position.h"
#include "workbench/study_session.h"

namespace shortmethod {

const workbench::StudyProgramDescription& shortMethodProgram();

// The study counts of the Workspace (operators, parts), held to what the
// grid has room for.
ShortCounts shortCounts(const workbench::StudySession& session);

// The short method's measurements, data entry and report, as the framework
// calls them.
class ShortMethod : public workbench::StudyMethod {
 public:
  void clearMeasurements(workbench::StudySession& session) override;
  // F3: the SHORT METHOD DATA ENTRY screen.
  void dataEntry(workbench::StudySession& session) override;
  // F8: the report.
  void report(workbench::StudySession& session) override;
  // One data record per part.
  int dataRecordCount(const workbench::StudySession& session) const override;
  void splitDataRecord(workbench::StudySession& session, int part, std::string_view record) override;
  void composeDataRecord(const workbench::StudySession& session, int part, std::string& record) const override;

  // The data entry screen's InfoLine: operator and part.
  std::string infoLineText(const workbench::StudySession& session, int screen) const override;

  ShortMeasurementGrid grid;
  methodkit::EntryPosition position;
};

// The program's code for the suite's tools and tests (cmake/StudyPrograms.cmake).
methodkit::StudyProgramCode studyProgramCode();

}  // namespace shortmethod
