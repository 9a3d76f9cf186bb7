#pragma once
// The MEASUREMENTS ENTRY screen (screen 3): one column per part, the master
// measurement on top and the trials below it, typed in cell by cell down a
// part's column, with F5 to save and F9 to clear.

#include "linearity/linearity_program.h"
#include "workbench/study_session.h"

namespace linearity {

// The screen, entered from the OptionMenu (F3) and from the study detail (F7)
// with a gage in memory. Without a study in memory it shows "No Study in
// Memory.  " and returns after any key. Returns when the operator presses Esc;
// the grid keeps what was typed.
void measurementsEntry(workbench::StudySession& session, LinearityMethod& method);

}  // namespace linearity
