#pragma once
// The VERIFY RANGES AGAINST DERIVED UCL screen (screen 6): every operator's
// range of every part is held against the UCL derived from the study, one
// operator at a time. A part above it is re-entered for that operator or
// deleted from the study; the report follows once every operator has been
// checked with no range above the UCL.

#include <bitset>

#include "longmethod/long_computation.h"
#include "longmethod/long_method_program.h"
#include "workbench/numbers.h"
#include "workbench/study_session.h"

namespace longmethod {

// How a pass of the screen ended: go on to the report, back to the
// OptionMenu, or run the next pass (after a deletion or re-entry).
enum class RangeOutcome { Report, Leave, Again };

// What the passes of one F8 share.
struct RangeVerification {
  workbench::DataFormat dataFormat;  // prepared once when F8 starts
  LongAveragesAndRanges averagesAndRanges;  // recomputed by every pass
  int operators = 0;  // the study's operators, those that must be verified
  // Operator o at o - 1: set once a check of that operator found no range
  // above the UCL; never cleared during the same F8.
  std::bitset<kMaxOperators> verifiedOperators;
  int currentOperator = 1;  // 1 = A
  bool drawn = false;       // the screen has been drawn in full once
  // The part deleted or re-entered by the pass before, 0 when there was none.
  int handledPart = 0;

  bool everyOperatorVerified() const {
    for (int o = 1; o <= operators; ++o)
      if (!verifiedOperators.test(static_cast<std::size_t>(o - 1))) return false;
    return true;
  }
};

// The state of a new F8 for the study in memory: the DataMask prepared,
// no operator verified.
RangeVerification startRangeVerification(const workbench::StudySession& session,
                                         const LongMeasurementGrid& grid);

// One pass: the averages and ranges of the grid, the screen shown, the STATUS column
// marked; then either the first part above the UCL is handled (Again, or
// Leave on Esc at the prompt) or the keys of the screen are read until Esc
// (Leave), F7 with every operator verified (Report), or PgUp/PgDn to an
// operator with a part above the UCL, which is then handled.
//
// A pass works on operator A. The pass after a change shows operator A in
// full unless the change was made on operator A's screen, which it only
// refreshes: the handled row, the RANGE column and the RB and UCL line.
RangeOutcome rangeVerificationPass(workbench::StudySession& session, LongMethod& method,
                                   RangeVerification& verification);

// F8 up to the report: "No Gage in Memory. " or "No Study Data in Memory for
// Current Gage." (any key, then Leave) when there is nothing to verify;
// otherwise passes until one ends with Report or Leave. The averages and
// ranges of the last pass are left in lastAveragesAndRanges: the report is
// computed from them.
RangeOutcome verifyRanges(workbench::StudySession& session, LongMethod& method,
                          LongAveragesAndRanges& lastAveragesAndRanges);
RangeOutcome verifyRanges(workbench::StudySession& session, LongMethod& method);

// The OptionMenu's F8: verifyRanges, then the report on Report.
void longMethodReport(workbench::StudySession& session, LongMethod& method);

}  // namespace longmethod
