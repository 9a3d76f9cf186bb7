#pragma once
// The study programs the report tool serves, in the order of the program
// table: each one's description, a maker of its method, and its method's
// side of the tool.

#include <memory>
#include <span>

#include "methodkit/report_side.h"
#include "workbench/study_program_description.h"
#include "workbench/study_session.h"

namespace reports {

struct StudyProgramEntry {
  const workbench::StudyProgramDescription& (*description)();
  std::unique_ptr<workbench::StudyMethod> (*makeMethod)();
  methodkit::ReportSide (*reportSide)();
};

std::span<const StudyProgramEntry> studyPrograms();

// The sides still kept here while their methods move to their folders.
methodkit::ReportSide accuracySide();
methodkit::ReportSide type1Side();

}  // namespace reports
