#pragma once
// The SHORT METHOD DATA ENTRY screen (screen 3): one column per operator and
// one row per part, typed in cell by cell down an operator's column, F5 to
// save the readings into the study file and F9 to clear them.

#include "shortmethod/short_method_program.h"
#include "workbench/study_session.h"

namespace shortmethod {

// Entered from the OptionMenu (F3) and from the study detail (F7) with a gage
// in memory. Without a study in memory it shows "No Study in Memory.  " and
// returns after any key. Returns when the operator presses Esc; the grid
// keeps what was typed.
void shortDataEntry(workbench::StudySession& session, ShortMethod& method);

}  // namespace shortmethod
