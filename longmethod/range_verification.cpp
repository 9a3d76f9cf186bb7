#include "longmethod/range_verification.h"

#include <string>

#include "console/keys.h"
#include "longmethod/long_data_entry.h"
#include "workbench/field_editor.h"
#include "workbench/preconditions.h"
#include "workbench/prompts.h"
#include "workbench/record_fields.h"
#include "workbench/screen_frame.h"
#include "workbench/study_files.h"

namespace longmethod {

namespace {

namespace key = console::key;
using workbench::StudySession;

constexpr int kScreen = 6;
constexpr int kInfoRow = 18;
constexpr int kRangeColumn = 62;
constexpr int kRangeWidth = 10;  // up to the STATUS column
constexpr int kStatusColumn = 72;
constexpr int kPromptRow = 20;
constexpr int kTrialRow = 22;
constexpr int kPromptColumn = 36;
constexpr int kPromptWidth = 40;
constexpr int kTrialWidth = 20;
constexpr int kTrialFieldColumn = 45;
constexpr const char* kDeleteOrReenter = "<D> Delete Part or <Enter> to re-enter";
constexpr const char* kAboveUcl = ">UCL";

int partRow(int part) { return 6 + part; }
int trialColumn(int trial) { return 12 * trial; }

// The pieces of the screen for the operator shown (verification.currentOperator).
class VerificationScreen {
 public:
  VerificationScreen(StudySession& session, const LongMeasurementGrid& grid, RangeVerification& v,
                     methodkit::EntryPosition& position)
      : session_(session), s_(session.screen()), grid_(grid), v_(v), position_(position),
        counts_(studyCounts(session)) {}

  void full() {
    workbench::screenFrame(session_, kScreen, session_.mode, session_.workspace.gageStatus);
    workbench::statusWord(session_.con(), session_.colours, workbench::Status::Today);
    position_.operatorIndex = v_.currentOperator;
    workbench::infoLine(session_, kInfoRow, kScreen);
    averageAndLimit();
    s_.printAt(6, 2, "PART");
    for (int t = 1; t <= counts_.trials; ++t)
      s_.printAt(6, trialColumn(t), "TRIAL " + workbench::numberText(static_cast<float>(t)) + " ");
    s_.printAt(6, kRangeColumn, "RANGE");
    s_.printAt(6, kStatusColumn, "STATUS");
    for (int p = 1; p <= counts_.parts; ++p) partValues(p);
  }

  // After a deletion or re-entry on this operator's screen: the handled row,
  // every range and the RB and UCL line show the averages and ranges as
  // computed again.
  void refresh(int handledPart) {
    if (handledPart >= 1 && handledPart <= counts_.parts) wholeRow(handledPart);
    for (int p = 1; p <= counts_.parts; ++p) {
      s_.printAt(partRow(p), kRangeColumn, std::string(kRangeWidth, ' '));
      s_.printAt(partRow(p), kRangeColumn, rangeText(p));
    }
    s_.printAt(4, 40, std::string(40, ' '));
    averageAndLimit();
  }

  // The row of one part from column 2 to 79, with ">UCL" in its status, in
  // the colours set.
  void wholeRow(int p) {
    s_.printAt(partRow(p), 2, std::string(78, ' '));
    partValues(p);
    s_.printAt(partRow(p), kStatusColumn, kAboveUcl);
  }
  void reversedRow(int p) {
    session_.colours.reversed(s_);
    wholeRow(p);
    session_.colours.normal(s_);
  }

  // STATUS column from part 1 down to the first part above the UCL, which is
  // returned; 0 when there is none, and the operator is then verified.
  int mark() {
    const int o = v_.currentOperator;
    for (int p = 1; p <= counts_.parts; ++p) {
      const float r = v_.averagesAndRanges.R(p, o);
      if (workbench::isNotAvailable(r)) {
        s_.printAt(partRow(p), kStatusColumn, "    ");
      } else if (r <= v_.averagesAndRanges.ucl) {
        s_.printAt(partRow(p), kStatusColumn, "OK  ");
      } else {
        s_.printAt(partRow(p), kStatusColumn, kAboveUcl);
        return p;
      }
    }
    if (o >= 1 && o <= v_.operators) v_.verifiedOperators.set(static_cast<std::size_t>(o - 1));
    return 0;
  }

 private:
  // Inside the range column, or from "UCL = " to the frame.
  std::string formatted(float v, std::size_t width = kRangeWidth - 1) const {
    return workbench::fitFigure(v, v_.dataFormat.mask, width);
  }
  // RB and UCL: not available once every part is deleted.
  std::string figure(float v, std::size_t width) const {
    return workbench::isNotAvailable(v) ? std::string(workbench::kNotAvailableText) : formatted(v, width);
  }

  std::string rangeText(int p) const {
    const float r = v_.averagesAndRanges.R(p, v_.currentOperator);
    return workbench::isNotAvailable(r) ? "-------" : formatted(r);
  }

  void averageAndLimit() {
    s_.printAt(4, 40, "RB = " + figure(v_.averagesAndRanges.RB(v_.currentOperator), 16));
    s_.printAt(4, 62, "UCL = " + figure(v_.averagesAndRanges.ucl, 12));
  }

  void partValues(int p) {
    s_.printAt(partRow(p), 2, workbench::numberText(static_cast<float>(p)));
    for (int t = 1; t <= counts_.trials; ++t)
      s_.printAt(partRow(p), trialColumn(t),
                 workbench::trimTrailingBlanks(grid_.cell(p, v_.currentOperator, t)));
    s_.printAt(partRow(p), kRangeColumn, rangeText(p));
  }

  StudySession& session_;
  console::Screen& s_;
  const LongMeasurementGrid& grid_;
  RangeVerification& v_;
  methodkit::EntryPosition& position_;
  StudyCounts counts_;
};

void clearPrompts(StudySession& session) {
  workbench::clearArea(session.con(), kPromptRow, kPromptRow, kPromptColumn, kPromptWidth);
  workbench::clearArea(session.con(), kTrialRow, kTrialRow, kPromptColumn, kTrialWidth);
}

// Part p of the operator shown is above the UCL: the operator deletes the
// part or types the operator's readings of it again.
RangeOutcome handleExceedingPart(StudySession& session, LongMeasurementGrid& grid, RangeVerification& v,
                                 VerificationScreen& screen, int p) {
  auto& con = session.con();
  auto& s = session.screen();
  const StudyCounts counts = studyCounts(session);
  screen.reversedRow(p);
  for (;;) {
    s.printAt(kPromptRow, kPromptColumn, kDeleteOrReenter);
    const console::KeyValue k = workbench::getKey(con);
    if (console::isEsc(k)) {
      clearPrompts(session);
      return RangeOutcome::Leave;
    }
    if (k == "D") {
      grid.deletePart(p, counts);
      clearPrompts(session);
      return RangeOutcome::Again;
    }
    bool reentered = true;
    for (int t = 1; t <= counts.trials; ++t) {
      s.printAt(kTrialRow, kPromptColumn, "Trial " + std::to_string(t) + ":");
      std::string& cell = grid.cell(p, v.currentOperator, t);
      const workbench::FieldResult r = workbench::fieldEditor(
          con, kTrialRow, kTrialFieldColumn, cell.substr(0, kCellWidth), static_cast<int>(kCellWidth),
          workbench::exit_keys::kNone, workbench::FieldType::Numeric);
      if (console::isEsc(r.key)) {
        workbench::clearArea(con, kTrialRow, kTrialRow, kPromptColumn, kTrialWidth);
        reentered = false;
        break;
      }
      cell = r.text;
      screen.reversedRow(p);
    }
    if (reentered) {
      clearPrompts(session);
      return RangeOutcome::Again;
    }
  }
}

}  // namespace

RangeVerification startRangeVerification(const StudySession& session, const LongMeasurementGrid& grid) {
  const StudyCounts counts = studyCounts(session);
  RangeVerification v;
  v.dataFormat = prepareLongDataMask(grid, counts);
  v.operators = counts.operators;
  return v;
}

RangeOutcome rangeVerificationPass(StudySession& session, LongMethod& method, RangeVerification& v) {
  const StudyCounts counts = studyCounts(session);
  v.averagesAndRanges = computeLongAveragesAndRanges(method.grid, counts, v.dataFormat);
  // A change made on operator A's screen is shown by refreshing it. After a
  // change on another operator's screen the pass, which works on operator A,
  // draws A in full: the UCL has moved, so A is checked again, and the rows
  // shown are always those of the operator whose status is marked.
  const bool refreshOnly = v.drawn && v.currentOperator == 1 && v.handledPart != 0;
  v.currentOperator = 1;
  enum class Show { Full, Refresh, AsShown };
  Show show = refreshOnly ? Show::Refresh : Show::Full;
  VerificationScreen screen(session, method.grid, v, method.position);
  for (;;) {
    method.position.operatorIndex = v.currentOperator;
    if (show == Show::Full) screen.full();
    if (show == Show::Refresh) screen.refresh(v.handledPart);
    v.drawn = true;
    if (const int p = screen.mark(); p != 0) {
      v.handledPart = p;
      return handleExceedingPart(session, method.grid, v, screen, p);
    }
    const console::KeyValue k = workbench::getKey(session.con());
    show = Show::AsShown;
    if (console::isEsc(k)) return RangeOutcome::Leave;
    switch (console::extendedCode(k)) {
      case key::kF5:
        workbench::saveStudyData(session);
        workbench::statusWord(session.con(), session.colours, workbench::Status::Today);
        break;
      case key::kF7:
        if (v.everyOperatorVerified()) return RangeOutcome::Report;
        break;
      case key::kPgUp:
        if (v.currentOperator > 1) {
          --v.currentOperator;
          show = Show::Full;
        }
        break;
      case key::kPgDn:
        if (v.currentOperator < counts.operators) {
          ++v.currentOperator;
          show = Show::Full;
        }
        break;
      default:
        break;
    }
  }
}

RangeOutcome verifyRanges(StudySession& session, LongMethod& method,
                          LongAveragesAndRanges& lastAveragesAndRanges) {
  if (!workbench::inMemory(session, 14, {workbench::Needs::Gage, workbench::Needs::MeasurementsLoaded}))
    return RangeOutcome::Leave;
  session.screenNumber = kScreen;
  RangeVerification v = startRangeVerification(session, method.grid);
  for (;;) {
    const RangeOutcome outcome = rangeVerificationPass(session, method, v);
    if (outcome != RangeOutcome::Again) {
      lastAveragesAndRanges = v.averagesAndRanges;
      return outcome;
    }
  }
}

RangeOutcome verifyRanges(StudySession& session, LongMethod& method) {
  LongAveragesAndRanges lastAveragesAndRanges;
  return verifyRanges(session, method, lastAveragesAndRanges);
}

}  // namespace longmethod
