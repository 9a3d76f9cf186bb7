#pragma once
// A CSV text as rows of fields, for the import of a study's readings.

#include <string>
#include <string_view>
#include <vector>

namespace reports {

// The fields of a CSV text (RFC 4180: commas, double quotes, CR LF or LF
// line ends), each row with the line it starts on. The fields are separated
// by commas, or by semicolons where the header row is (as spreadsheets write
// CSV where the decimal separator is a comma).
struct CsvRow {
  int line = 0;
  std::vector<std::string> fields;
};
struct CsvTable {
  std::vector<std::string> header;
  std::vector<CsvRow> rows;  // rows without any text are left out
  char separator = ',';      // ',' or ';', as the header row has it
};
// The first row is the header. A ReportError naming the source and the line
// for a quote left open, a row with more or fewer fields than the header,
// or a text without a header row. A row of a comma-separated file with more
// fields than the header, two of them a reading's whole and decimal digits,
// is said to hold a decimal comma.
CsvTable readCsv(std::string_view text, const std::string& source);

// What a comma-separated file with decimal commas is told.
inline constexpr std::string_view kDecimalCommaAdvice =
    "where commas separate the fields a reading takes a decimal point; separate them with semicolons to keep "
    "its decimal comma";

// A field without the blanks and tabs around it.
std::string trimmedField(std::string_view field);
// Letters in upper case, as the screens store what is typed.
std::string upperCase(std::string text);

}  // namespace reports
