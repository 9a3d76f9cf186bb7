#include "type1/type1_report.h"

#include "type1/type1_study.h"
#include "type1/type1_program.h"
#include "type1/type1_report_layout.h"
#include "methodkit/report_flow.h"

namespace capability {

void type1Report(workbench::StudySession& session, const Type1Readings& readings) {
  Type1Specification specification;
  Type1Results results;
  // The whole report on paper, printed from either page: the first page's
  // paper lines hold the second page's study texts and notices too.
  const auto printout = [&](const methodkit::ReportTexts& texts) {
    return methodkit::reportPaperLines(type1ReportLayout(texts, specification, results, readings));
  };
  methodkit::MethodReport report;
  report.firstPage = [&](const methodkit::ReportTexts& texts) {
    // The results are computed afresh from the texts in memory each time.
    specification = specificationOf(session);
    results = computeType1(readingTexts(readings), specification);
    methodkit::ReportPage page;
    page.screen = 7;
    page.layout = type1ReportLayout(texts, specification, results, readings);
    page.printout = printout;
    page.formFeed = methodkit::FormFeed::OnLastLine;
    return page;
  };
  // N: the study's own texts and every notice.
  report.pages.push_back({std::string(kNotesKey), [&](const methodkit::ReportTexts& texts) {
                            methodkit::ReportPage page;
                            page.screen = kNotesScreen;
                            page.layout = type1NotesLayout(texts, results);
                            page.printout = printout;
                            page.formFeed = methodkit::FormFeed::OnLastLine;
                            return page;
                          }});
  report.resultLines = [&] { return type1ResultLines(results, specification); };
  report.printLocation = kLocationPrintReport;
  report.transferLocation = kLocationTransfer;
  methodkit::showReport(session, report);
}

}  // namespace capability
