#include "linearity/linearity_report.h"

#include "linearity/linearity_computation.h"
#include "linearity/linearity_result_lines.h"
#include "methodkit/report_flow.h"

namespace linearity {

void linearityReport(workbench::StudySession& session, const LinearityMethod& method) {
  LinearityComputation c;
  methodkit::MethodReport report;
  report.firstPage = [&](const methodkit::ReportTexts& texts) {
    const LinearityCounts counts = studyCounts(session);
    c = computeLinearity(method.grid, counts, {texts.tolerance, texts.process});
    methodkit::ReportPage page;
    page.layout = linearityReportLayout(texts, c, method.grid, counts, methodkit::Medium::Screen);
    page.printout = [&, counts](const methodkit::ReportTexts& t) { return linearityPrintout(t, c, method.grid, counts); };
    // The form feed follows the last line directly.
    page.formFeed = methodkit::FormFeed::OnLastLine;
    return page;
  };
  report.resultLines = [&] { return linearityResultLines(c); };
  report.printLocation = kLocationPrintReport;
  report.transferLocation = kLocationTransfer;
  methodkit::showReport(session, report);
}

}  // namespace linearity
