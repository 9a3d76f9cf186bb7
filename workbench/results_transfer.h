#pragma once
// "<T> Transfer Results": the HandOffValues with the five result lines go to
// LEDGPOST, which replaces the study program and later starts it again.

#include <array>
#include <string>

#include "workbench/study_session.h"

namespace workbench {

// Sets the HandOffValues from the session and the result lines, writes them
// whole to HANDOFF.DAT and starts LEDGPOST. A failure goes to the error
// trap; the Workspace is unchanged. Does not return when LEDGPOST starts.
void transferResults(StudySession& session, const std::array<std::string, 5>& resultLines,
                     int location);

}  // namespace workbench
