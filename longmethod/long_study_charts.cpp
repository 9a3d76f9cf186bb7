// The charts a long method study is judged by in the HTML report, one
// builder each: components of variation (with the ANOVA), measurements by
// part and by operator, the range chart, the operator x part interaction
// plot and the X-bar chart of the part averages of each operator. A deleted
// part is a gap in the lines; the range and X-bar charts mark the points
// beyond their control limits.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "longmethod/long_report_side.h"
#include "methodkit/entry_position.h"
#include "methodkit/not_available.h"
#include "workbench/numbers.h"

namespace longmethod {

using namespace methodkit;

namespace {

// A2 of the X-bar chart for subgroups of 2 and 3 trials.
double a2(int trials) { return trials == 2 ? 1.880 : 1.023; }

std::string operatorName(int o) { return "Operator " + operatorLetter(o); }

// The y of a deleted part: a gap in its line.
constexpr double kGap = std::numeric_limits<double>::quiet_NaN();

bool keptPart(const std::vector<int>& kept, int p) { return std::find(kept.begin(), kept.end(), p) != kept.end(); }

std::vector<std::string> partLabels(const StudyCounts& counts) {
  std::vector<std::string> parts;
  for (int p = 1; p <= counts.parts; ++p) parts.push_back(std::to_string(p));
  return parts;
}

Chart componentsChart(const GageAnova& anova) {
  // The report screen's percentages are those of the average and range
  // method; the chart's are the ANOVA's, and its title says so.
  Chart c = chartOf("Components of variation (the ANOVA's percentages)", "Source", "Percent", ChartKind::Bars);
  c.barSeries = {"% Contribution", "% Study Var."};
  const bool tolerance = anova.component(VarianceSource::GageRR).percentTolerance.has_value();
  if (tolerance) c.barSeries.push_back("% Tolerance");
  for (const VarianceSource source : {VarianceSource::GageRR, VarianceSource::Repeatability,
                                      VarianceSource::Reproducibility, VarianceSource::PartToPart}) {
    const VarianceComponent& v = anova.component(source);
    BarGroup g{source == VarianceSource::GageRR ? "Gage R&R" : v.source,
               {v.percentContribution, v.percentStudyVariation}};
    if (tolerance) g.values.push_back(v.percentTolerance);
    c.barGroups.push_back(std::move(g));
  }
  return c;
}

// Every reading by its part, with the part averages joined.
Chart byPartChart(const LongMeasurementGrid& grid, const StudyCounts& counts, const std::vector<int>& kept) {
  Chart byPart = chartOf("Measurements by part", "Part", "Reading");
  byPart.xCategories = partLabels(counts);
  ChartSeries readings{"Reading", {}, false}, averages{"Part average", {}, true};
  for (int p = 1; p <= counts.parts; ++p) {
    if (!keptPart(kept, p)) {
      averages.points.emplace_back(p, kGap);
      continue;
    }
    double sum = 0.0;
    for (int o = 1; o <= counts.operators; ++o)
      for (int t = 1; t <= counts.trials; ++t) {
        const double v = workbench::valueOf(grid.cell(p, o, t));
        readings.points.emplace_back(p, v);
        sum += v;
      }
    averages.points.emplace_back(p, sum / (counts.operators * counts.trials));
  }
  byPart.series = {std::move(readings), std::move(averages)};
  return byPart;
}

// A box plot of each operator's readings.
Chart byOperatorChart(const LongMeasurementGrid& grid, const StudyCounts& counts, const std::vector<int>& kept) {
  Chart byOp = chartOf("Measurements by operator", "Operator", "Reading", ChartKind::Boxes);
  for (int o = 1; o <= counts.operators; ++o) {
    std::vector<double> values;
    for (int p : kept)
      for (int t = 1; t <= counts.trials; ++t) values.push_back(workbench::valueOf(grid.cell(p, o, t)));
    byOp.boxes.push_back(boxSummary(operatorName(o), std::move(values)));
  }
  return byOp;
}

// A line per operator through its value of each part kept.
Chart perOperatorChart(std::string title, std::string yLabel, const StudyCounts& counts, const std::vector<int>& kept,
                       const std::function<float(int p, int o)>& value) {
  Chart c = chartOf(std::move(title), "Part", std::move(yLabel));
  c.xCategories = partLabels(counts);
  for (int o = 1; o <= counts.operators; ++o) {
    ChartSeries line{operatorName(o), {}, true};
    for (int p = 1; p <= counts.parts; ++p)
      line.points.emplace_back(p, keptPart(kept, p) ? figureValue(value(p, o)) : kGap);
    c.series.push_back(std::move(line));
  }
  return c;
}

Chart rangeChart(const StudyCounts& counts, const LongAveragesAndRanges& s, const std::vector<int>& kept) {
  Chart range = perOperatorChart("Range chart by operator (UCL = D4 x R-bar)", "Range", counts, kept,
                                 [&](int p, int o) { return s.R(p, o); });
  range.fromZero = true;
  // A range above the UCL is the one the range verification stops at.
  if (available(s.ucl)) range.limits.push_back({"UCL", figureValue(s.ucl), LineRole::UpperControlLimit});
  if (available(s.rDoubleBar())) range.limits.push_back({"R-bar", figureValue(s.rDoubleBar())});
  return range;
}

Chart interactionChart(const StudyCounts& counts, const LongAveragesAndRanges& s, const std::vector<int>& kept) {
  return perOperatorChart("Operator by part interaction (average of the trials)", "Average", counts, kept,
                          [&](int p, int o) { return s.M(p, o); });
}

// The averages of each operator and part in a row, with X-double-bar and
// the limits of A2 x R-double-bar about it.
Chart xBarChart(const StudyCounts& counts, const LongAveragesAndRanges& s, const std::vector<int>& kept) {
  Chart xbar = chartOf("X-bar chart (average of the trials, by operator and part; limits A2 x R-bar about "
                       "X-double-bar)",
                       "Operator and part", "Average");
  double grand = 0.0;
  int cells = 0;
  for (int o = 1; o <= counts.operators; ++o) {
    ChartSeries x{operatorName(o), {}, true};
    for (int p = 1; p <= counts.parts; ++p) {
      xbar.xCategories.push_back(operatorLetter(o) + std::to_string(p));
      const double at = static_cast<double>(xbar.xCategories.size());
      if (!keptPart(kept, p)) {
        x.points.emplace_back(at, kGap);
        continue;
      }
      x.points.emplace_back(at, figureValue(s.M(p, o)));
      grand += figureValue(s.M(p, o));
      ++cells;
    }
    xbar.series.push_back(std::move(x));
  }
  if (cells == 0) return xbar;
  const double centre = grand / cells;
  xbar.limits.push_back({"X-double-bar", centre});
  const float rBar = s.rDoubleBar();
  if (available(rBar)) {
    xbar.limits.push_back({"UCL", centre + a2(counts.trials) * figureValue(rBar), LineRole::UpperControlLimit});
    xbar.limits.push_back({"LCL", centre - a2(counts.trials) * figureValue(rBar), LineRole::LowerControlLimit});
  }
  return xbar;
}

}  // namespace

std::vector<Chart> longStudyCharts(const LongMeasurementGrid& grid, const StudyCounts& counts,
                                   const LongAveragesAndRanges& s, const std::vector<int>& kept,
                                   const std::optional<GageAnova>& anova) {
  std::vector<Chart> charts;
  if (anova) charts.push_back(componentsChart(*anova));
  charts.push_back(byPartChart(grid, counts, kept));
  charts.push_back(byOperatorChart(grid, counts, kept));
  charts.push_back(rangeChart(counts, s, kept));
  charts.push_back(interactionChart(counts, s, kept));
  charts.push_back(xBarChart(counts, s, kept));
  return charts;
}

}  // namespace longmethod
