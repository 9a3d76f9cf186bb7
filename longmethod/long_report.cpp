#include "longmethod/long_report.h"

#include "longmethod/long_anova_page.h"
#include "longmethod/long_computation.h"
#include "longmethod/long_data_table.h"
#include "longmethod/long_printouts.h"
#include "longmethod/long_result_lines.h"
#include "methodkit/report_flow.h"

namespace longmethod {

void showLongReport(workbench::StudySession& session, LongMethod& method,
                    const LongAveragesAndRanges& lastAveragesAndRanges) {
  LongComputation computation;
  methodkit::MethodReport report;
  // The range verification has checked the study already.
  report.needsMeasurements = false;
  // The LongResults from the last averages and ranges and the header texts
  // as they are now.
  report.firstPage = [&](const methodkit::ReportTexts& texts) {
    computation.averagesAndRanges = lastAveragesAndRanges;
    computation.results =
        computeLongResults(lastAveragesAndRanges, studyCounts(session), methodkit::specificationTexts(session));
    computation.verdicts = longVerdicts(computation.results);
    methodkit::ReportPage page;
    page.layout = longReportLayout(texts, computation, Medium::Screen);
    page.printout = [&](const methodkit::ReportTexts& t) { return longReportPrintout(t, computation); };
    return page;
  };
  // A: the analysis of variance of the same readings, beside the figures
  // of the first page.
  report.pages.push_back({"A", [&](const methodkit::ReportTexts& texts) {
                            return longAnovaPage(texts, computation, method.grid, studyCounts(session));
                          }});
  report.resultLines = [&] { return longResultLines(computation); };
  report.printLocation = kLocationPrintReport;
  report.transferLocation = kLocationTransfer;
  report.other = [&](methodkit::ReportFlow& flow, const console::KeyValue& key) {
    if (key == "R") {
      flow.showFirstPage();
    } else if (key == "D") {
      const StudyCounts counts = studyCounts(session);
      const console::KeyValue ended = showLongDataTable(session, method.grid, counts, computation, method.position);
      if (console::isEsc(ended)) return true;
      if (ended == "R") {
        flow.showFirstPage();
      } else {
        // P: the table stays on the screen and the report's keys apply.
        methodkit::printLines(session,
                              longDataTablePrintout(methodkit::reportTexts(session), computation, method.grid, counts),
                              kLocationPrintDataTable);
      }
    }
    return false;
  };
  methodkit::showReport(session, report);
}

}  // namespace longmethod
