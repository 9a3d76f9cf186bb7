#pragma once
// The accuracy report, described once as a page of lines and drawn from
// that one layout on the report screen or printed on paper (code page 437
// bytes, without line ends), every item at its column.

#include <string>
#include <vector>

#include "accuracy/accuracy_computation.h"
#include "methodkit/report_layout.h"
#include "methodkit/report_texts.h"

namespace accuracy {

// The texts of the report header: the heading, the date, the gage and the
// study texts.
using AccuracyReportTexts = methodkit::ReportTexts;

// The report page: the header from screen row 5, the results from row 12;
// the printout's heading lines and its list of measurements are on paper
// only.
methodkit::ReportLayout accuracyReportLayout(const AccuracyReportTexts& texts, const AccuracyResults& results,
                                             const AccuracyStudy& study);

// The printed report, the form feed not included.
std::vector<std::string> accuracyPrintout(const AccuracyReportTexts& texts, const AccuracyResults& results,
                                          const AccuracyStudy& study);

}  // namespace accuracy
