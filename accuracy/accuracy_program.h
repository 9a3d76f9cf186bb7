#pragma once
// MSR-BIA: the accuracy study program, from raw readings or from a long
// method study.

#include "workbench/study_program_description.h"
#include "workbench/study_session.h"

namespace accuracy {

const workbench::StudyProgramDescription& accuracyProgram();

// The accuracy method's entries and reports, as the OptionMenu calls them.
class AccuracyMethod : public workbench::StudyMethod {};

}  // namespace accuracy
