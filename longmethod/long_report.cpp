#include "longmethod/long_report.h"

#include <string>

#include "longmethod/long_anova_page.h"
#include "longmethod/long_computation.h"
#include "longmethod/long_data_table.h"
#include "longmethod/long_printouts.h"
#include "longmethod/long_result_lines.h"
#include "methodkit/printout.h"
#include "methodkit/report_layout.h"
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
  const LongReportTexts texts = methodkit::reportTexts(session);

  methodkit::reportFrame(session, kScreen);

  LongComputation c;
  c.stageOne = stageOne;
  c.results = computeLongStageTwo(stageOne, counts, longSpecificationTexts(session));
  c.verdicts = longVerdicts(c.results);
  methodkit::drawReportLayout(session.screen(), longReportLayout(texts, c, Medium::Screen));
  return c;
}

}  // namespace

void showLongReport(workbench::StudySession& session, LongMethod& method, const LongStageOne& lastStageOne) {
  LongComputation computation = drawReport(session, lastStageOne);
  methodkit::ReportKeys keys;
  keys.print = [&] {
    methodkit::printLines(session, longReportPrintout(methodkit::reportTexts(session), computation), kLocationPrintReport);
  };
  keys.transfer = [&] { workbench::transferResults(session, longResultLines(computation), kLocationTransfer); };
  keys.other = [&](const console::KeyValue& key) {
    if (key == "R") {
      computation = drawReport(session, lastStageOne);
    } else if (key == "A") {
      showLongAnovaPage(session, method.grid, computation);
      computation = drawReport(session, lastStageOne);
    } else if (key == "D") {
      const StudyCounts counts = studyCounts(session);
      const console::KeyValue ended = showLongDataTable(session, method.grid, counts, computation);
      if (ended == kEscKey) return true;
      if (ended == "R") {
        computation = drawReport(session, lastStageOne);
      } else {
        // P: the table stays on the screen and the report's keys apply.
        methodkit::printLines(session,
                              longDataTablePrintout(methodkit::reportTexts(session), computation, method.grid, counts),
                              kLocationPrintDataTable);
      }
    }
    return false;
  };
  methodkit::reportKeyLoop(session, keys);
}

}  // namespace longmethod
