#pragma once
// A study program from start to end: start-up, the OptionMenu, and leaving
// to MSR-HUB.

#include <optional>

#include "workbench/study_session.h"

namespace workbench {

// Runs one study program on a platform. resume holds the HandOffValues when
// LEDGPOST started the program again after a transfer. Returns the exit
// status when the program ends without starting another one.
int runStudyProgram(console::Platform& platform, const StudyProgramDescription& program,
                    StudyMethod& method, std::optional<HandOffValues> resume);

// Start-up steps up to the OptionMenu (configuration, colours, resume).
void startUp(StudySession& session);

// The OptionMenu loop; returns when the operator leaves.
void optionMenu(StudySession& session);

// The main() of a study program: the terminal platform, and the HandOffValues
// of HANDOFF.DAT when started with the argument RESUME.
int studyProgramMain(int argc, char** argv, const StudyProgramDescription& program,
                     StudyMethod& method);

}  // namespace workbench
