#include "reports/csv_table.h"

#include <algorithm>

#include "reports/report_error.h"

namespace reports {

CsvTable readCsv(std::string_view text, const std::string& source) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a spreadsheet's byte order mark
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
    } else if (c == ',') {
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
  CsvTable table{std::move(rows.front().fields), {}};
  for (std::size_t r = 1; r < rows.size(); ++r) {
    if (rows[r].fields.size() != table.header.size())
      throw ReportError(source + ": line " + std::to_string(rows[r].line) + ": " +
                        std::to_string(rows[r].fields.size()) + " fields, the header has " +
                        std::to_string(table.header.size()));
    table.rows.push_back(std::move(rows[r]));
  }
  return table;
}

}  // namespace reports
