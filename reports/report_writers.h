#pragma once
// The three forms of a StudyReport: CSV (one row a figure or table cell, for
// spreadsheets), JSON (for quality systems) and a self-contained HTML page
// with the charts drawn as inline SVG (no network resources).

#include <string>

#include "reports/study_report.h"

namespace reports {

std::string csvReport(const StudyReport& report);
std::string jsonReport(const StudyReport& report);
std::string htmlReport(const StudyReport& report);

}  // namespace reports
