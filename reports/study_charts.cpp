#include "reports/study_charts.h"

#include <algorithm>
#include <cstdio>

#include "workbench/numbers.h"

namespace reports {

namespace {

std::string operatorLetter(int o) { return std::string(1, static_cast<char>('A' + o - 1)); }

Chart chartOf(std::string title, std::string xLabel, std::string yLabel, ChartKind kind = ChartKind::Points) {
  Chart c;
  c.title = std::move(title);
  c.xLabel = std::move(xLabel);
  c.yLabel = std::move(yLabel);
  c.kind = kind;
  return c;
}

// A2 of the X-bar chart for subgroups of 2 and 3 trials.
double a2(int trials) { return trials == 2 ? 1.880 : 1.023; }

std::string fourDigits(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4g", v);
  return buffer;
}

}  // namespace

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

std::vector<Chart> longMethodCharts(const longmethod::LongMeasurementGrid& grid, const longmethod::StudyCounts& counts,
                                    const longmethod::LongAveragesAndRanges& s, const std::vector<int>& kept,
                                    const std::optional<longmethod::GageAnova>& anova) {
  std::vector<Chart> charts;
  std::vector<std::string> parts;
  for (int p = 1; p <= counts.parts; ++p) parts.push_back(std::to_string(p));

  if (anova) {
    Chart c = chartOf("Components of variation", "Source", "Percent", ChartKind::Bars);
    c.barSeries = {"% Contribution", "% Study Var."};
    const bool tolerance = anova->component("Total Gage R&R").percentTolerance.has_value();
    if (tolerance) c.barSeries.push_back("% Tolerance");
    for (const char* source : {"Total Gage R&R", "Repeatability", "Reproducibility", "Part-to-Part"}) {
      const longmethod::VarianceComponent& v = anova->component(source);
      BarGroup g{source == std::string("Total Gage R&R") ? "Gage R&R" : source,
                 {v.percentContribution, v.percentStudyVariation}};
      if (tolerance) g.values.push_back(v.percentTolerance);
      c.barGroups.push_back(std::move(g));
    }
    charts.push_back(std::move(c));
  }

  Chart byPart = chartOf("Measurements by part", "Part", "Reading");
  byPart.xCategories = parts;
  ChartSeries readings{"Reading", {}, false}, averages{"Part average", {}, true};
  std::vector<std::vector<double>> byOperator(static_cast<std::size_t>(counts.operators));
  for (int p : kept) {
    double sum = 0.0;
    for (int o = 1; o <= counts.operators; ++o)
      for (int t = 1; t <= counts.trials; ++t) {
        const double v = workbench::valueOf(grid.cell(p, o, t));
        readings.points.emplace_back(p, v);
        byOperator[static_cast<std::size_t>(o - 1)].push_back(v);
        sum += v;
      }
    averages.points.emplace_back(p, sum / (counts.operators * counts.trials));
  }
  byPart.series = {std::move(readings), std::move(averages)};
  charts.push_back(std::move(byPart));

  Chart byOp = chartOf("Measurements by operator", "Operator", "Reading", ChartKind::Boxes);
  for (int o = 1; o <= counts.operators; ++o)
    byOp.boxes.push_back(boxSummary("Operator " + operatorLetter(o), byOperator[static_cast<std::size_t>(o - 1)]));
  charts.push_back(std::move(byOp));

  Chart range = chartOf("Range chart by operator", "Part", "Range");
  Chart interaction = chartOf("Operator by part interaction (average of the trials)", "Part", "Average");
  range.xCategories = interaction.xCategories = parts;
  range.fromZero = true;
  Chart xbar = chartOf("X-bar chart (average of the trials, by operator and part)", "Operator and part", "Average");
  double grand = 0.0;
  int cells = 0;
  for (int o = 1; o <= counts.operators; ++o) {
    ChartSeries r{"Operator " + operatorLetter(o), {}, true}, m{"Operator " + operatorLetter(o), {}, true},
        x{"Operator " + operatorLetter(o), {}, true};
    for (int p : kept) {
      r.points.emplace_back(p, figureValue(s.R(p, o)));
      m.points.emplace_back(p, figureValue(s.M(p, o)));
      xbar.xCategories.push_back(operatorLetter(o) + std::to_string(p));
      x.points.emplace_back(static_cast<double>(xbar.xCategories.size()), figureValue(s.M(p, o)));
      grand += figureValue(s.M(p, o));
      ++cells;
    }
    range.series.push_back(std::move(r));
    interaction.series.push_back(std::move(m));
    xbar.series.push_back(std::move(x));
  }
  if (!workbench::isNotAvailable(s.ucl)) range.limits.push_back({"UCL", figureValue(s.ucl)});
  const float rBar = s.rDoubleBar();
  if (!workbench::isNotAvailable(rBar)) range.limits.push_back({"R-bar", figureValue(rBar)});
  if (cells > 0) {
    const double centre = grand / cells;
    xbar.limits.push_back({"X-double-bar", centre});
    if (!workbench::isNotAvailable(rBar)) {
      xbar.limits.push_back({"UCL", centre + a2(counts.trials) * figureValue(rBar)});
      xbar.limits.push_back({"LCL", centre - a2(counts.trials) * figureValue(rBar)});
    }
  }
  charts.push_back(std::move(range));
  charts.push_back(std::move(interaction));
  charts.push_back(std::move(xbar));
  return charts;
}

std::vector<Chart> type1Charts(const std::vector<double>& readings, std::optional<double> tolerance,
                               const Type1Study& t) {
  std::vector<ReferenceLine> lines{{"Reference", t.master}};
  if (tolerance) {
    const double band = t.options.tolerancePercent / 200.0 * *tolerance;
    lines.push_back({"Ref. + K/200 T", t.master + band});
    lines.push_back({"Ref. - K/200 T", t.master - band});
  }
  lines.push_back({"Mean", t.average});
  if (t.standardDeviation && *t.standardDeviation > 0.0) {
    const double spread = t.options.spreadInDeviations / 2.0 * *t.standardDeviation;
    lines.push_back({"Mean + L/2 s", t.average + spread});
    lines.push_back({"Mean - L/2 s", t.average - spread});
  }
  Chart run = chartOf("Run chart of the readings", "Reading number", "Reading");
  ChartSeries series{"Reading", {}, true};
  for (std::size_t i = 0; i < readings.size(); ++i) {
    run.xCategories.push_back(std::to_string(i + 1));
    series.points.emplace_back(static_cast<double>(i + 1), readings[i]);
  }
  run.series.push_back(std::move(series));
  run.limits = lines;
  Chart histogram = chartOf("Histogram of the readings", "Reading", "Count", ChartKind::Histogram);
  histogram.values = readings;
  histogram.limits = lines;
  return {std::move(run), std::move(histogram)};
}

Chart biasChart(const linearity::LinearityBias& b) {
  Chart c = chartOf("Bias against reference (reading - master)", "Reference value (master)", "Bias");
  ChartSeries readings{"Reading bias", {}, false}, averages{"Average bias", {}, false};
  for (const linearity::BiasTest& m : b.perMaster) {
    for (double v : m.biases) readings.points.emplace_back(m.master, v);
    averages.points.emplace_back(m.master, m.averageBias);
  }
  c.series = {std::move(readings), std::move(averages)};
  c.limits.push_back({"Bias 0", 0.0});
  if (b.slope && b.intercept) {
    c.fittedLine = std::make_pair(*b.intercept, *b.slope);
    double low = 1e300, high = -1e300;
    for (const linearity::BiasTest& m : b.perMaster) low = std::min(low, m.master), high = std::max(high, m.master);
    ConfidenceBand band{"95 % confidence band", {}};
    for (int i = 0; i <= 40; ++i) {
      const double x = low + (high - low) * i / 40.0, y = *b.intercept + *b.slope * x, h = b.bandHalfWidth(x);
      band.points.push_back({x, y - h, y + h});
    }
    c.band = std::move(band);
  }
  return c;
}

Section biasSection(const linearity::LinearityBias& b) {
  Section s{"Bias (reading - master)", {}, {}, {}, "bias"};
  if (b.slope && b.intercept) {
    s.figures.push_back({"Slope of bias against reference", *b.slope, fourDigits(*b.slope),
                         "least squares over every reading", "bias.slope"});
    s.figures.push_back({"Intercept of bias", *b.intercept, fourDigits(*b.intercept), "", "bias.intercept"});
  }
  Table t{"Bias table", "Reference", {}, {}, {}, "bias.table"};
  for (const auto& [label, id] : {std::pair{"Readings", "readings"}, {"Average bias", "average_bias"},
                                  {"Std. dev.", "std_dev"}, {"t", "t"}, {"P (two-sided)", "p"}})
    t.addColumn(label, id);
  // Four digits as the page shows them, the value in full.
  const auto cell = [](const std::optional<double>& v) {
    return v ? TableCell{fourDigits(*v), *v}
             : TableCell{"N/A", std::nullopt, "needs 2 readings of the reference with a spread"};
  };
  auto row = [&](const std::string& label, const std::string& id, const linearity::BiasTest& m) {
    t.addRow(label, id,
             {{std::to_string(m.biases.size()), static_cast<double>(m.biases.size())}, cell(m.averageBias),
              cell(m.standardDeviation), cell(m.t), cell(m.p)});
  };
  for (std::size_t i = 0; i < b.perMaster.size(); ++i)
    row(fourDigits(b.perMaster[i].master), "part_" + std::to_string(i + 1), b.perMaster[i]);
  row("All readings", "all", b.overall);
  s.tables.push_back(std::move(t));
  s.notes.push_back("t = average bias / (s / sqrt(n)) with n - 1 degrees of freedom; a P below 0.05 says the "
                    "bias at that reference is not zero.");
  return s;
}

}  // namespace reports
