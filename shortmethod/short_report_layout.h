#pragma once
// The short method report page, described once for the screen and for
// paper: the gage and study header (laid out apart on each), the operators'
// headings, one line per part with its readings and range, and the result
// lines with the verdict. The report screen draws the lines at their rows;
// the printout prints them after the printout head. Pure: no screen, no
// printer.

#include <string>
#include <string_view>
#include <vector>

#include "methodkit/report_layout.h"
#include "methodkit/report_texts.h"
#include "shortmethod/short_computation.h"
#include "shortmethod/short_measurement_grid.h"

namespace shortmethod {

// The mask of the percentages.
inline constexpr std::string_view kPercentMask = "###.##";

// The screen shows the stored single values and leaves a percentage that
// is not available out; paper takes the result figures from their decimal
// texts and writes "N/A" for it.
methodkit::ReportLayout shortReportLayout(const methodkit::ReportTexts& texts, const ShortMeasurementGrid& grid,
                                          const ShortCounts& counts, const ShortComputation& c,
                                          methodkit::Medium medium);

}  // namespace shortmethod
