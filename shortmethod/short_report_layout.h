#pragma once
// The body of the short method report, described once for the screen and
// for paper: the operators' headings, one row per part with its readings and
// range, and the four result rows with the verdict. Each row is a list of
// texts at their columns; the report screen writes them at its rows and the
// printout makes a line of each. Pure: no screen, no printer.

#include <array>
#include <string>
#include <vector>

#include "shortmethod/short_computation.h"
#include "shortmethod/short_measurement_grid.h"

namespace shortmethod {

struct ReportItem {
  int column;
  std::string text;
};
using ReportRow = std::vector<ReportItem>;

// The screen shows the stored single values. Paper writes the part number
// with "##", takes the result figures from their decimal texts (a value of
// at most 7 significant digits, as the operator would read it) and writes
// "N/A" for a percentage that the screen leaves out.
enum class ShortMedium { Screen, Paper };

// "PART", "OPER A" ... at 12 x operator, "RANGE" at 72.
ReportRow operatorHeadingRow(int operators);

// The part number, each operator's text as it stands, the range with DataMask.
ReportRow partRow(const ShortMeasurementGrid& grid, int part, int operators, const ShortComputation& c,
                  ShortMedium medium);

// Process variation and tolerance; average range and GR&R; the two
// percentages; "Based on % Tol.: " and the verdict.
std::array<ReportRow, 4> resultRows(const ShortComputation& c, ShortMedium medium);

}  // namespace shortmethod
