#include "longmethod/long_report.h"

#include <string>

#include "longmethod/long_computation.h"
#include "longmethod/long_data_table.h"
#include "longmethod/long_printouts.h"
#include "longmethod/long_result_lines.h"
#include "workbench/field_editor.h"
#include "workbench/prompts.h"
#include "workbench/results_transfer.h"
#include "workbench/screen_frame.h"

namespace longmethod {

namespace {

constexpr int kScreen = 7;
const console::KeyValue kEscKey(1, console::key::kEsc);

// Stage 2 over the last stage 1 and the header texts as they are now, and
// the report screen drawn with it.
LongComputation drawReport(workbench::StudySession& session, const LongStageOne& stageOne) {
  const StudyCounts counts = studyCounts(session);
  const LongReportTexts texts = longReportTexts(session);

  session.screenNumber = kScreen;
  workbench::screenFrame(session, kScreen, 1, session.workspace.gageStatus);
  workbench::statusWord(session.con(), session.colours, workbench::Status::Today);
  auto& s = session.screen();

  s.printAt(5, 2, "Gage Number:");
  s.printAt(6, 2, "Gage Name:");
  s.printAt(7, 2, "Gage Type:");
  s.printAt(8, 2, "Part No./Name:");
  s.printAt(5, 18, texts.gageNumber);
  s.printAt(6, 18, texts.gageName);
  s.printAt(7, 18, texts.gageType);
  s.printAt(8, 18, texts.partNumber);
  s.printAt(5, 41, "Minimum Spec:");
  s.printAt(6, 41, "Maximum Spec:");
  s.printAt(7, 41, "Process (6 Std. Dev.):");
  s.printAt(8, 41, "Characteristic:");
  s.printAt(5, 64, texts.minimumSpec);
  s.printAt(6, 64, texts.maximumSpec);
  s.printAt(7, 64, texts.process);
  s.printAt(8, 64, texts.characteristic);
  s.printAt(10, 2, "Comment:" + texts.comment);

  LongComputation c;
  c.stageOne = stageOne;
  c.results = computeLongStageTwo(stageOne, counts, longSpecificationTexts(session));
  c.verdicts = longVerdicts(c.results);

  s.printAt(12, 20, "5.15");
  s.printAt(12, 35, "% VAR.");
  s.printAt(12, 50, " %");
  s.printAt(12, 65, "% PROCESS");
  s.printAt(13, 20, "STD. DEV");
  s.printAt(13, 35, "STUDY");
  s.printAt(13, 50, "TOL.");
  s.printAt(13, 65, "(ADJUSTED)");
  for (int k = 1; k <= 4; ++k) {
    const LongTableRow row = longTableRow(c, k, LongMedium::Screen);
    const int r = 13 + k;
    s.printAt(r, 2, row.label);
    s.printAt(r, 19, row.spread);
    s.printAt(r, 35, row.percentOfStudy);
    if (!row.percentOfTolerance.empty()) s.printAt(r, 49, row.percentOfTolerance);
    if (!row.percentOfProcess.empty()) s.printAt(r, 67, row.percentOfProcess);
  }
  s.printAt(18, 2, longGageVerdictLine(c));
  s.printAt(20, 2, "Tolerance:");
  s.printAt(20, 13, longToleranceFigure(c));
  s.printAt(20, 25, "Process (Adjusted):");
  s.printAt(20, 45, longProcessFigure(c));
  s.printAt(20, 55, "Study Var.:");
  s.printAt(20, 68, longStudyVariationFigure(c));
  s.printAt(21, 2, "No. Distinct Categories:");
  s.printAt(21, 27, longCategoriesFigure(c, LongMedium::Screen));
  return c;
}

}  // namespace

void showLongReport(workbench::StudySession& session, LongMethod& method, const LongStageOne& lastStageOne) {
  LongComputation computation = drawReport(session, lastStageOne);
  for (;;) {
    const console::KeyValue key = workbench::getKey(session.con());
    if (key == kEscKey) return;
    if (key == "R") {
      computation = drawReport(session, lastStageOne);
    } else if (key == "P") {
      printLongPrintout(session, longReportPrintout(longReportTexts(session), computation),
                        kLocationPrintReport);
    } else if (key == "D") {
      const StudyCounts counts = studyCounts(session);
      const console::KeyValue ended = showLongDataTable(session, method.grid, counts, computation);
      if (ended == kEscKey) return;
      if (ended == "R") {
        computation = drawReport(session, lastStageOne);
      } else {
        // P: the table stays on the screen and the report's keys apply.
        printLongPrintout(session,
                          longDataTablePrintout(longReportTexts(session), computation, method.grid, counts),
                          kLocationPrintDataTable);
      }
    } else if (key == "T") {
      workbench::transferResults(session, longResultLines(computation), kLocationTransfer);
    }
  }
}

}  // namespace longmethod
