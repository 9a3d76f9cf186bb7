// The chart primitives and the figures of the HTML page, without a browser.

#include "reports/svg_charts.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "reports/report_writers.h"
#include "reports/study_charts.h"

namespace reports {
namespace {

// The value of attribute `name` of each element with class `cls`.
std::vector<double> attributes(const std::string& svg, const std::string& cls, const std::string& name) {
  std::vector<double> found;
  const std::regex element("<[a-z]+ class=\"" + cls + "\"[^>]*>");
  const std::regex attribute(" " + name + "=\"([-0-9.e]+)\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator(); ++it) {
    std::smatch m;
    const std::string tag = it->str();
    if (std::regex_search(tag, m, attribute)) found.push_back(std::stod(m[1]));
  }
  return found;
}

TEST(HtmlFigures, ShowLeadingZerosAndNoSinglePrecisionNoiseButReadingsAsTyped) {
  StudyReport r;
  r.readings = {"Readings", "Operator / Trial", {"Part 1"}, {"A / 1"}, {{".35"}}};
  Section s{"Results", {}, {}, {}};
  const std::pair<const char*, const char*> cases[] = {
      {".8800001", "0.88"}, {"-.02499962", "-0.025"}, {".35", "0.35"},     {"-.5", "-0.5"},
      {"12", "12"},         {"138.1867", "138.19"},   {"1.234568e-08", "1.2346e-08"},
      {"N/A", "N/A"},       {"O.K.", "O.K."},         {"5.15", "5.15"},
  };
  for (const auto& [text, shown] : cases) s.figures.push_back({text, std::nullopt, text, ""});
  s.tables.push_back({"T", "", {"P"}, {"x"}, {{".0001234567"}}});
  r.sections.push_back(s);
  const std::string page = htmlReport(r);
  for (const auto& [text, shown] : cases) {
    const std::string row = "<td class=\"name\">" + std::string(text) + "</td><td";
    const auto at = page.find(row);
    ASSERT_NE(at, std::string::npos) << text;
    const auto value = page.find('>', at + row.size()) + 1;
    EXPECT_EQ(page.substr(value, page.find('<', value) - value), shown) << text;
  }
  EXPECT_NE(page.find("<td>0.00012346</td>"), std::string::npos);
  EXPECT_NE(page.find("<td>.35</td>"), std::string::npos);  // the reading as typed
}

TEST(SvgCharts, HistogramCountsEachValueOnceWithTheHighestInTheLastClass) {
  struct Case {
    std::vector<double> values;
    int classes;
    std::vector<int> counts;
  };
  const Case cases[] = {
      {{1, 2, 3, 4}, 3, {1, 1, 2}},
      {{5.8, 5.9, 5.9, 6.0, 6.0, 6.0, 6.1, 6.1, 6.2}, 4, {1, 2, 3, 3}},  // boundaries at 5.9, 6.0, 6.1
      {{2, 2, 2}, 3, {3, 0, 0}},
      {{}, 2, {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(histogramCounts(c.values, c.classes), c.counts);
}

TEST(SvgCharts, BoxSummaryInterpolatesItsQuartiles) {
  const BoxSummary b = boxSummary("A", {4, 1, 3, 2});
  EXPECT_DOUBLE_EQ(b.minimum, 1);
  EXPECT_DOUBLE_EQ(b.lowerQuartile, 1.75);
  EXPECT_DOUBLE_EQ(b.median, 2.5);
  EXPECT_DOUBLE_EQ(b.upperQuartile, 3.25);
  EXPECT_DOUBLE_EQ(b.maximum, 4);
}

// Bars stand on the zero line, up for a positive value and down for a
// negative one, inside the plot area (y 40 to 322).
TEST(SvgCharts, BarsStandOnTheZeroLine) {
  Chart c;
  c.kind = ChartKind::Bars;
  c.barSeries = {"one", "two"};
  c.barGroups = {{"G", {50.0, -10.0}}, {"H", {std::nullopt, 20.0}}};
  const std::string svg = svgChart(c);
  const std::vector<double> y = attributes(svg, "mark bar", "y"), h = attributes(svg, "mark bar", "height");
  ASSERT_EQ(y.size(), 3u);  // the missing value is not drawn
  const double zeroUp = y[0] + h[0], zeroDown = y[1];
  EXPECT_NEAR(zeroUp, zeroDown, 1e-6);
  EXPECT_NEAR(y[2] + h[2], zeroUp, 1e-6);
  EXPECT_GT(h[0], 2 * h[2]);
  for (std::size_t i = 0; i < y.size(); ++i) {
    EXPECT_GE(y[i], 40.0);
    EXPECT_LE(y[i] + h[i], 322.0 + 1e-6);
  }
}

// The run chart of a Type 1 study: every reference line of the tolerance
// and of the spread, and no line of T without a tolerance.
TEST(SvgCharts, Type1ChartsDrawTheReferenceLines) {
  Type1Study t;
  t.master = 6.0;
  t.average = 6.01;
  t.standardDeviation = 0.1;
  const std::vector<double> readings = {5.9, 6.0, 6.1, 6.0, 6.05};
  const std::vector<Chart> charts = type1Charts(readings, 2.0, t);
  ASSERT_EQ(charts.size(), 2u);
  std::vector<std::pair<std::string, double>> lines;
  for (const ReferenceLine& l : charts[0].limits) lines.emplace_back(l.name, l.value);
  const std::vector<std::pair<std::string, double>> expected = {
      {"Reference", 6.0}, {"Ref. + K/200 T", 6.2}, {"Ref. - K/200 T", 5.8},
      {"Mean", 6.01},     {"Mean + L/2 s", 6.31},  {"Mean - L/2 s", 5.71}};
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].first, expected[i].first);
    EXPECT_NEAR(lines[i].second, expected[i].second, 1e-12);
  }
  EXPECT_EQ(charts[1].kind, ChartKind::Histogram);
  EXPECT_EQ(attributes(svgChart(charts[1]), "limit", "x1").size(), 6u);
  EXPECT_EQ(type1Charts(readings, std::nullopt, t)[0].limits.size(), 4u);
}

}  // namespace
}  // namespace reports
