// The charts a nested study is judged by in the HTML report, one builder
// each: the components of variation, the readings by operator, the readings
// by part within operator, and the range and X-bar charts of each operator's
// parts. A part with a blank reading is left out of the charts.

#include <array>
#include <string>

#include "methodkit/entry_position.h"
#include "methodkit/specification_rules.h"
#include "nested/nested_report_side.h"
#include "workbench/numbers.h"

namespace nested {

using namespace methodkit;

namespace {

// The control chart constants of subgroups of 2 to 5 readings: D4 of the
// range chart's upper limit (D3 is 0 for these), A2 of the X-bar chart's.
constexpr std::array<double, kMaxReadings + 1> kD4 = {0, 0, 3.267, 2.574, 2.282, 2.114};
constexpr std::array<double, kMaxReadings + 1> kA2 = {0, 0, 1.880, 1.023, 0.729, 0.577};

std::string operatorName(int o) { return "Operator " + operatorLetter(o); }

bool whole(const NestedReadings& readings, const NestedCounts& c, int o, int p) {
  for (int k = 1; k <= c.readings; ++k)
    if (blankText(readings.text(o, p, k))) return false;
  return true;
}

double value(const NestedReadings& readings, int o, int p, int k) { return workbench::valueOf(readings.text(o, p, k)); }

double average(const NestedReadings& readings, const NestedCounts& c, int o, int p) {
  double sum = 0.0;
  for (int k = 1; k <= c.readings; ++k) sum += value(readings, o, p, k);
  return sum / c.readings;
}

double range(const NestedReadings& readings, const NestedCounts& c, int o, int p) {
  double low = value(readings, o, p, 1), high = low;
  for (int k = 2; k <= c.readings; ++k) {
    low = std::min(low, value(readings, o, p, k));
    high = std::max(high, value(readings, o, p, k));
  }
  return high - low;
}

Chart componentsChart(const NestedResults& r) {
  Chart c = chartOf("Components of variation", "Source", "Percent", ChartKind::Bars);
  c.barSeries = {"% Contribution", "% Study Var."};
  const bool tolerance = r.tolerance.has_value();
  if (tolerance) c.barSeries.push_back("% Tolerance");
  const std::pair<Component, const char*> shown[] = {{Component::GageRR, "Gage R&R"},
                                                     {Component::Repeatability, "Repeatability"},
                                                     {Component::Reproducibility, "Reproducibility"},
                                                     {Component::PartToPart, "Part-to-Part"}};
  for (const auto& [component, label] : shown) {
    const NestedComponent& v = r.component(component);
    BarGroup g{label, {v.percentContribution, v.percentStudyVariation}};
    if (tolerance) g.values.push_back(v.percentTolerance);
    c.barGroups.push_back(std::move(g));
  }
  return c;
}

Chart byOperatorChart(const NestedReadings& readings, const NestedCounts& c) {
  Chart chart = chartOf("Readings by operator", "Operator", "Reading", ChartKind::Boxes);
  for (int o = 1; o <= c.operators; ++o) {
    std::vector<double> values;
    for (int p = 1; p <= c.parts; ++p)
      if (whole(readings, c, o, p))
        for (int k = 1; k <= c.readings; ++k) values.push_back(value(readings, o, p, k));
    if (!values.empty()) chart.boxes.push_back(boxSummary(operatorName(o), std::move(values)));
  }
  return chart;
}

// The x position of each operator's parts in a row: A1, A2, ..., B1, ...
std::vector<std::string> partsInARow(const NestedCounts& c) {
  std::vector<std::string> labels;
  for (int o = 1; o <= c.operators; ++o)
    for (int p = 1; p <= c.parts; ++p) labels.push_back(operatorLetter(o) + std::to_string(p));
  return labels;
}

double positionOf(const NestedCounts& c, int o, int p) { return (o - 1) * c.parts + p; }

// Every reading at its operator's part, with each operator's part averages
// joined.
Chart byPartChart(const NestedReadings& readings, const NestedCounts& c) {
  Chart chart = chartOf("Readings by part within operator", "Operator and part", "Reading");
  chart.xCategories = partsInARow(c);
  ChartSeries points{"Reading", {}, false};
  std::vector<ChartSeries> averages;
  for (int o = 1; o <= c.operators; ++o) {
    ChartSeries line{operatorName(o) + " part average", {}, true};
    for (int p = 1; p <= c.parts; ++p) {
      if (!whole(readings, c, o, p)) continue;
      for (int k = 1; k <= c.readings; ++k) points.points.emplace_back(positionOf(c, o, p), value(readings, o, p, k));
      line.points.emplace_back(positionOf(c, o, p), average(readings, c, o, p));
    }
    averages.push_back(std::move(line));
  }
  chart.series.push_back(std::move(points));
  for (ChartSeries& line : averages) chart.series.push_back(std::move(line));
  return chart;
}

struct RangeSums {
  double sum = 0.0;
  int parts = 0;
  double average() const { return parts > 0 ? sum / parts : 0.0; }
};

RangeSums averageRange(const NestedReadings& readings, const NestedCounts& c) {
  RangeSums r;
  for (int o = 1; o <= c.operators; ++o)
    for (int p = 1; p <= c.parts; ++p)
      if (whole(readings, c, o, p)) {
        r.sum += range(readings, c, o, p);
        ++r.parts;
      }
  return r;
}

// Each operator's part ranges, a line per operator, with R-bar and
// UCL = D4 x R-bar.
Chart rangeChart(const NestedReadings& readings, const NestedCounts& c) {
  Chart chart = chartOf("Range chart by operator", "Operator and part", "Range");
  chart.xCategories = partsInARow(c);
  chart.fromZero = true;
  for (int o = 1; o <= c.operators; ++o) {
    ChartSeries line{operatorName(o), {}, true};
    for (int p = 1; p <= c.parts; ++p)
      if (whole(readings, c, o, p)) line.points.emplace_back(positionOf(c, o, p), range(readings, c, o, p));
    chart.series.push_back(std::move(line));
  }
  const RangeSums r = averageRange(readings, c);
  if (r.parts > 0) {
    chart.limits.push_back(
        {"UCL", kD4[static_cast<std::size_t>(c.readings)] * r.average(), methodkit::LineRole::UpperControlLimit});
    chart.limits.push_back({"R-bar", r.average()});
  }
  return chart;
}

// Each operator's part averages, with X-double-bar and the limits
// X-double-bar +- A2 x R-bar.
Chart xBarChart(const NestedReadings& readings, const NestedCounts& c) {
  Chart chart = chartOf("X-bar chart by operator", "Operator and part", "Average");
  chart.xCategories = partsInARow(c);
  double grand = 0.0;
  int parts = 0;
  for (int o = 1; o <= c.operators; ++o) {
    ChartSeries line{operatorName(o), {}, true};
    for (int p = 1; p <= c.parts; ++p)
      if (whole(readings, c, o, p)) {
        const double m = average(readings, c, o, p);
        line.points.emplace_back(positionOf(c, o, p), m);
        grand += m;
        ++parts;
      }
    chart.series.push_back(std::move(line));
  }
  if (parts == 0) return chart;
  const double centre = grand / parts;
  const double spread = kA2[static_cast<std::size_t>(c.readings)] * averageRange(readings, c).average();
  // The points beyond the limits are marked and named on the chart.
  chart.limits.push_back({"UCL", centre + spread, methodkit::LineRole::UpperControlLimit});
  chart.limits.push_back({"X-double-bar", centre});
  chart.limits.push_back({"LCL", centre - spread, methodkit::LineRole::LowerControlLimit});
  return chart;
}

}  // namespace

std::vector<Chart> nestedStudyCharts(const NestedReadings& readings, const NestedResults& results) {
  const NestedCounts& c = results.counts;
  std::vector<Chart> charts;
  if (results.analysed) charts.push_back(componentsChart(results));
  charts.push_back(byOperatorChart(readings, c));
  charts.push_back(byPartChart(readings, c));
  charts.push_back(rangeChart(readings, c));
  charts.push_back(xBarChart(readings, c));
  return charts;
}

}  // namespace nested
