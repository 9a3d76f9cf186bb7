#pragma once
// The short method report on paper (P on the report screen).
//
// shortReportPrintout is pure: it returns the page as its lines of text
// (code page 437 bytes, without line ends), every item at its print
// position. The report prints them and ends the page with a form feed on
// a line of its own.

#include <string>
#include <vector>

#include "methodkit/report_texts.h"
#include "shortmethod/short_computation.h"
#include "shortmethod/short_measurement_grid.h"

namespace shortmethod {

// ErrorTrap location code of printing the report.
inline constexpr int kLocationPrintReport = 300;

std::vector<std::string> shortReportPrintout(const methodkit::ReportTexts& texts, const ShortMeasurementGrid& grid,
                                             const ShortCounts& counts, const ShortComputation& c);

}  // namespace shortmethod
