#pragma once
// MSR-SLP: the linearity study program.

#include <string>
#include <string_view>

#include "methodkit/study_program_code.h"
#include "linearity/linearity_grid.h"
#include "workbench/study_program_description.h"
#include "methodkit/entry_position.h"
#include "workbench/study_session.h"

namespace linearity {

const workbench::StudyProgramDescription& linearityProgram();

// The counts of the Workspace (parts, trials), held to what the grid has
// room for.
LinearityCounts studyCounts(const workbench::StudySession& session);

// The linearity method's measurements, entry and report, as the framework
// calls them.
class LinearityMethod : public workbench::StudyMethod {
 public:
  void clearMeasurements(workbench::StudySession& session) override;
  // F3 and F7: the MEASUREMENTS ENTRY screen.
  void dataEntry(workbench::StudySession& session) override;
  // F8: the GAGE LINEARITY REPORT.
  void report(workbench::StudySession& session) override;
  // One data record per grid row: the masters and the trials.
  // Data record k holds grid row k - 1.
  int dataRecordCount(const workbench::StudySession& session) const override;
  void splitDataRecord(workbench::StudySession& session, int k, std::string_view record) override;
  void composeDataRecord(const workbench::StudySession& session, int k, std::string& record) const override;

  // The entry screen's InfoLine: the trial and part, or the master of the part.
  std::string infoLineText(const workbench::StudySession& session, int screen) const override;

  LinearityGrid grid;
  methodkit::EntryPosition position;
};

// The program's code for the suite's tools and tests (cmake/StudyPrograms.cmake).
methodkit::StudyProgramCode studyProgramCode();

}  // namespace linearity
