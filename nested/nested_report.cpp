/*
 * Runs the report by giving methodkit callbacks that share one set of results. The first page
 * computes the results and page texts; the components page, the printout and the result lines only
 * read them, so the first page has to be built before any of these.
 */
#include "nested/nested_report.h"

#include "console/keys.h"
#include "methodkit/report_flow.h"
#include "nested/nested_program.h"
#include "nested/nested_report_layout.h"

namespace nested {

void nestedReport(workbench::StudySession& session, const NestedReadings& readings) {
  NestedResults results;
  NestedPageTexts study;
  // Captures by reference, so it prints the latest results. The callbacks refer to locals of this
  // function and must not be used after showReport returns.
  const auto printout = [&](const methodkit::ReportTexts& texts) { return nestedPrintout(texts, study, results); };
  methodkit::MethodReport report;
  report.firstPage = [&](const methodkit::ReportTexts& texts) {
    // Computed afresh from the texts in memory each time.
    results = nestedAnova(readings, countsOf(session), specificationOf(session));
    study = {session.workspace.text(kHistoricalDeviation), session.workspace.text(kStudyVariation)};
    methodkit::ReportPage page;
    page.screen = kAnovaScreen;
    page.layout = nestedAnovaLayout(texts, study, results);
    page.printout = printout;
    return page;
  };
  // Draws from the results the ANOVA page left, without computing again, so both pages show the
  // same figures.
  report.pages.push_back({"C", [&](const methodkit::ReportTexts&) {
                            methodkit::ReportPage page;
                            page.screen = kComponentsScreen;
                            page.layout = nestedComponentsLayout(results);
                            page.printout = printout;
                            return page;
                          }});
  report.resultLines = [&] { return nestedResultLines(results); };
  report.printLocation = kLocationPrintReport;
  report.transferLocation = kLocationTransfer;
  methodkit::showReport(session, report);
}

}  // namespace nested
