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

using workbench::StudyText;

constexpr int kScreen = 7;
constexpr int kNoticeColumn = 14;

LinearityComputation drawReport(workbench::StudySession& session, const LinearityMethod& method) {
  const LinearityCounts counts = studyCounts(session);
  const LinearityReportTexts texts = linearityReportTexts(session);
  const LinearityComputation c = computeLinearity(method.grid, counts, {texts.tolerance, texts.process});

  methodkit::reportFrame(session, kScreen);
  methodkit::drawReportLayout(session.screen(),
                              linearityReportLayout(texts, c, method.grid, counts, LinearityMedium::Screen));
  return c;
}

}  // namespace

LinearityReportTexts linearityReportTexts(workbench::StudySession& session) {
  const workbench::Workspace& w = session.workspace;
  LinearityReportTexts t;
  t.reportHeading = session.config.reportHeading;
  t.date = session.con().today();
  t.gageNumber = w.gageNumber;
  t.gageName = w.gageName;
  t.gageType = w.gageType;
  t.partNumber = w.text(StudyText::PartNumber);
  t.characteristic = w.text(StudyText::Characteristic);
  t.tolerance = w.text(StudyText::Tolerance);
  t.process = w.text(StudyText::Process);
  t.performedBy = w.text(StudyText::PerformedBy);
  t.comment = w.text(StudyText::Comment);
  return t;
}

void linearityReport(workbench::StudySession& session, const LinearityMethod& method) {
  using workbench::Needs;
  if (!workbench::inMemory(session, kNoticeColumn, {Needs::Gage, Needs::MeasurementsLoaded})) return;
  const LinearityComputation c = drawReport(session, method);
  methodkit::ReportKeys keys;
  // The form feed follows the last line directly.
  keys.print = [&] {
    methodkit::printLines(session,
                          linearityPrintout(linearityReportTexts(session), c, method.grid, studyCounts(session)),
                          kLocationPrintReport, methodkit::FormFeed::OnLastLine);
  };
  keys.transfer = [&] { workbench::transferResults(session, linearityResultLines(c), kLocationTransfer); };
  methodkit::reportKeyLoop(session, keys);
}

}  // namespace linearity
