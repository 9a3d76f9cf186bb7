#pragma once
// The forms of a StudyReport: CSV of the figures (one row a figure or table
// cell, a numeric value for every number), CSV of the readings (one row a
// reading), JSON (numbers as numbers, N/A as null beside its reason, the
// layout in reports/schema/study-report.schema.json) and a self-contained
// HTML page with the charts drawn as inline SVG (no network resources).
//
// Every text of the report is UTF-8 when it reaches them; a CSV text cell that
// a spreadsheet would take for a formula is written so that it shows as text.

#include <ostream>
#include <string>
#include <vector>

#include "methodkit/report_model.h"

namespace reports {

// The kit's report model, which the writers render.
using namespace methodkit;

std::string csvReport(const StudyReport& report);
std::string csvReadings(const StudyReport& report);
std::string jsonReport(const StudyReport& report);
std::string htmlReport(const StudyReport& report);

// The text to `out` when file is empty, else into the file whole or not at
// all (a temporary file renamed over it); a ReportError when it cannot be
// written.
void writeOut(const std::string& text, const std::string& file, std::ostream& out);

// A CSV field: quoted when it must be, a text a spreadsheet would take for a
// formula written as text.
std::string csvField(const std::string& text);
// A CSV row of those fields, ended by CR LF, onto out.
void csvRow(std::string& out, const std::vector<std::string>& fields);
// A figure's value in the files: the shortest decimal that reads back as v.
std::string decimalText(double v);

}  // namespace reports
