// The readings file of msr-report's import: the input read as CSV (commas
// or semicolons, quotes, decimal commas) and taken as a long method study's
// cells. A file either is refused with a ReportError or gives cells that the
// data entry screen would hold: each of its counts' cells once, within the
// program's ranges, every reading at most 8 of "0123456789-+." or the mark
// of a deleted part.

#include <set>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "methodkit/readings_file.h"
#include "methodkit/report_error.h"
#include "reports/csv_table.h"

using fuzzcheck::require;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const methodkit::CsvTable table = reports::readCsv(text, "fuzz");
    const methodkit::ReadingsFile file(table, "fuzz");
    file.requireColumns({"part", "operator", "trial", "reading"});
    const methodkit::Cells cells = methodkit::cellsOf(
        file, "MSR-AVR", {{"part", "parts", 1, 10}, {"operator", "operators", 2, 3, true}, {"trial", "trials", 2, 3}},
        "DELETED");
    require(cells.counts.size() == 3, "a count per axis");
    require(cells.counts[0] >= 1 && cells.counts[0] <= 10 && cells.counts[1] >= 2 && cells.counts[1] <= 3 &&
                cells.counts[2] >= 2 && cells.counts[2] <= 3,
            "counts within the ranges", text);
    require(cells.cells.size() ==
                static_cast<std::size_t>(cells.counts[0]) * static_cast<std::size_t>(cells.counts[1] * cells.counts[2]),
            "each cell of the counts once", text);
    std::set<std::vector<int>> keys;
    for (const methodkit::Cell& c : cells.cells) {
      require(keys.insert(c.key).second, "a cell given twice", text);
      require(c.text == "DELETED" ||
                  (c.text.size() <= 8 && c.text.find_first_not_of("0123456789-+.") == std::string::npos),
              "a reading the screen takes", c.text);
    }
  } catch (const methodkit::ReportError&) {
    // A refusal, with its message: what a bad file gets.
  }
  return 0;
}
