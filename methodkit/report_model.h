#pragma once
// A study as a method describes it to the report tool (msr-report): the
// study's texts, its readings as typed, and every figure of its computation
// with its id, label, value, text and the reason it is not available,
// grouped in sections, with the charts it is judged by. One model for every
// method; the report tool's CSV, JSON and HTML writers render it and know no
// method.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace methodkit {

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
  // text is the figure with the places its screen shows (a mask's "3.700"),
  // which the HTML page writes as it stands; otherwise text is the
  // number-to-text form and the page rounds the value for people to read.
  bool asShown = false;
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

  // Ids are unique within the table: a column labelled with "%" whose id
  // another column has is "pct_" and the id; another id that stands twice
  // is a std::logic_error.
  void addColumn(std::string label, std::string columnId);
  void addRow(std::string label, std::string rowId, std::vector<TableCell> row);
};

struct ChartSeries {
  std::string name;
  // A point whose y is NaN is a gap: not drawn, and the line is not carried
  // across it (a deleted part).
  std::vector<std::pair<double, double>> points;
  bool joined = true;  // drawn as a line through the points
};

// What a reference line is to the points: a control limit marks the points
// beyond it (above an upper one, below a lower one).
enum class LineRole { Reference, UpperControlLimit, LowerControlLimit };

struct ReferenceLine {
  std::string name;
  double value = 0.0;
  LineRole role = LineRole::Reference;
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
  std::string program;  // the program's name, from its row of the program table
  std::string method;   // the line that says what the method is, from its report side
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

// Figures and cells as the methods build them. id is the figure's stable
// name. A single-precision result; not available, with the reason given,
// when it is NotAvailableValue.
Figure figureOf(std::string id, std::string name, float value, std::string note = {});
// A text (a verdict, a mask): no value.
Figure textFigure(std::string id, std::string name, std::string text, std::string note = {});
// A count or a constant, written as given.
Figure numberFigure(std::string id, std::string name, double value, std::string text, std::string note = {});
// A double-precision result to seven digits; "N/A" with whyNot when none.
Figure optionalFigure(std::string id, std::string name, const std::optional<double>& value, std::string whyNot,
                      std::string note = {});
// Table cells: a single-precision result as the screens write it, a double
// to seven digits, a text.
TableCell cellOf(float value, std::string whyNot = {});
TableCell cellOf(const std::optional<double>& value, std::string whyNot = {});
TableCell textCell(std::string text);
// An id from a label: "Part 1" gives "part_1".
std::string idOf(std::string_view label);
// A chart of a kind with its title and axis labels, nothing drawn yet.
Chart chartOf(std::string title, std::string xLabel, std::string yLabel, ChartKind kind = ChartKind::Points);
// The five numbers of a box plot (quartiles interpolated between the
// ordered values).
BoxSummary boxSummary(std::string label, std::vector<double> values);
// A single-precision result as the screens write it (number-to-text form),
// or "N/A" when it is not available.
std::string shown(float v);
// A double-precision figure to seven significant digits (p-values run far
// below the range of a float).
std::string sevenDigits(double v);

}  // namespace methodkit
