#include "reports/study_report.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "console/code_page_437.h"
#include "methodkit/headline.h"
#include "workbench/record_fields.h"

namespace reports {

double figureValue(float v) { return methodkit::shortestDecimal(v); }

std::string fileText(std::string_view text) {
  return workbench::trimTrailingBlanks(console::utf8FromCp437(text));
}

void StudyReport::addStudyText(std::string label, std::string textId, std::string text,
                               std::optional<double> value) {
  studyTexts.emplace_back(std::move(label), std::move(text));
  studyTextIds.push_back(std::move(textId));
  studyTextValues.push_back(value);
}

void Table::addColumn(std::string label, std::string columnId) {
  columns.push_back(std::move(label));
  columnIds.push_back(std::move(columnId));
}

void Table::addRow(std::string label, std::string rowId, std::vector<TableCell> row) {
  rowLabels.push_back(std::move(label));
  rowIds.push_back(std::move(rowId));
  std::vector<std::string> texts;
  texts.reserve(row.size());
  for (const TableCell& c : row) texts.push_back(c.text);
  cells.push_back(std::move(texts));
  values.push_back(std::move(row));
}

}  // namespace reports
