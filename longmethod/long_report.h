#pragma once
// The long method report (screen 7) and its data table (screen 8), on the
// screen and on the printer, and the hand-off of the result lines.

#include "longmethod/long_computation.h"
#include "longmethod/long_method_program.h"
#include "workbench/study_session.h"

namespace longmethod {

// Opened from the range verification with F7 once every operator's ranges
// are within the limit; returns when the operator leaves with Esc. The
// report's figures (and R) are the LongResults from the verification's last
// averages and ranges, so they rest on the ranges and the DataMask the verification showed; the
// DataMask is the one prepared when F8 started, also when a part that set
// it has been deleted since.
void showLongReport(workbench::StudySession& session, LongMethod& method,
                    const LongAveragesAndRanges& lastAveragesAndRanges);

}  // namespace longmethod
