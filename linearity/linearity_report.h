#pragma once
// The GAGE LINEARITY REPORT (screen 7): per part the master, average,
// accuracy and range, the line of accuracy against master measurement, the
// linearity, % linearity and goodness of fit; P prints it, T hands the
// results to LEDGPOST.

#include "linearity/linearity_program.h"
#include "linearity/linearity_printout.h"
#include "workbench/study_session.h"

namespace linearity {

// ErrorTrap location codes of the report's device operations. The hand-off
// writes HANDOFF.DAT at kLocationTransfer and starts LEDGPOST at the next.
inline constexpr int kLocationPrintReport = 510;
inline constexpr int kLocationTransfer = 511;

// F8 from the OptionMenu: without a gage, or without measurements saved or
// retrieved, a notice and any key; otherwise the report until Esc (or T,
// which does not return).
void linearityReport(workbench::StudySession& session, const LinearityMethod& method);

}  // namespace linearity
