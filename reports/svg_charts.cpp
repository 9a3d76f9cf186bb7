#include "reports/svg_charts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace reports {

namespace {

constexpr double kWidth = 800, kHeight = 380, kLeft = 76, kRight = 170, kTop = 40, kBottom = 58;
constexpr double kPlotWidth = kWidth - kLeft - kRight, kPlotHeight = kHeight - kTop - kBottom;
const char* const kColours[] = {"#1f5fbf", "#c0392b", "#2e8b57", "#8e44ad", "#d35400", "#16a085"};

const char* colour(std::size_t i) { return kColours[i % std::size(kColours)]; }

// Round numbers for an axis: about five steps of 1, 2 or 5 times a power of ten.
double niceStep(double span) {
  if (!(span > 0.0)) return 1.0;
  const double raw = span / 5.0, power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0})
    if (raw <= m * power) return m * power;
  return 10.0 * power;
}

// An axis label with as many decimals as the step between labels needs,
// with its leading zero ("0.5").
std::string tick(double v, double step) {
  const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::round(v / step) * step);
  const std::string text = buffer;
  return text.find_first_not_of("-0.") == std::string::npos ? "0" : text;
}

struct Range {
  double low = 1e300, high = -1e300;
  void take(double v) {
    if (std::isfinite(v)) low = std::min(low, v), high = std::max(high, v);
  }
  bool empty() const { return low > high; }
};

// The plot area of a chart: value ranges and their places on the page.
struct Frame {
  double xMin, xMax, yMin, yMax, yStep;
  double X(double x) const { return kLeft + (x - xMin) / (xMax - xMin) * kPlotWidth; }
  double Y(double y) const { return kTop + (yMax - y) / (yMax - yMin) * kPlotHeight; }
};

Frame frameOf(Range x, Range y, bool yFromZero) {
  if (x.empty()) x = {0, 1};
  if (y.empty()) y = {0, 1};
  if (yFromZero) y.take(0.0);
  if (x.high - x.low < 1e-12) x.low -= 1, x.high += 1;
  if (y.high - y.low < 1e-12) y.low -= 1, y.high += 1;
  const double step = niceStep(y.high - y.low);
  return {x.low, x.high, std::floor(y.low / step + 1e-9) * step, std::ceil(y.high / step - 1e-9) * step, step};
}

// The box, the y grid and labels, the axis titles and the x labels: numeric
// labels, or one label per category at 1, 2, ...
void drawFrame(std::ostringstream& s, const Chart& c, const Frame& f, const std::vector<std::string>& categories) {
  s << "<svg class=\"chart\" viewBox=\"0 0 " << kWidth << ' ' << kHeight << "\" role=\"img\" aria-label=\""
    << htmlEscaped(c.title) << "\"><title>" << htmlEscaped(c.title) << "</title>";
  s << "<text x=\"" << kWidth / 2 << "\" y=\"22\" text-anchor=\"middle\" class=\"ct\">" << htmlEscaped(c.title) << "</text>";
  s << "<rect x=\"" << kLeft << "\" y=\"" << kTop << "\" width=\"" << kPlotWidth << "\" height=\"" << kPlotHeight
    << "\" fill=\"#fff\" stroke=\"#888\"/>";
  for (double y = f.yMin; y <= f.yMax + f.yStep / 2; y += f.yStep) {
    s << "<line x1=\"" << kLeft << "\" x2=\"" << kLeft + kPlotWidth << "\" y1=\"" << f.Y(y) << "\" y2=\"" << f.Y(y)
      << "\" stroke=\"#e4e4e4\"/><text x=\"" << kLeft - 6 << "\" y=\"" << f.Y(y) + 4
      << "\" text-anchor=\"end\" class=\"tick\">" << tick(y, f.yStep) << "</text>";
  }
  const double labelY = kTop + kPlotHeight + 18;
  if (!categories.empty()) {
    for (std::size_t i = 0; i < categories.size(); ++i)
      s << "<text x=\"" << f.X(static_cast<double>(i + 1)) << "\" y=\"" << labelY
        << "\" text-anchor=\"middle\" class=\"tick\">" << htmlEscaped(categories[i]) << "</text>";
  } else {
    const double xs = niceStep(f.xMax - f.xMin);
    for (double x = std::ceil(f.xMin / xs - 1e-9) * xs; x <= f.xMax + xs * 1e-6; x += xs)
      s << "<text x=\"" << f.X(x) << "\" y=\"" << labelY << "\" text-anchor=\"middle\" class=\"tick\">" << tick(x, xs)
        << "</text>";
  }
  s << "<text x=\"" << kLeft + kPlotWidth / 2 << "\" y=\"" << kHeight - 14 << "\" text-anchor=\"middle\" class=\"axis\">"
    << htmlEscaped(c.xLabel) << "</text>";
  s << "<text transform=\"translate(18," << kTop + kPlotHeight / 2
    << ") rotate(-90)\" text-anchor=\"middle\" class=\"axis\">" << htmlEscaped(c.yLabel) << "</text>";
}

void legendEntry(std::ostringstream& s, std::size_t i, const std::string& name, const char* fill) {
  const double y = kTop + 8 + 20 * static_cast<double>(i);
  s << "<rect x=\"" << kLeft + kPlotWidth + 12 << "\" y=\"" << y << "\" width=\"12\" height=\"12\" fill=\"" << fill
    << "\"/><text x=\"" << kLeft + kPlotWidth + 30 << "\" y=\"" << y + 10 << "\" class=\"legend\">" << htmlEscaped(name)
    << "</text>";
}

void horizontalLimits(std::ostringstream& s, const Chart& c, const Frame& f) {
  for (std::size_t i = 0; i < c.limits.size(); ++i) {
    const auto& l = c.limits[i];
    s << "<line class=\"limit\" x1=\"" << kLeft << "\" x2=\"" << kLeft + kPlotWidth << "\" y1=\"" << f.Y(l.value)
      << "\" y2=\"" << f.Y(l.value) << "\" stroke=\"#b00\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"/>";
    s << "<text x=\"" << kLeft + kPlotWidth - 4 << "\" y=\"" << f.Y(l.value) - 4
      << "\" text-anchor=\"end\" class=\"tick limit-label\">" << htmlEscaped(l.name) << ' ' << chartNumber(l.value)
      << "</text>";
  }
}

std::string pointsChart(const Chart& c) {
  Range x, y;
  for (const auto& series : c.series)
    for (const auto& [px, py] : series.points) x.take(px), y.take(py);
  for (const auto& l : c.limits) y.take(l.value);
  if (c.band)
    for (const auto& p : c.band->points) x.take(p[0]), y.take(p[1]), y.take(p[2]);
  if (c.fittedLine && !x.empty())
    for (double px : {x.low, x.high}) y.take(c.fittedLine->first + c.fittedLine->second * px);
  if (!c.xCategories.empty()) x = {0.5, static_cast<double>(c.xCategories.size()) + 0.5};
  const Frame f = frameOf(x, y, c.fromZero);
  std::ostringstream s;
  drawFrame(s, c, f, c.xCategories);
  std::size_t legend = 0;
  if (c.band && !c.band->points.empty()) {
    s << "<polygon class=\"mark band\" fill=\"#9ecae1\" fill-opacity=\"0.45\" stroke=\"none\" points=\"";
    for (const auto& p : c.band->points) s << f.X(p[0]) << ',' << f.Y(p[2]) << ' ';
    for (auto p = c.band->points.rbegin(); p != c.band->points.rend(); ++p) s << f.X((*p)[0]) << ',' << f.Y((*p)[1]) << ' ';
    s << "\"/>";
    legendEntry(s, legend++, c.band->name, "#9ecae1");
  }
  horizontalLimits(s, c, f);
  if (c.fittedLine) {
    const auto [a, b] = *c.fittedLine;
    s << "<line class=\"mark fit\" x1=\"" << f.X(f.xMin) << "\" y1=\"" << f.Y(a + b * f.xMin) << "\" x2=\""
      << f.X(f.xMax) << "\" y2=\"" << f.Y(a + b * f.xMax) << "\" stroke=\"#333\" stroke-width=\"2\"/>";
  }
  for (std::size_t i = 0; i < c.series.size(); ++i) {
    const auto& series = c.series[i];
    if (series.joined && series.points.size() > 1) {
      s << "<polyline class=\"mark\" fill=\"none\" stroke-width=\"1.5\" stroke=\"" << colour(i) << "\" points=\"";
      for (const auto& [px, py] : series.points) s << f.X(px) << ',' << f.Y(py) << ' ';
      s << "\"/>";
    }
    for (const auto& [px, py] : series.points)
      s << "<circle class=\"mark point\" cx=\"" << f.X(px) << "\" cy=\"" << f.Y(py) << "\" r=\"3.5\" fill=\""
        << colour(i) << "\"><title>" << htmlEscaped(series.name) << ": " << chartNumber(py) << "</title></circle>";
    legendEntry(s, legend++, series.name, colour(i));
  }
  s << "</svg>";
  return s.str();
}

std::string barsChart(const Chart& c) {
  Range y;
  for (const auto& g : c.barGroups)
    for (const auto& v : g.values)
      if (v) y.take(*v);
  std::vector<std::string> labels;
  for (const auto& g : c.barGroups) labels.push_back(g.label);
  const Frame f = frameOf({0.5, static_cast<double>(labels.size()) + 0.5}, y, true);
  std::ostringstream s;
  drawFrame(s, c, f, labels);
  const double groupWidth = kPlotWidth / static_cast<double>(std::max<std::size_t>(labels.size(), 1)) * 0.8;
  const double barWidth = groupWidth / static_cast<double>(std::max<std::size_t>(c.barSeries.size(), 1));
  for (std::size_t g = 0; g < c.barGroups.size(); ++g)
    for (std::size_t b = 0; b < c.barGroups[g].values.size(); ++b) {
      const auto& v = c.barGroups[g].values[b];
      if (!v) continue;
      const double left = f.X(static_cast<double>(g + 1)) - groupWidth / 2 + barWidth * static_cast<double>(b);
      const double top = std::min(f.Y(*v), f.Y(0.0)), height = std::abs(f.Y(*v) - f.Y(0.0));
      s << "<rect class=\"mark bar\" x=\"" << left << "\" y=\"" << top << "\" width=\"" << barWidth * 0.92
        << "\" height=\"" << std::max(height, 0.5) << "\" fill=\"" << colour(b) << "\"><title>" << htmlEscaped(c.barGroups[g].label)
        << ", " << htmlEscaped(b < c.barSeries.size() ? c.barSeries[b] : "") << ": " << chartNumber(*v) << "</title></rect>";
    }
  for (std::size_t b = 0; b < c.barSeries.size(); ++b) legendEntry(s, b, c.barSeries[b], colour(b));
  horizontalLimits(s, c, f);
  s << "</svg>";
  return s.str();
}

std::string boxesChart(const Chart& c) {
  Range y;
  std::vector<std::string> labels;
  for (const auto& b : c.boxes) y.take(b.minimum), y.take(b.maximum), labels.push_back(b.label);
  const Frame f = frameOf({0.5, static_cast<double>(labels.size()) + 0.5}, y, false);
  std::ostringstream s;
  drawFrame(s, c, f, labels);
  const double half = std::min(40.0, kPlotWidth / static_cast<double>(std::max<std::size_t>(labels.size(), 1)) * 0.25);
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    const BoxSummary& b = c.boxes[i];
    const double x = f.X(static_cast<double>(i + 1));
    s << "<g class=\"mark box\"><title>" << htmlEscaped(b.label) << ": minimum " << chartNumber(b.minimum) << ", quartiles "
      << chartNumber(b.lowerQuartile) << " and " << chartNumber(b.upperQuartile) << ", median " << chartNumber(b.median)
      << ", maximum " << chartNumber(b.maximum) << "</title>";
    s << "<line x1=\"" << x << "\" x2=\"" << x << "\" y1=\"" << f.Y(b.maximum) << "\" y2=\"" << f.Y(b.minimum)
      << "\" stroke=\"#333\"/>";
    for (double w : {b.minimum, b.maximum})
      s << "<line x1=\"" << x - half / 2 << "\" x2=\"" << x + half / 2 << "\" y1=\"" << f.Y(w) << "\" y2=\"" << f.Y(w)
        << "\" stroke=\"#333\"/>";
    s << "<rect x=\"" << x - half << "\" y=\"" << f.Y(b.upperQuartile) << "\" width=\"" << 2 * half << "\" height=\""
      << std::max(f.Y(b.lowerQuartile) - f.Y(b.upperQuartile), 1.0) << "\" fill=\"" << colour(i)
      << "\" fill-opacity=\"0.35\" stroke=\"" << colour(i) << "\"/>";
    s << "<line x1=\"" << x - half << "\" x2=\"" << x + half << "\" y1=\"" << f.Y(b.median) << "\" y2=\""
      << f.Y(b.median) << "\" stroke=\"#111\" stroke-width=\"2.5\"/></g>";
  }
  s << "</svg>";
  return s.str();
}

std::string histogramChart(const Chart& c) {
  Range x;
  for (double v : c.values) x.take(v);
  for (const auto& l : c.limits) x.take(l.value);
  const int classes = std::clamp(static_cast<int>(std::ceil(std::log2(std::max<std::size_t>(c.values.size(), 1)))) + 1, 1, 20);
  const std::vector<int> counts = histogramCounts(c.values, classes);
  Range y;
  for (int n : counts) y.take(n);
  Frame f = frameOf(x, y, true);
  if (f.yStep < 1.0) f = {f.xMin, f.xMax, 0.0, std::max(1.0, f.yMax), 1.0};
  std::ostringstream s;
  drawFrame(s, c, f, {});
  Range values;
  for (double v : c.values) values.take(v);
  const double width = values.empty() || values.high <= values.low ? 0.0 : (values.high - values.low) / classes;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] == 0) continue;
    const double from = width > 0 ? values.low + width * static_cast<double>(i) : values.low - 0.5;
    const double to = width > 0 ? from + width : values.low + 0.5;
    s << "<rect class=\"mark bar\" x=\"" << f.X(from) << "\" y=\"" << f.Y(counts[i]) << "\" width=\""
      << std::max(f.X(to) - f.X(from) - 1, 1.0) << "\" height=\"" << f.Y(0) - f.Y(counts[i]) << "\" fill=\"" << colour(0)
      << "\"><title>" << chartNumber(from) << " to " << chartNumber(to) << ": " << counts[i] << "</title></rect>";
  }
  // Vertical lines, told apart by colour in the legend.
  for (std::size_t i = 0; i < c.limits.size(); ++i) {
    const auto& l = c.limits[i];
    s << "<line class=\"limit\" x1=\"" << f.X(l.value) << "\" x2=\"" << f.X(l.value) << "\" y1=\"" << kTop << "\" y2=\""
      << kTop + kPlotHeight << "\" stroke=\"" << colour(i + 1) << "\" stroke-width=\"2\" stroke-dasharray=\"6 4\"/>";
    legendEntry(s, i, l.name + " " + chartNumber(l.value), colour(i + 1));
  }
  s << "</svg>";
  return s.str();
}

}  // namespace

std::string htmlEscaped(const std::string& s) {
  std::string out;
  for (char c : s) switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  return out;
}

std::string chartNumber(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.5g", v);
  return std::string(buffer) == "-0" ? "0" : buffer;
}

std::vector<int> histogramCounts(const std::vector<double>& values, int classes) {
  std::vector<int> counts(static_cast<std::size_t>(std::max(classes, 1)), 0);
  if (values.empty()) return counts;
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  for (double v : values) {
    std::size_t k = 0;
    if (*high > *low)
      // A value on a class boundary goes to the class above, also where the
      // decimal readings land a hair below it in binary.
      k = std::min(counts.size() - 1, static_cast<std::size_t>(std::floor(
                                          (v - *low) / (*high - *low) * static_cast<double>(counts.size()) + 1e-9)));
    ++counts[k];
  }
  return counts;
}

std::string svgChart(const Chart& c) {
  switch (c.kind) {
    case ChartKind::Bars: return barsChart(c);
    case ChartKind::Boxes: return boxesChart(c);
    case ChartKind::Histogram: return histogramChart(c);
    case ChartKind::Points: break;
  }
  return pointsChart(c);
}

}  // namespace reports
