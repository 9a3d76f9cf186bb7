#include "shortmethod/short_report.h"

#include "methodkit/report_layout.h"
#include "shortmethod/short_printout.h"
#include "shortmethod/short_report_layout.h"
#include "shortmethod/short_result_lines.h"
#include "workbench/preconditions.h"
#include "workbench/results_transfer.h"

namespace shortmethod {

namespace {

using workbench::StudySession;
using workbench::StudyText;

constexpr int kScreen = 7;
constexpr int kNoticeColumn = 14;

void drawReport(StudySession& session, const ShortMeasurementGrid& grid, const ShortCounts& counts,
                const ShortComputation& c) {
  methodkit::reportFrame(session, kScreen);
  methodkit::drawReportLayout(session.screen(), shortReportLayout(methodkit::reportTexts(session), grid, counts, c,
                                                                  methodkit::Medium::Screen));
}

}  // namespace

ShortSpecificationTexts shortSpecificationTexts(const StudySession& session) {
  const workbench::Workspace& w = session.workspace;
  return {w.text(StudyText::MinimumSpec), w.text(StudyText::MaximumSpec), w.text(StudyText::Process)};
}

void shortMethodReport(StudySession& session, const ShortMethod& method) {
  using workbench::Needs;
  if (!workbench::inMemory(session, kNoticeColumn, {Needs::Gage, Needs::MeasurementsLoaded})) return;
  const ShortCounts counts = shortCounts(session);
  const ShortComputation c = computeShortResults(method.grid, counts, shortSpecificationTexts(session));
  drawReport(session, method.grid, counts, c);
  methodkit::ReportKeys keys;
  keys.print = [&] {
    printShortReport(session, shortReportPrintout(methodkit::reportTexts(session), method.grid, counts, c));
  };
  keys.transfer = [&] { workbench::transferResults(session, shortResultLines(c), kLocationTransfer); };
  methodkit::reportKeyLoop(session, keys);
}

}  // namespace shortmethod
