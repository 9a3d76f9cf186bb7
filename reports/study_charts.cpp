/*
 * Builds one list of reference lines from the study's figures and gives a copy to both the run
 * chart and the histogram, so the two are judged against identical limits.
 */
#include "reports/study_charts.h"

#include "workbench/numbers.h"

namespace reports {

std::vector<Chart> type1Charts(const std::vector<double>& readings, std::optional<double> tolerance,
                               const Type1Study& t) {
  std::vector<ReferenceLine> lines{{"Reference", t.master}};
  if (tolerance) {
    // K/200 is half of K percent, as the band lies on both sides: K = 20 and T = 0.5 give 0.05
    // each way.
    const double band = t.options.tolerancePercent / 200.0 * *tolerance;
    lines.push_back({"Ref. + K/200 T", t.master + band});
    lines.push_back({"Ref. - K/200 T", t.master - band});
  }
  lines.push_back({"Mean", t.average});
  // A deviation of zero would lay both lines on the mean. With L = 6 they stand 3 s from it.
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

}  // namespace reports
