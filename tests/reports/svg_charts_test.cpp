// The chart primitives and the figures of the HTML page, without a browser.

#include "reports/svg_charts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "reports/report_writers.h"
#include "methodkit/not_available.h"
#include "methodkit/report_model.h"
#include "methodkit/type1_report_section.h"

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

// The figures of a page whose readings have `readings` as their longest.
std::string figurePage(const std::string& reading, const std::vector<Figure>& figures) {
  StudyReport r;
  r.readings = {"Readings", "Operator / Trial", {"Part 1"}, {"A / 1"}, {{reading}}};
  Section s{"Results", figures, {}, {}};
  s.tables.push_back({"T", "", {"P"}, {"x"}, {{".0001234567"}}});
  s.tables.back().values = {{{".0001234567", 0.0001234567}}};
  r.sections.push_back(s);
  return htmlReport(r);
}

std::string shownFigure(const std::string& page, const std::string& label) {
  const std::string row = "<td class=\"name\">" + label + "</td><td";
  const auto at = page.find(row);
  if (at == std::string::npos) return "(no figure " + label + ")";
  const auto value = page.find('>', at + row.size()) + 1;
  return page.substr(value, page.find('<', value) - value);
}

// A figure in the number-to-text form is rounded once from its value, to
// the places of the readings or to five significant digits where those
// show more; a figure with its screen's places, or a text, stands as
// written with the zero before its point.
TEST(HtmlFigures, AreRoundedOnceFromTheirValueToThePlacesOfTheReadingsWithoutExponentOrNoise) {
  struct Case {
    const char* reading;  // the study's readings are typed like this
    Figure figure;
    const char* shown;
  };
  const auto number = [](const char* label, double value, const char* text) {
    return Figure{label, value, text, ""};
  };
  const auto asShown = [](const char* label, double value, const char* text) {
    Figure f{label, value, text, ""};
    f.asShown = true;
    return f;
  };
  const Case cases[] = {
      {"0.29", number("single noise", 0.8800001, ".8800001"), "0.88"},
      {"0.29", number("negative", -0.02499962, "-.02499962"), "-0.025"},
      {"0.29", number("R and R", 1.5753498, "1.57535"), "1.5753"},  // not 1.5754 from the seven digits
      {"0.29", number("hundreds", 138.1867, "138.1867"), "138.19"},
      {"0.29", number("whole", 12, "12"), "12"},
      {"0.29", number("tiny", 1.234568e-08, "1.234568E-08"), "1.2346e-08"},
      {"123456.7", number("large mean", 123456.73, "123456.7"), "123456.7"},
      {"123456.7", number("large reference", 123456.7, "123456.7"), "123456.7"},
      {"12.50036", number("Type 1 mean", 12.500362, "12.50036"), "12.50036"},
      {"12.50036", number("its bias", 0.000362, ".000362"), "0.000362"},
      {"5.000", asShown("screen places", 3.7, "3.700"), "3.700"},
      {"5.000", asShown("screen digits", 5.000482, "5.00048"), "5.00048"},
      {"0.29", Figure{"text number", std::nullopt, ".35", ""}, "0.35"},
      {"0.29", Figure{"not available", std::nullopt, "N/A", ""}, "N/A"},
      {"0.29", Figure{"verdict", std::nullopt, "O.K.", ""}, "O.K."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.figure.name);
    EXPECT_EQ(shownFigure(figurePage(c.reading, {c.figure}), c.figure.name), c.shown);
  }
  const std::string page = figurePage(".35", {});
  EXPECT_NE(page.find("<td>0.00012346</td>"), std::string::npos);  // a table cell likewise
  EXPECT_NE(page.find("<td>.35</td>"), std::string::npos);         // the reading as typed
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

struct Area {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// The plot area: the rectangle of class "frame".
Area plotArea(const std::string& svg) {
  std::smatch m;
  const std::regex frame(R"re(<rect class="frame" x="([-0-9.e]+)" y="([-0-9.e]+)" width="([-0-9.e]+)" height="([-0-9.e]+)")re");
  if (!std::regex_search(svg, m, frame)) return {};
  const double x = std::stod(m[1]), y = std::stod(m[2]);
  return {x, y, x + std::stod(m[3]), y + std::stod(m[4])};
}

struct Label {
  double x, y;
  std::string text;
};

// The texts of class `cls` with their places.
std::vector<Label> labels(const std::string& svg, const std::string& cls) {
  std::vector<Label> found;
  const std::regex text("<text x=\"([-0-9.e]+)\" y=\"([-0-9.e]+)\"[^>]* class=\"" + cls + "\"[^>]*>([^<]*)</text>");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it)
    found.push_back({std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3]});
  return found;
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A category axis with more categories than labels fit: every point is
// drawn, the labels drawn keep apart by their widths (12-unit text, at most
// 7 units a character), and a numbered axis labels round numbers.
TEST(SvgCharts, CrowdedCategoryAxesLabelWhatFitsAndDrawEveryPoint) {
  struct Case {
    std::vector<std::string> categories;
    std::vector<std::string> firstLabels;
  };
  std::vector<std::string> numbers, operatorsAndParts;
  for (int i = 1; i <= 50; ++i) numbers.push_back(std::to_string(i));
  for (char o : {'A', 'B', 'C'})
    for (int p = 1; p <= 10; ++p) operatorsAndParts.push_back(std::string(1, o) + std::to_string(p));
  const Case cases[] = {{numbers, {"2", "4", "6"}}, {operatorsAndParts, {"A1", "A3", "A5"}}, {{"1", "2", "3"}, {"1", "2", "3"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.categories.size());
    Chart chart;
    chart.xCategories = c.categories;
    ChartSeries line{"Reading", {}, true};
    for (std::size_t i = 0; i < c.categories.size(); ++i) line.points.emplace_back(i + 1, std::sin(static_cast<double>(i)));
    chart.series = {line};
    const std::string svg = svgChart(chart);
    EXPECT_EQ(count(svg, "class=\"mark point\""), c.categories.size());
    const Area plot = plotArea(svg);
    std::vector<Label> axis;
    for (const Label& l : labels(svg, "tick"))
      if (std::abs(l.y - (plot.bottom + 18)) < 0.01) axis.push_back(l);
    ASSERT_GE(axis.size(), c.firstLabels.size());
    for (std::size_t i = 0; i < c.firstLabels.size(); ++i) EXPECT_EQ(axis[i].text, c.firstLabels[i]);
    for (std::size_t i = 1; i < axis.size(); ++i)
      EXPECT_GE(axis[i].x - axis[i - 1].x, 3.5 * static_cast<double>(axis[i].text.size() + axis[i - 1].text.size()))
          << axis[i - 1].text << " " << axis[i].text;
  }
}

// Lines at the ends of the data (the tolerance lines of a histogram, the
// first and last master of a numeric axis, a limit above every point) lie
// inside the plot area, not on its frame.
TEST(SvgCharts, AxesArePaddedSoNoLineOrPointFallsOnTheFrame) {
  Chart histogram;
  histogram.kind = ChartKind::Histogram;
  histogram.values = {5.0, 5.1, 5.2, 5.3};
  histogram.limits = {{"low", 5.0}, {"high", 5.3}};
  Chart points{"Bias", "Master", "Bias", {{"bias", {{2.0, -0.1}, {10.0, 0.3}}, false}}, {{"UCL", 0.5}, {"Zero", -0.1}},
               std::make_pair(0.0, 0.05), {}};
  for (const Chart& c : {histogram, points}) {
    const std::string svg = svgChart(c);
    const Area plot = plotArea(svg);
    const auto inside = [](double v, double low, double high) { return v > low + 2 && v < high - 2; };
    const std::vector<double> x1 = attributes(svg, "limit", "x1"), x2 = attributes(svg, "limit", "x2"),
                              y1 = attributes(svg, "limit", "y1");
    ASSERT_EQ(x1.size(), 2u);
    for (std::size_t i = 0; i < x1.size(); ++i) {
      if (x1[i] == x2[i]) {
        EXPECT_TRUE(inside(x1[i], plot.left, plot.right)) << x1[i];  // a vertical line
      } else {
        EXPECT_TRUE(inside(y1[i], plot.top, plot.bottom)) << y1[i];
      }
    }
    for (double x : attributes(svg, "mark point", "cx")) EXPECT_TRUE(inside(x, plot.left, plot.right)) << x;
    for (double y : attributes(svg, "mark point", "cy")) EXPECT_TRUE(inside(y, plot.top, plot.bottom)) << y;
  }
}

// Reference lines and series are told apart without colour: each its own
// dash pattern (series their markers too), each named in the legend, and
// the labels at the lines stand right of the plot area, apart from each
// other, with the line's name and value.
TEST(SvgCharts, LinesAreToldApartByDashesAndLegendAndLabelledClearOfTheData) {
  Chart c{"Run chart", "Reading number", "Reading", {}, {}, std::nullopt, {}};
  for (const char* name : {"Operator A", "Operator B", "Operator C"})
    c.series.push_back({name, {{1, 1.0}, {2, 1.2}, {3, 0.9}}, true});
  c.limits = {{"Reference", 1.0}, {"Ref. + K/200 T", 1.3}, {"Ref. - K/200 T", 0.7},
              {"Mean", 1.01},     {"Mean + L/2 s", 1.25},  {"Mean - L/2 s", 0.75}};
  Chart h = c;
  h.kind = ChartKind::Histogram;
  h.values = {0.9, 1.0, 1.1, 1.2};
  for (const Chart& chart : {c, h}) {
    SCOPED_TRACE(chart.kind == ChartKind::Histogram ? "histogram" : "run chart");
    const std::string svg = svgChart(chart);
    const std::regex line("<(?:line|polyline) class=\"(?:limit|mark)\"[^>]*>");
    std::set<std::string> dashes;
    std::size_t lines = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), line); it != std::sregex_iterator(); ++it) {
      const std::string tag = it->str();
      const auto at = tag.find("stroke-dasharray=\"");
      dashes.insert(at == std::string::npos ? "solid" : tag.substr(at, tag.find('"', at + 18) - at));
      ++lines;
    }
    const std::size_t expected = chart.kind == ChartKind::Histogram ? 6 : 9;
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(dashes.size(), expected);
    std::vector<std::string> legend;
    for (const Label& l : labels(svg, "legend")) legend.push_back(l.text);
    for (const ReferenceLine& l : chart.limits) {
      const bool named = std::any_of(legend.begin(), legend.end(), [&](const std::string& t) { return t.rfind(l.name, 0) == 0; });
      EXPECT_TRUE(named) << l.name;
    }
  }
  const std::string svg = svgChart(c);
  const Area plot = plotArea(svg);
  std::vector<Label> at = labels(svg, "tick limit-label");
  ASSERT_EQ(at.size(), 6u);
  std::sort(at.begin(), at.end(), [](const Label& a, const Label& b) { return a.y < b.y; });
  for (std::size_t i = 0; i < at.size(); ++i) {
    EXPECT_GT(at[i].x, plot.right) << at[i].text;
    if (i > 0) {
      EXPECT_GE(at[i].y - at[i - 1].y, 12.0) << at[i - 1].text << " / " << at[i].text;
    }
  }
  EXPECT_EQ(at.front().text, "Ref. + K/200 T 1.3");
}

// A point beyond a control limit is ringed and named under the title; a
// point without a value is a gap the line does not bridge.
TEST(SvgCharts, PointsBeyondControlLimitsAreMarkedAndNamedAndGapsAreNotBridged) {
  const double gap = std::nan("");
  Chart c{"Range chart by operator", "Part", "Range",
          {{"Operator A", {{1, 0.2}, {2, 0.3}, {3, gap}, {4, 0.25}, {5, 0.1}}, true},
           {"Operator B", {{1, 0.4}, {2, 0.1}, {3, gap}, {4, 1.02}, {5, 0.2}}, true}},
          {{"UCL", 0.88, LineRole::UpperControlLimit}, {"R-bar", 0.34}}, std::nullopt, {"1", "2", "3", "4", "5"}};
  c.fromZero = true;
  const std::string svg = svgChart(c);
  EXPECT_EQ(count(svg, "class=\"mark beyond\""), 1u);
  const std::vector<double> ring = attributes(svg, "mark beyond", "cy");
  ASSERT_EQ(ring.size(), 1u);
  EXPECT_LT(ring[0], attributes(svg, "limit", "y1").at(0));  // above the UCL
  EXPECT_NE(svg.find("Beyond the control limits: Operator B, Part 4: 1.02 above UCL 0.88"), std::string::npos);
  EXPECT_EQ(count(svg, "<polyline"), 4u);  // parts 1-2 and 4-5 of each operator
  EXPECT_EQ(count(svg, "class=\"mark point\""), 8u);
  EXPECT_EQ(svgChart(Chart{"", "", "", {{"A", {{1, 1.0}, {2, 2.0}}, true}}, {{"UCL", 2.5, LineRole::UpperControlLimit}},
                           std::nullopt, {}})
                .find("mark beyond"),
            std::string::npos);
}

// The classes of a histogram are labelled as drawn: 25.0001 and 0.0010143
// wide, not "25 to 25.001".
TEST(SvgCharts, HistogramClassesAreLabelledWithTheirLimitsAsDrawn) {
  Chart h;
  h.kind = ChartKind::Histogram;
  for (int i = 0; i < 50; ++i) h.values.push_back(25.0001 + 0.0071001 * i / 49.0);
  const std::string svg = svgChart(h, 4);
  EXPECT_NE(svg.find("<title>25.0001 to 25.00111: "), std::string::npos) << svg.substr(0, 3000);
  EXPECT_EQ(svg.find(">25 to 25.001"), std::string::npos);
}

// The run chart of a Type 1 study: every reference line of the tolerance
// and of the spread, and no line of T without a tolerance.
TEST(SvgCharts, Type1ChartsDrawTheReferenceLines) {
  methodkit::Type1Results t;
  t.readings = 5;
  t.reference = 6.0f;
  t.mean = 6.01;
  t.standardDeviation = 0.1f;
  t.tolerance = 2.0f;
  t.tolerancePercent = 20.0f;
  t.studyVariation = 6.0f;
  const std::vector<std::string> readings = {"5.9", "6.0", "", "6.1", "6.0", "6.05"};
  const std::vector<Chart> charts = methodkit::type1Charts(readings, t);
  ASSERT_EQ(charts.size(), 2u);
  std::vector<std::pair<std::string, double>> lines;
  for (const ReferenceLine& l : charts[0].limits) lines.emplace_back(l.name, l.value);
  const std::vector<std::pair<std::string, double>> expected = {
      {"Reference", 6.0}, {"Ref. + K/200 T", 6.2}, {"Ref. - K/200 T", 5.8},
      {"Mean", 6.01},     {"Mean + L/2 s", 6.31},  {"Mean - L/2 s", 5.71}};
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].first, expected[i].first);
    EXPECT_NEAR(lines[i].second, expected[i].second, 1e-6);
  }
  EXPECT_EQ(charts[0].series[0].points.size(), 5u);  // the blank reading left out
  EXPECT_EQ(charts[1].kind, ChartKind::Histogram);
  EXPECT_EQ(attributes(svgChart(charts[1]), "limit", "x1").size(), 6u);
  t.tolerance = methodkit::kNotAvailable;
  EXPECT_EQ(methodkit::type1Charts(readings, t)[0].limits.size(), 4u);
}

}  // namespace
}  // namespace reports
