#include "accuracy/accuracy_report.h"

#include "accuracy/accuracy_computation.h"
#include "accuracy/accuracy_printout.h"
#include "accuracy/accuracy_program.h"
#include "accuracy/accuracy_result_lines.h"
#include "methodkit/report_flow.h"

namespace accuracy {

namespace {

using workbench::StudySession;
using workbench::StudyText;

constexpr int kLongMethodScreen = 7;
constexpr int kRawDataScreen = 8;

}  // namespace

void accuracyReport(StudySession& session, const AccuracyMethod& method) {
  const AccuracyStudy& study = method.study;
  AccuracyResults results;
  methodkit::MethodReport report;
  report.firstPage = [&](const methodkit::ReportTexts& texts) {
    const DataSource source = dataSourceOf(method);
    // The results are computed afresh from the texts in memory each time.
    results = computeAccuracy(study, source, measurementCount(session), methodkit::specificationTexts(session));
    // Raw data: the readings up to the first blank one are the study's n from now on.
    if (source == DataSource::RawData)
      session.workspace.setCount(StudyText::RepeatedMeasurements, results.measurements);
    methodkit::ReportPage page;
    page.screen = source == DataSource::LongMethodData ? kLongMethodScreen : kRawDataScreen;
    page.layout = accuracyReportLayout(texts, results, study);
    // No printout: the page is printed as drawn, without a printout head.
    page.formFeed = methodkit::FormFeed::OnLastLine;
    return page;
  };
  report.leaveAfterPrint = true;
  report.resultLines = [&] { return accuracyResultLines(results, study.text(kMasterText)); };
  report.printLocation = kLocationPrintReport;
  report.transferLocation = kLocationTransfer;
  methodkit::showReport(session, report);
}

}  // namespace accuracy
