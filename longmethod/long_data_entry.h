#pragma once
// The LONG METHOD DATA ENTRY screen (screen 3): the readings of the current
// trial, one column per operator and one row per part, typed in cell by cell,
// with PgUp/PgDn to the other trials, F5 to save (the framework's
// saveStudyData, through the LongMethod's data record hooks) and F9 to clear.

#include "longmethod/long_method_program.h"
#include "workbench/study_session.h"

namespace longmethod {

// The screen, entered from the OptionMenu (F3) and from the study detail (F7)
// with a gage in memory. Without a study in memory it shows "No Study in
// Memory.  " and returns after any key. Returns when the operator presses Esc;
// the grid keeps what was typed.
void longDataEntry(workbench::StudySession& session, LongMethod& method);

}  // namespace longmethod
