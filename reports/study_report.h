#pragma once
// A study as the report tool hands it on: the study's texts, its readings as
// typed, and every figure of its computation, grouped in sections. One model
// for every method; the CSV, JSON and HTML writers render it and know no
// method.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace reports {

// One figure. value is none when the figure is not available (the screens'
// "N/A"); note then says why, and otherwise where a constant came from or
// how the figure was taken.
struct Figure {
  std::string name;
  std::optional<double> value;
  std::string text;  // as the program's screen writes it, or the value's text
  std::string note;
};

// A table of texts, rows and columns labelled.
struct Table {
  std::string title;
  std::string corner;  // what the row labels stand for
  std::vector<std::string> columns;
  std::vector<std::string> rowLabels;
  std::vector<std::vector<std::string>> cells;  // cells[row][column]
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
};

struct StudyReport {
  std::string program;  // "MSR-AVR"
  std::string method;   // "Average and range (long) method"
  std::string gageNumber, gageName, gageType;
  int gageRecord = 0;
  int studyNumber = 0;
  std::vector<std::pair<std::string, std::string>> studyTexts;  // label, text as typed
  Table readings;
  std::vector<Section> sections;
  std::vector<Chart> charts;
};

// The text of a single-precision result as the value of a figure: the
// shortest decimal that reads back as the same float.
double figureValue(float v);

}  // namespace reports
