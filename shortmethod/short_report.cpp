#include "shortmethod/short_report.h"

#include "methodkit/report_flow.h"
#include "shortmethod/short_printout.h"
#include "shortmethod/short_report_layout.h"
#include "shortmethod/short_result_lines.h"

namespace shortmethod {

void shortMethodReport(workbench::StudySession& session, const ShortMethod& method) {
  ShortComputation c;
  methodkit::MethodReport report;
  report.firstPage = [&](const methodkit::ReportTexts& texts) {
    const ShortCounts counts = shortCounts(session);
    c = computeShortResults(method.grid, counts, methodkit::specificationTexts(session));
    methodkit::ReportPage page;
    page.layout = shortReportLayout(texts, method.grid, counts, c, methodkit::Medium::Screen);
    page.printout = [&, counts](const methodkit::ReportTexts& t) {
      return shortReportPrintout(t, method.grid, counts, c);
    };
    page.formFeed = methodkit::FormFeed::OnItsOwnLine;
    return page;
  };
  report.resultLines = [&] { return shortResultLines(c); };
  report.printLocation = kLocationPrintReport;
  report.transferLocation = kLocationTransfer;
  methodkit::showReport(session, report);
}

}  // namespace shortmethod
