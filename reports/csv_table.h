#pragma once
// A CSV text as rows of fields, for the import of a study's readings.

#include <string>
#include <string_view>
#include <vector>

namespace reports {

// The fields of a CSV text (RFC 4180: commas, double quotes, CR LF or LF
// line ends), each row with the line it starts on.
struct CsvRow {
  int line = 0;
  std::vector<std::string> fields;
};
struct CsvTable {
  std::vector<std::string> header;
  std::vector<CsvRow> rows;  // rows without any text are left out
};
// The first row is the header. A ReportError naming the source and the line
// for a quote left open, a row with more or fewer fields than the header,
// or a text without a header row.
CsvTable readCsv(std::string_view text, const std::string& source);

// A field without the blanks and tabs around it.
std::string trimmedField(std::string_view field);
// Letters in upper case, as the screens store what is typed.
std::string upperCase(std::string text);

}  // namespace reports
