#include "type1/type1_report.h"

#include "type1/type1_computation.h"
#include "type1/type1_program.h"
#include "type1/type1_report_layout.h"
#include "methodkit/report_flow.h"

namespace capability {

void type1Report(workbench::StudySession& session, const Type1Readings& readings) {
  Type1Results results;
  methodkit::MethodReport report;
  report.firstPage = [&](const methodkit::ReportTexts& texts) {
    // The results are computed afresh from the texts in memory each time.
    const Type1Specification specification = specificationOf(session);
    results = computeType1(readings, specification);
    methodkit::ReportPage page;
    page.screen = 7;
    page.layout = type1ReportLayout(texts, specification.referenceValue, results, readings);
    // No printout: the page is printed as drawn, the printout head being
    // part of its layout.
    page.formFeed = methodkit::FormFeed::OnLastLine;
    return page;
  };
  report.leaveAfterPrint = true;
  report.resultLines = [&] { return type1ResultLines(results); };
  report.printLocation = kLocationPrintReport;
  report.transferLocation = kLocationTransfer;
  methodkit::showReport(session, report);
}

}  // namespace capability
