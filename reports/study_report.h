#pragma once
// A study as the report tool hands it on: the study's texts, its readings as
// typed, and every figure of its computation, grouped in sections. One model
// for every method; the CSV, JSON and HTML writers render it and know no
// method.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reports {

// One figure. value is none when the figure is not available (the screens'
// "N/A") or is a text (a verdict, a mask); note then says why it is not
// available, and otherwise where a constant came from or how the figure was
// taken. id is the figure's name for other tools ("ev", "anova.ndc"): it
// stays the same when the label is reworded.
struct Figure {
  std::string name;  // the label, as a reader reads it
  std::optional<double> value;
  std::string text;  // as the program's screen writes it, or the value's text
  std::string note;
  std::string id{};
};

// A table cell: its text as the screens write it, its value when it is a
// number, and why not when it is not available.
struct TableCell {
  std::string text;
  std::optional<double> value{};
  std::string reason{};
};

// A table of texts, rows and columns labelled. A table built with addRow
// also holds each cell's value and the ids of its rows and columns; one
// filled through cells alone is texts only.
struct Table {
  std::string title;
  std::string corner;  // what the row labels stand for
  std::vector<std::string> columns;
  std::vector<std::string> rowLabels;
  std::vector<std::vector<std::string>> cells;  // cells[row][column]
  std::string id{};
  std::vector<std::string> columnIds{};
  std::vector<std::string> rowIds{};
  std::vector<std::vector<TableCell>> values{};  // values[row][column], beside cells

  void addColumn(std::string label, std::string columnId);
  void addRow(std::string label, std::string rowId, std::vector<TableCell> row);
};

struct ChartSeries {
  std::string name;
  std::vector<std::pair<double, double>> points;
  bool joined = true;  // drawn as a line through the points
};

struct ReferenceLine {
  std::string name;
  double value = 0.0;
};

// What a chart draws its data as.
enum class ChartKind {
  Points,     // series of points, joined or not, on a numeric or category x axis
  Bars,       // groups of bars, one bar per bar series in each group
  Boxes,      // one box plot per category
  Histogram,  // the values counted into classes; limits are vertical lines there
};

struct BoxSummary {
  std::string label;
  double minimum = 0.0, lowerQuartile = 0.0, median = 0.0, upperQuartile = 0.0, maximum = 0.0;
};

// A band about a fitted line, as (x, low, high) from the lowest x to the highest.
struct ConfidenceBand {
  std::string name;
  std::vector<std::array<double, 3>> points;
};

struct BarGroup {
  std::string label;
  std::vector<std::optional<double>> values;  // one per bar series; none is not drawn
};

struct Chart {
  Chart() = default;
  Chart(std::string t, std::string x, std::string y, std::vector<ChartSeries> s, std::vector<ReferenceLine> l,
        std::optional<std::pair<double, double>> fit, std::vector<std::string> categories)
      : title(std::move(t)), xLabel(std::move(x)), yLabel(std::move(y)), series(std::move(s)), limits(std::move(l)),
        fittedLine(std::move(fit)), xCategories(std::move(categories)) {}

  std::string title, xLabel, yLabel;
  std::vector<ChartSeries> series;
  std::vector<ReferenceLine> limits;  // horizontal lines (a UCL, a zero line)
  // A straight line y = intercept + slope x over the x range of the points.
  std::optional<std::pair<double, double>> fittedLine;  // (intercept, slope)
  // Labels of the x positions 1, 2, ... (part numbers); empty: numeric axis.
  std::vector<std::string> xCategories;
  ChartKind kind = ChartKind::Points;
  bool fromZero = false;  // the value axis starts at 0 (ranges)
  std::optional<ConfidenceBand> band;
  std::vector<std::string> barSeries;  // Bars: the legend of the bars of a group
  std::vector<BarGroup> barGroups;
  std::vector<BoxSummary> boxes;
  std::vector<double> values;  // Histogram
};

struct Section {
  std::string title;
  std::vector<Figure> figures;
  std::vector<Table> tables;
  std::vector<std::string> notes;
  std::string id{};  // "results", "anova"
};

// One reading of the study in the tidy form other tools read: one row per
// reading. Counts a method does not have (a trial of the range method, a
// part of raw readings) are 0 and written empty.
struct ReadingRow {
  int part = 0;
  std::string op;  // "A"; empty where the method has no operators
  int trial = 0;
  std::string reading;  // as typed
  bool deleted = false;
  std::string master{};  // the master the reading is taken against, as typed
};

struct StudyReport {
  std::string program;  // "MSR-AVR"
  std::string method;   // "Average and range (long) method"
  std::string gageNumber, gageName, gageType;
  int gageRecord = 0;
  int studyNumber = 0;
  std::vector<std::pair<std::string, std::string>> studyTexts;  // label, text as typed
  std::vector<std::string> studyTextIds{};                      // beside studyTexts: "minimum_spec"
  std::vector<std::optional<double>> studyTextValues{};        // beside studyTexts: the number a count or
                                                               // specification text stands for
  Table readings;
  std::vector<Section> sections;
  std::vector<ReadingRow> tidyReadings{};
  bool hasMasters = false;  // the tidy readings carry a master column
  // What the study's files lack or hold otherwise than its header says:
  // blank cells, missing records. Empty for a whole study.
  std::vector<std::string> dataNotes{};
  // Of those, what makes the file partial: records it lacks or holds beyond
  // its header, a record cut short, a count of the header out of range.
  std::vector<std::string> fileDamage{};

  void addStudyText(std::string label, std::string textId, std::string text,
                    std::optional<double> value = std::nullopt);
  std::vector<Chart> charts;
};

// The text of a single-precision result as the value of a figure: the
// shortest decimal that reads back as the same float.
double figureValue(float v);

// The texts of the study's files as UTF-8, trailing blanks removed: the
// files hold code page 437.
std::string fileText(std::string_view text);

}  // namespace reports
