#include "accuracy/accuracy_report.h"

#include <string>

#include "accuracy/accuracy_computation.h"
#include "accuracy/accuracy_printout.h"
#include "accuracy/accuracy_program.h"
#include "accuracy/accuracy_result_lines.h"
#include "methodkit/printout.h"
#include "methodkit/report_layout.h"
#include "workbench/field_editor.h"
#include "workbench/preconditions.h"
#include "workbench/results_transfer.h"

namespace accuracy {

namespace {

using workbench::StudySession;
using workbench::StudyText;

constexpr int kLongMethodScreen = 7;
constexpr int kRawDataScreen = 8;
constexpr int kNoticeColumn = 14;

}  // namespace

void accuracyReport(StudySession& session, const AccuracyMethod& method) {
  const AccuracyStudy& study = method.study;
  workbench::Workspace& w = session.workspace;
  if (!workbench::inMemory(session, kNoticeColumn, {workbench::Needs::Gage, workbench::Needs::MeasurementsLoaded}))
    return;
  const DataSource source = dataSourceOf(method);
  const int screen = source == DataSource::LongMethodData ? kLongMethodScreen : kRawDataScreen;
  // The results are computed afresh from the texts in memory each time.
  const AccuracyResults results = computeAccuracy(study, source, measurementCount(session),
                                    {w.text(StudyText::MinimumSpec), w.text(StudyText::MaximumSpec),
                                     w.text(StudyText::Process)});
  // Raw data: the readings up to the first blank one are the study's n from now on.
  if (source == DataSource::RawData) w.setCount(StudyText::RepeatedMeasurements, results.measurements);
  const AccuracyReportTexts texts = methodkit::reportTexts(session);
  const methodkit::ReportLayout layout = accuracyReportLayout(texts, results, study);

  methodkit::reportFrame(session, screen);
  methodkit::drawReportLayout(session.screen(), layout);

  methodkit::ReportKeys keys;
  keys.print = [&] {
    methodkit::printLines(session, methodkit::reportPaperLines(layout), kLocationPrintReport,
                          methodkit::FormFeed::OnLastLine);
  };
  keys.leaveAfterPrint = true;
  keys.transfer = [&] {
    workbench::transferResults(session, accuracyResultLines(results, study.text(kMasterText)), kLocationTransfer);
  };
  methodkit::reportKeyLoop(session, keys);
}

}  // namespace accuracy
