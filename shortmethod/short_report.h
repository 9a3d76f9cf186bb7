#pragma once
// The short method report (screen 7, option menu F8): the study's readings,
// part ranges and results with the verdict; P prints it, T hands the result
// lines to LEDGPOST.

#include "shortmethod/short_computation.h"
#include "shortmethod/short_method_program.h"
#include "workbench/study_session.h"

namespace shortmethod {

// The hand-off writes HANDOFF.DAT at this code and starts LEDGPOST at the next.
inline constexpr int kLocationTransfer = 302;

// Without a gage in memory, or without measurements saved or retrieved,
// shows its notice and returns after any key. Otherwise computes the results
// afresh from the grid, shows them and returns when the operator presses
// Esc; T does not return.
void shortMethodReport(workbench::StudySession& session, const ShortMethod& method);

}  // namespace shortmethod
