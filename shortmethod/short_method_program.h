#pragma once
// MSR-RNG: the range (short) method study program.

#include "workbench/study_program_description.h"
#include "workbench/study_session.h"

namespace shortmethod {

const workbench::StudyProgramDescription& shortMethodProgram();

// The short method's data entry and report, as the OptionMenu calls them.
class ShortMethod : public workbench::StudyMethod {};

}  // namespace shortmethod
