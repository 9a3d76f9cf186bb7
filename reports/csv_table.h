#pragma once
// A CSV text as rows of fields, for the import of a study's readings.

#include <string>
#include <string_view>
#include <vector>

#include "methodkit/readings_file.h"

namespace reports {

using methodkit::CsvRow;
using methodkit::CsvTable;
using methodkit::trimmedField;
using methodkit::upperCase;

// The fields of a CSV text (RFC 4180: commas, double quotes, CR LF or LF
// line ends), each row with the line it starts on.
// The first row is the header. A ReportError naming the source and the line
// for a quote left open, a row with more or fewer fields than the header,
// or a text without a header row.
CsvTable readCsv(std::string_view text, const std::string& source);

}  // namespace reports
