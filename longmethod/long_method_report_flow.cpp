// The OptionMenu's F8 in MSR-AVR: the range verification, and the report
// once every operator's ranges are within the UCL. Kept apart from the
// verification so that the verification can be linked without the report.

#include "longmethod/long_report.h"
#include "longmethod/range_verification.h"

namespace longmethod {

void longMethodReport(workbench::StudySession& session, LongMethod& method) {
  LongAveragesAndRanges lastAveragesAndRanges;
  if (verifyRanges(session, method, lastAveragesAndRanges) == RangeOutcome::Report)
    showLongReport(session, method, lastAveragesAndRanges);
}

}  // namespace longmethod
