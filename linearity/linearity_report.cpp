#include "linearity/linearity_report.h"

#include <string>

#include "linearity/linearity_computation.h"
#include "linearity/linearity_result_lines.h"
#include "methodkit/printout.h"
#include "methodkit/report_layout.h"
#include "workbench/preconditions.h"
#include "workbench/results_transfer.h"

namespace linearity {

namespace {

constexpr int kScreen = 7;
constexpr int kNoticeColumn = 14;

LinearityComputation drawReport(workbench::StudySession& session, const LinearityMethod& method) {
  const LinearityCounts counts = studyCounts(session);
  const methodkit::ReportTexts texts = methodkit::reportTexts(session);
  const LinearityComputation c = computeLinearity(method.grid, counts, {texts.tolerance, texts.process});

  methodkit::reportFrame(session, kScreen);
  methodkit::drawReportLayout(session.screen(),
                              linearityReportLayout(texts, c, method.grid, counts, methodkit::Medium::Screen));
  return c;
}

}  // namespace

void linearityReport(workbench::StudySession& session, const LinearityMethod& method) {
  using workbench::Needs;
  if (!workbench::inMemory(session, kNoticeColumn, {Needs::Gage, Needs::MeasurementsLoaded})) return;
  const LinearityComputation c = drawReport(session, method);
  methodkit::ReportKeys keys;
  // The form feed follows the last line directly.
  keys.print = [&] {
    methodkit::printLines(session,
                          linearityPrintout(methodkit::reportTexts(session), c, method.grid, studyCounts(session)),
                          kLocationPrintReport, methodkit::FormFeed::OnLastLine);
  };
  keys.transfer = [&] { workbench::transferResults(session, linearityResultLines(c), kLocationTransfer); };
  methodkit::reportKeyLoop(session, keys);
}

}  // namespace linearity
