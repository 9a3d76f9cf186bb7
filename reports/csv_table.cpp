#include "reports/csv_table.h"

#include <algorithm>

#include "reports/report_error.h"

namespace reports {

namespace {

// Semicolons where the header row has more of them than commas, outside
// quotes: the CSV of a spreadsheet whose decimal separator is a comma.
char separatorOf(std::string_view text) {
  int commas = 0, semicolons = 0;
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') break;
    commas += c == ',';
    semicolons += c == ';';
  }
  return semicolons > commas ? ';' : ',';
}

bool digitsOnly(std::string_view s, bool signAllowed) {
  if (signAllowed && !s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// A row split at a decimal comma: two neighbouring fields, the first a whole
// number and the second digits.
bool splitAtDecimalComma(const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i + 1 < fields.size(); ++i)
    if (digitsOnly(trimmedField(fields[i]), true) && digitsOnly(fields[i + 1], false)) return true;
  return false;
}

}  // namespace

CsvTable readCsv(std::string_view text, const std::string& source) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a spreadsheet's byte order mark
  const char separator = separatorOf(text);
  std::vector<CsvRow> rows;
  CsvRow row{1, {}};
  std::string field;
  bool quoted = false, fieldStarted = false;
  int line = 1, quoteLine = 0;
  auto endRow = [&] {
    row.fields.push_back(std::move(field));
    field.clear();
    const bool blank = std::all_of(row.fields.begin(), row.fields.end(), [](const std::string& f) {
      return f.find_first_not_of(" \t") == std::string::npos;
    });
    if (!blank) rows.push_back(std::move(row));
    row = CsvRow{line, {}};
    fieldStarted = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        if (c == '\n') ++line;
        field += c;
      }
      continue;
    }
    if (c == '"' && !fieldStarted) {
      quoted = fieldStarted = true;
      quoteLine = line;
    } else if (c == separator) {
      row.fields.push_back(std::move(field));
      field.clear();
      fieldStarted = false;
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++line;
      endRow();
    } else {
      field += c;
      fieldStarted = true;
    }
  }
  if (quoted) throw ReportError(source + ": line " + std::to_string(quoteLine) + ": a quote is not closed");
  if (fieldStarted || !row.fields.empty() || !field.empty()) endRow();
  if (rows.empty()) throw ReportError(source + ": no header row");
  CsvTable table{std::move(rows.front().fields), {}, separator};
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const std::vector<std::string>& fields = rows[r].fields;
    if (fields.size() != table.header.size()) {
      const bool decimalComma =
          separator == ',' && fields.size() > table.header.size() && splitAtDecimalComma(fields);
      throw ReportError(source + ": line " + std::to_string(rows[r].line) + ": " + std::to_string(fields.size()) +
                        " fields, the header has " + std::to_string(table.header.size()) +
                        (decimalComma ? ": a decimal comma in a reading? " + std::string(kDecimalCommaAdvice) : std::string()));
    }
    table.rows.push_back(std::move(rows[r]));
  }
  return table;
}

}  // namespace reports
