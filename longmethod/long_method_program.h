#pragma once
// MSR-AVR: the average and range (long) method study program.

#include "workbench/study_program_description.h"
#include "workbench/study_session.h"

namespace longmethod {

const workbench::StudyProgramDescription& longMethodProgram();

// The long method's data entry and report, as the OptionMenu calls them.
class LongMethod : public workbench::StudyMethod {};

}  // namespace longmethod
