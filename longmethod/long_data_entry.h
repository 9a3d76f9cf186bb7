#pragma once
// The LONG METHOD DATA ENTRY screen (screen 3): the readings of the current
// trial, one column per operator and one row per part, typed in cell by cell,
// with PgUp/PgDn to the other trials, F5 to save and F9 to clear. Also the
// save of the measurements into the data records of the study file, which the
// range verification uses for its F5 as well.

#include "longmethod/long_method_program.h"
#include "workbench/study_session.h"

namespace longmethod {

// Location codes of the long method's own file operations, as the ErrorTrap
// shows them; the open and close of the study file use the framework's codes.
inline constexpr int kLocationDataReadForSave = 250;
inline constexpr int kLocationDataWrite = 251;

// Writes record p + 1 of the StudyDataFile of the gage and study in memory
// for every part p of the study, sets the data-loaded flag, and shows
// "SAVE STUDY  " while it works and "EDIT DATA   " when done. The header
// record is not written. The reserved bytes of a record already in the file
// are kept; a new record has zeros there.
void saveLongData(workbench::StudySession& session, const LongMeasurementGrid& grid);

// The screen, entered from the OptionMenu (F3) and from the study detail (F7)
// with a gage in memory. Without a study in memory it shows "No Study in
// Memory.  " and returns after any key. Returns when the operator presses Esc;
// the grid keeps what was typed.
void longDataEntry(workbench::StudySession& session, LongMethod& method);

}  // namespace longmethod
