#pragma once
// MSR-SLP: the linearity study program.

#include "workbench/study_program_description.h"
#include "workbench/study_session.h"

namespace linearity {

const workbench::StudyProgramDescription& linearityProgram();

// The linearity method's entry and report, as the OptionMenu calls them.
class LinearityMethod : public workbench::StudyMethod {};

}  // namespace linearity
