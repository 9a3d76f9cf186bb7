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
using methodkit::kDecimalCommaAdvice;
using methodkit::upperCase;

// The fields of a CSV text (RFC 4180: commas, double quotes, CR LF or LF
// line ends), each row with the line it starts on. The fields are separated
// by commas, or by semicolons where the header row is (as spreadsheets write
// CSV where the decimal separator is a comma).
// The first row is the header. A ReportError naming the source and the line
// for a quote left open, a row with more or fewer fields than the header,
// or a text without a header row. A row of a comma-separated file with more
// fields than the header, two of them a reading's whole and decimal digits,
// is said to hold a decimal comma.
CsvTable readCsv(std::string_view text, const std::string& source);

}  // namespace reports
