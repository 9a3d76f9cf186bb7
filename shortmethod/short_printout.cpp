#include "shortmethod/short_printout.h"

#include "shortmethod/short_report_layout.h"

namespace shortmethod {

std::vector<std::string> shortReportPrintout(const methodkit::ReportTexts& texts, const ShortMeasurementGrid& grid,
                                             const ShortCounts& counts, const ShortComputation& c) {
  return methodkit::studyPrintout(texts, shortReportLayout(texts, grid, counts, c, methodkit::Medium::Paper));
}

}  // namespace shortmethod
