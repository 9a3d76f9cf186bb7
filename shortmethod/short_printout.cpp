#include "shortmethod/short_printout.h"

#include "methodkit/printout.h"
#include "shortmethod/short_report_layout.h"

namespace shortmethod {

std::vector<std::string> shortReportPrintout(const methodkit::ReportTexts& texts, const ShortMeasurementGrid& grid,
                                             const ShortCounts& counts, const ShortComputation& c) {
  std::vector<std::string> lines =
      methodkit::printoutHead(texts.reportHeading, texts.date, "VARIABLE MEASUREMENT SYSTEM STUDY");
  const std::vector<std::string> page =
      methodkit::reportPaperLines(shortReportLayout(texts, grid, counts, c, methodkit::Medium::Paper));
  lines.insert(lines.end(), page.begin(), page.end());
  return lines;
}

void printShortReport(workbench::StudySession& session, const std::vector<std::string>& lines) {
  methodkit::printLines(session, lines, kLocationPrintReport, methodkit::FormFeed::OnItsOwnLine);
}

}  // namespace shortmethod
