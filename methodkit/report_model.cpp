/*
 * Builds the pieces of a StudyReport: figures, table cells, tables, charts and box summaries. A
 * single-precision result is tested for availability first, then carried twice, as the screens'
 * text and as a double taken from its shortest decimal. Double-precision results arrive as
 * optionals and are written to seven digits. Tables grow through addColumn and addRow, which keep
 * labels, ids and contents in step and refuse a repeated id.
 */
#include "methodkit/report_model.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "console/code_page_437.h"
#include "workbench/numbers.h"
#include "workbench/record_fields.h"

namespace methodkit {

// Goes through text because widening keeps the binary error: 0.1f cast to double is about
// 0.10000000149, while its shortest text "0.1" parses to 0.1. to_chars writes no terminating zero,
// so strtod is given a string.
double figureValue(float v) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  if (ec != std::errc()) return static_cast<double>(v);
  return std::strtod(std::string(buffer, end).c_str(), nullptr);
}

std::string fileText(std::string_view text) {
  return workbench::trimTrailingBlanks(console::utf8FromCp437(text));
}

// Entry i of all three vectors belongs to the same text, so they must grow together.
void StudyReport::addStudyText(std::string label, std::string textId, std::string text,
                               std::optional<double> value) {
  studyTexts.emplace_back(std::move(label), std::move(text));
  studyTextIds.push_back(std::move(textId));
  studyTextValues.push_back(value);
}

namespace {

bool percentLabel(std::string_view label) { return !label.empty() && label.front() == '%'; }

std::vector<std::string>::iterator idIn(std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id);
}

}  // namespace

// With "study_var" held by "% Study Var.", a later "Study Var." renames the held id and takes the
// plain one. The id's position picks the label to compare, so columns and columnIds must be
// equally long.
void Table::addColumn(std::string label, std::string columnId) {
  // "Study Var." and "% Study Var." both read as study_var: the percent one
  // is pct_study_var, whichever comes first.
  if (const auto taken = idIn(columnIds, columnId); taken != columnIds.end()) {
    const auto other = columns.begin() + (taken - columnIds.begin());
    if (percentLabel(label) && !percentLabel(*other)) {
      columnId = "pct_" + columnId;
    } else if (!percentLabel(label) && percentLabel(*other)) {
      *taken = "pct_" + *taken;
    }
  }
  // Searches again after the renaming: two labels that both have or both lack the percent sign
  // still collide, as does a prefixed id already taken.
  if (idIn(columnIds, columnId) != columnIds.end())
    throw std::logic_error("column id " + columnId + " stands twice in table " + (id.empty() ? title : id));
  columns.push_back(std::move(label));
  columnIds.push_back(std::move(columnId));
}

void Table::addRow(std::string label, std::string rowId, std::vector<TableCell> row) {
  if (idIn(rowIds, rowId) != rowIds.end())
    throw std::logic_error("row id " + rowId + " stands twice in table " + (id.empty() ? title : id));
  rowLabels.push_back(std::move(label));
  rowIds.push_back(std::move(rowId));
  std::vector<std::string> texts;
  texts.reserve(row.size());
  // The texts are copied before the row is moved into values.
  for (const TableCell& c : row) texts.push_back(c.text);
  cells.push_back(std::move(texts));
  values.push_back(std::move(row));
}

std::string shown(float v) { return workbench::isNotAvailable(v) ? "N/A" : workbench::numberText(v, false); }

std::string sevenDigits(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", v);
  return buffer;
}

Figure figureOf(std::string id, std::string name, float value, std::string note) {
  if (workbench::isNotAvailable(value)) return {std::move(name), std::nullopt, "N/A", std::move(note), std::move(id)};
  return {std::move(name), figureValue(value), workbench::numberText(value, false), std::move(note), std::move(id)};
}

Figure textFigure(std::string id, std::string name, std::string text, std::string note) {
  return {std::move(name), std::nullopt, std::move(text), std::move(note), std::move(id)};
}

Figure numberFigure(std::string id, std::string name, double value, std::string text, std::string note) {
  return {std::move(name), value, std::move(text), std::move(note), std::move(id)};
}

// Only one of the two remarks survives as the note: whyNot without a value, note with one.
Figure optionalFigure(std::string id, std::string name, const std::optional<double>& value, std::string whyNot,
                      std::string note) {
  if (!value) return textFigure(std::move(id), std::move(name), "N/A", std::move(whyNot));
  return numberFigure(std::move(id), std::move(name), *value, sevenDigits(*value), std::move(note));
}

TableCell cellOf(float value, std::string whyNot) {
  if (workbench::isNotAvailable(value)) return {"N/A", std::nullopt, std::move(whyNot)};
  return {workbench::numberText(value, false), figureValue(value)};
}

TableCell cellOf(const std::optional<double>& value, std::string whyNot) {
  if (!value) return {"N/A", std::nullopt, std::move(whyNot)};
  return {sevenDigits(*value), *value};
}

TableCell textCell(std::string text) { return {std::move(text)}; }

// A run of other characters becomes one underscore, with none kept at either end: "% Study Var."
// gives "study_var". A label without ASCII letters or digits can give an empty id.
std::string idOf(std::string_view label) {
  std::string out;
  for (const char c : label) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    else if (!out.empty() && out.back() != '_')
      out += '_';
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out;
}

Chart chartOf(std::string title, std::string xLabel, std::string yLabel, ChartKind kind) {
  Chart c;
  c.title = std::move(title);
  c.xLabel = std::move(xLabel);
  c.yLabel = std::move(yLabel);
  c.kind = kind;
  return c;
}

// Quartiles sit at position q * (n - 1) of the sorted values: for 1, 2, 3, 4 the lower one is at
// 0.75, giving 1.75, and the median is 2.5. No values leave all five numbers at 0. The values must
// be free of NaN, which the sort cannot order.
BoxSummary boxSummary(std::string label, std::vector<double> values) {
  BoxSummary b{std::move(label)};
  if (values.empty()) return b;
  std::sort(values.begin(), values.end());
  const auto quantile = [&](double q) {
    const double at = q * static_cast<double>(values.size() - 1);
    const auto i = static_cast<std::size_t>(at);
    const double frac = at - static_cast<double>(i);
    return i + 1 < values.size() ? values[i] + frac * (values[i + 1] - values[i]) : values[i];
  };
  b.minimum = values.front(), b.maximum = values.back();
  b.lowerQuartile = quantile(0.25), b.median = quantile(0.5), b.upperQuartile = quantile(0.75);
  return b;
}

}  // namespace methodkit
