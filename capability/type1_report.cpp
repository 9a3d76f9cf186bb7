#include "capability/type1_report.h"

#include "capability/type1_computation.h"
#include "capability/type1_program.h"
#include "capability/type1_report_layout.h"
#include "methodkit/printout.h"
#include "methodkit/report_layout.h"
#include "workbench/preconditions.h"
#include "workbench/results_transfer.h"

namespace capability {

namespace {

constexpr int kReportScreen = 7;
constexpr int kNoticeColumn = 14;

}  // namespace

void type1Report(workbench::StudySession& session, const Type1Readings& readings) {
  if (!workbench::inMemory(session, kNoticeColumn, {workbench::Needs::Gage, workbench::Needs::MeasurementsLoaded}))
    return;
  // The results are computed afresh from the texts in memory each time.
  const Type1Results results = computeType1(readings, specificationOf(session));
  const methodkit::ReportLayout layout = type1ReportLayout(methodkit::reportTexts(session), results, readings);

  methodkit::reportFrame(session, kReportScreen);
  methodkit::drawReportLayout(session.screen(), layout);

  methodkit::ReportKeys keys;
  keys.print = [&] {
    methodkit::printLines(session, methodkit::reportPaperLines(layout), kLocationPrintReport,
                          methodkit::FormFeed::OnLastLine);
  };
  keys.leaveAfterPrint = true;
  keys.transfer = [&] { workbench::transferResults(session, type1ResultLines(results), kLocationTransfer); };
  methodkit::reportKeyLoop(session, keys);
}

}  // namespace capability
