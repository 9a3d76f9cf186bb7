#include "reports/svg_charts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace reports {

namespace {

// A chart is 800 units wide: the value labels left of the plot area, the
// labels of the reference lines right of it, a note of the points beyond
// the control limits under the title, and the legend in rows under the axis
// title. Its height follows the note and the rows of the legend.
constexpr double kWidth = 800, kLeft = 76, kRight = 170, kTitleTop = 40, kPlotHeight = 282;
constexpr double kPlotWidth = kWidth - kLeft - kRight;
constexpr double kLegendRow = 18;
// The width of a character of the 12-unit labels, taken generously so that
// labels laid side by side never touch.
constexpr double kCharWidth = 7.0;
// The share of a value axis left free beyond the data, so that no datum and
// no reference line falls on the frame.
constexpr double kPadding = 0.05;

const char* const kColours[] = {"#1f5fbf", "#c0392b", "#2e8b57", "#8e44ad", "#d35400", "#16a085"};
// A series is told apart by its marker and its dashes as well as its
// colour, so a grey printout and a colour-blind reader tell them apart.
const char* const kSeriesDashes[] = {"", "7 3", "2 2", "9 3 2 3", "4 2 1 2", "12 3"};
enum class Marker { Circle, Square, Triangle, Diamond, Plus, Down };
const Marker kMarkers[] = {Marker::Circle, Marker::Square, Marker::Triangle, Marker::Diamond, Marker::Plus, Marker::Down};
// Reference lines likewise: each its colour and dash pattern, named in the
// legend.
struct LineStyle {
  const char* colour;
  const char* dashes;
};
const LineStyle kLineStyles[] = {{"#b00020", "9 4"},  {"#5d3a9b", "2 3"}, {"#00796b", "10 3 2 3"},
                                 {"#9a5b00", "5 2"},  {"#37474f", "1 3"}, {"#ad1457", "14 3 3 3"}};

template <class T, std::size_t N>
const T& cycled(const T (&list)[N], std::size_t i) {
  return list[i % N];
}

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

// The range widened by kPadding of its span on each side; a range of one
// value by one on each side.
Range padded(Range r) {
  if (r.empty()) return {0, 1};
  if (r.high - r.low < 1e-12) return {r.low - 1, r.high + 1};
  const double pad = (r.high - r.low) * kPadding;
  return {r.low - pad, r.high + pad};
}

// The plot area of a chart: value ranges and their places on the page.
struct Frame {
  double xMin, xMax, yMin, yMax, yStep;
  double top = kTitleTop;
  double X(double x) const { return kLeft + (x - xMin) / (xMax - xMin) * kPlotWidth; }
  double Y(double y) const { return top + (yMax - y) / (yMax - yMin) * kPlotHeight; }
  double bottom() const { return top + kPlotHeight; }
};

// x as given (a category axis is padded by its half categories already, a
// numeric one is padded here); y padded, then out to round numbers. A value
// axis from zero stays at zero below where no value is negative.
Frame frameOf(Range x, bool padX, Range y, bool yFromZero) {
  if (x.empty()) x = {0, 1};
  if (padX) x = padded(x);
  if (x.high - x.low < 1e-12) x.low -= 1, x.high += 1;
  if (yFromZero) y.take(0.0);
  const bool fromZero = yFromZero && !y.empty() && y.low >= 0.0;
  y = padded(y);
  if (fromZero) y.low = 0.0;
  const double step = niceStep(y.high - y.low);
  return {x.low, x.high, std::floor(y.low / step + 1e-9) * step, std::ceil(y.high / step - 1e-9) * step, step};
}

// Every n-th category label, n the fewest of 1, 2, 5, 10, 20, ... that
// leaves each label the room of its text: at most as many labels as fit,
// the numbers of a numbered axis at multiples of n.
std::size_t labelEvery(const std::vector<std::string>& categories) {
  std::size_t longest = 1;
  for (const std::string& c : categories) longest = std::max(longest, c.size());
  const double slot = kPlotWidth / static_cast<double>(std::max<std::size_t>(categories.size(), 1));
  const double needed = static_cast<double>(longest) * kCharWidth + 6.0;
  for (std::size_t n = 1;; n *= 10)
    for (std::size_t m : {n, 2 * n, 5 * n})
      if (static_cast<double>(m) * slot >= needed || m >= categories.size()) return m;
}

bool numbered(const std::vector<std::string>& categories) {
  for (std::size_t i = 0; i < categories.size(); ++i)
    if (categories[i] != std::to_string(i + 1)) return false;
  return true;
}

struct Drawing {
  const Chart& chart;
  int decimals;  // of the readings: the least a figure of the chart shows
  std::ostringstream body;
  std::vector<std::string> beyond;  // the points beyond a control limit, named
  struct Key {
    std::string name;
    std::string sample;  // the SVG of the sample, drawn at (0, 0) to (28, 0)
  };
  std::vector<Key> legend;

  std::string number(double v) const { return chartNumber(v, decimals); }
};

void frameBox(Drawing& d, const Frame& f, const std::vector<std::string>& categories) {
  std::ostringstream& s = d.body;
  s << "<rect class=\"frame\" x=\"" << kLeft << "\" y=\"" << f.top << "\" width=\"" << kPlotWidth << "\" height=\""
    << kPlotHeight << "\" fill=\"#fff\" stroke=\"#888\"/>";
  for (double y = f.yMin; y <= f.yMax + f.yStep / 2; y += f.yStep) {
    s << "<line x1=\"" << kLeft << "\" x2=\"" << kLeft + kPlotWidth << "\" y1=\"" << f.Y(y) << "\" y2=\"" << f.Y(y)
      << "\" stroke=\"#e4e4e4\"/><text x=\"" << kLeft - 6 << "\" y=\"" << f.Y(y) + 4
      << "\" text-anchor=\"end\" class=\"tick\">" << tick(y, f.yStep) << "</text>";
  }
  const double labelY = f.bottom() + 18;
  if (!categories.empty()) {
    const std::size_t every = labelEvery(categories);
    const bool byNumber = numbered(categories);
    for (std::size_t i = 0; i < categories.size(); ++i) {
      if (every > 1 && (byNumber ? (i + 1) % every != 0 : i % every != 0)) continue;
      s << "<text x=\"" << f.X(static_cast<double>(i + 1)) << "\" y=\"" << labelY
        << "\" text-anchor=\"middle\" class=\"tick\">" << htmlEscaped(categories[i]) << "</text>";
    }
  } else {
    const double xs = niceStep(f.xMax - f.xMin);
    for (double x = std::ceil(f.xMin / xs - 1e-9) * xs; x <= f.xMax + xs * 1e-6; x += xs)
      s << "<text x=\"" << f.X(x) << "\" y=\"" << labelY << "\" text-anchor=\"middle\" class=\"tick\">" << tick(x, xs)
        << "</text>";
  }
  s << "<text x=\"" << kLeft + kPlotWidth / 2 << "\" y=\"" << f.bottom() + 40
    << "\" text-anchor=\"middle\" class=\"axis\">" << htmlEscaped(d.chart.xLabel) << "</text>";
  s << "<text transform=\"translate(18," << f.top + kPlotHeight / 2
    << ") rotate(-90)\" text-anchor=\"middle\" class=\"axis\">" << htmlEscaped(d.chart.yLabel) << "</text>";
}

std::string dashAttribute(const char* dashes) {
  return *dashes ? std::string(" stroke-dasharray=\"") + dashes + "\"" : std::string();
}

std::string lineSample(const char* colour, const char* dashes, double width) {
  std::ostringstream s;
  s << "<line class=\"key\" x1=\"0\" y1=\"0\" x2=\"28\" y2=\"0\" stroke=\"" << colour << "\" stroke-width=\"" << width
    << "\"" << dashAttribute(dashes) << "/>";
  return s.str();
}

// A marker at (x, y) with its tooltip; class "mark point" in a plot,
// "key" in the legend.
std::string marker(Marker m, double x, double y, const char* colour, const char* cls, const std::string& title) {
  std::ostringstream s;
  const std::string close = title.empty() ? "/>" : "><title>" + htmlEscaped(title) + "</title>";
  switch (m) {
    case Marker::Circle:
      s << "<circle class=\"" << cls << "\" cx=\"" << x << "\" cy=\"" << y << "\" r=\"3.5\" fill=\"" << colour << "\""
        << close << (title.empty() ? "" : "</circle>");
      break;
    case Marker::Square:
      s << "<rect class=\"" << cls << "\" x=\"" << x - 3.2 << "\" y=\"" << y - 3.2
        << "\" width=\"6.4\" height=\"6.4\" fill=\"" << colour << "\"" << close << (title.empty() ? "" : "</rect>");
      break;
    default: {
      std::ostringstream points;
      if (m == Marker::Triangle) points << x << ',' << y - 4.5 << ' ' << x + 4 << ',' << y + 3 << ' ' << x - 4 << ',' << y + 3;
      if (m == Marker::Down) points << x << ',' << y + 4.5 << ' ' << x + 4 << ',' << y - 3 << ' ' << x - 4 << ',' << y - 3;
      if (m == Marker::Diamond) points << x << ',' << y - 4.5 << ' ' << x + 4.5 << ',' << y << ' ' << x << ',' << y + 4.5 << ' ' << x - 4.5 << ',' << y;
      if (m == Marker::Plus)
        points << x - 1.4 << ',' << y - 4.5 << ' ' << x + 1.4 << ',' << y - 4.5 << ' ' << x + 1.4 << ',' << y - 1.4 << ' '
               << x + 4.5 << ',' << y - 1.4 << ' ' << x + 4.5 << ',' << y + 1.4 << ' ' << x + 1.4 << ',' << y + 1.4 << ' '
               << x + 1.4 << ',' << y + 4.5 << ' ' << x - 1.4 << ',' << y + 4.5 << ' ' << x - 1.4 << ',' << y + 1.4 << ' '
               << x - 4.5 << ',' << y + 1.4 << ' ' << x - 4.5 << ',' << y - 1.4 << ' ' << x - 1.4 << ',' << y - 1.4;
      s << "<polygon class=\"" << cls << "\" points=\"" << points.str() << "\" fill=\"" << colour << "\"" << close
        << (title.empty() ? "" : "</polygon>");
    }
  }
  return s.str();
}

// The x of a point as the reader names it: "Part 4", "Reading number 12"
// on a numbered or numeric axis, the category ("A4") on another.
std::string whereAt(const Drawing& d, double x) {
  const auto& categories = d.chart.xCategories;
  const double i = std::round(x);
  const bool category = !categories.empty() && i >= 1 && i <= static_cast<double>(categories.size());
  const std::string at = category ? categories[static_cast<std::size_t>(i) - 1] : d.number(x);
  if (category && !numbered(categories)) return at;
  return d.chart.xLabel.empty() ? at : d.chart.xLabel + " " + at;
}

// The horizontal reference lines, each in its style, labelled right of the
// plot area at its height (moved apart where two would touch), and named in
// the legend.
void horizontalLines(Drawing& d, const Frame& f) {
  const auto& limits = d.chart.limits;
  std::vector<std::pair<double, std::size_t>> labels;  // y, line
  for (std::size_t i = 0; i < limits.size(); ++i) {
    const ReferenceLine& l = limits[i];
    const LineStyle& style = cycled(kLineStyles, i);
    d.body << "<line class=\"limit\" x1=\"" << kLeft << "\" x2=\"" << kLeft + kPlotWidth << "\" y1=\"" << f.Y(l.value)
           << "\" y2=\"" << f.Y(l.value) << "\" stroke=\"" << style.colour << "\" stroke-width=\"1.5\""
           << dashAttribute(style.dashes) << "><title>" << htmlEscaped(l.name) << ' ' << d.number(l.value)
           << "</title></line>";
    labels.emplace_back(f.Y(l.value) + 4, i);
    d.legend.push_back({l.name, lineSample(style.colour, style.dashes, 1.5)});
  }
  std::sort(labels.begin(), labels.end());
  constexpr double kApart = 15;
  for (std::size_t k = 1; k < labels.size(); ++k)
    labels[k].first = std::max(labels[k].first, labels[k - 1].first + kApart);
  // Pushed below the frame: moved up again as a block.
  if (!labels.empty() && labels.back().first > f.bottom())
    for (std::size_t k = labels.size(); k-- > 0;)
      labels[k].first = std::min(labels[k].first,
                                 (k + 1 == labels.size() ? f.bottom() : labels[k + 1].first - kApart));
  // A label wider than the margin is narrowed to it rather than cut off.
  constexpr double kRoom = kRight - 10;
  for (const auto& [y, i] : labels) {
    const std::string text = limits[i].name + " " + d.number(limits[i].value);
    const bool narrowed = static_cast<double>(text.size()) * kCharWidth > kRoom + 20;
    d.body << "<text x=\"" << kLeft + kPlotWidth + 6 << "\" y=\"" << y << "\" class=\"tick limit-label\" fill=\""
           << cycled(kLineStyles, i).colour << "\""
           << (narrowed ? " textLength=\"" + std::to_string(static_cast<int>(kRoom)) + "\" lengthAdjust=\"spacingAndGlyphs\""
                        : std::string())
           << ">" << htmlEscaped(text) << "</text>";
  }
}

// The control limit a value lies beyond, if any.
const ReferenceLine* beyondLimit(const Chart& c, double y) {
  for (const ReferenceLine& l : c.limits)
    if ((l.role == LineRole::UpperControlLimit && y > l.value) || (l.role == LineRole::LowerControlLimit && y < l.value))
      return &l;
  return nullptr;
}

void series(Drawing& d, const Frame& f) {
  const Chart& c = d.chart;
  for (std::size_t i = 0; i < c.series.size(); ++i) {
    const ChartSeries& line = c.series[i];
    const char* colour = cycled(kColours, i);
    const char* dashes = cycled(kSeriesDashes, i);
    const Marker m = cycled(kMarkers, i);
    if (line.joined) {
      // One polyline per run of points without a gap.
      std::vector<std::vector<std::pair<double, double>>> runs(1);
      for (const auto& p : line.points) {
        if (std::isnan(p.second)) {
          if (!runs.back().empty()) runs.emplace_back();
        } else {
          runs.back().push_back(p);
        }
      }
      for (const auto& run : runs) {
        if (run.size() < 2) continue;
        d.body << "<polyline class=\"mark\" fill=\"none\" stroke-width=\"1.5\" stroke=\"" << colour << "\""
               << dashAttribute(dashes) << " points=\"";
        for (const auto& [px, py] : run) d.body << f.X(px) << ',' << f.Y(py) << ' ';
        d.body << "\"/>";
      }
    }
    for (const auto& [px, py] : line.points) {
      if (std::isnan(py)) continue;
      d.body << marker(m, f.X(px), f.Y(py), colour, "mark point", line.name + ": " + d.number(py));
      if (const ReferenceLine* l = beyondLimit(c, py)) {
        const std::string named = line.name + ", " + whereAt(d, px) + ": " + d.number(py) +
                                  (l->role == LineRole::UpperControlLimit ? " above " : " below ") + l->name + " " +
                                  d.number(l->value);
        d.body << "<circle class=\"mark beyond\" cx=\"" << f.X(px) << "\" cy=\"" << f.Y(py)
               << "\" r=\"7.5\" fill=\"none\" stroke=\"#d00000\" stroke-width=\"2\"><title>" << htmlEscaped(named)
               << "</title></circle>";
        d.beyond.push_back(named);
      }
    }
    std::string sample = (line.joined ? lineSample(colour, dashes, 1.5) : std::string()) +
                         marker(m, 14, 0, colour, "key", "");
    d.legend.push_back({line.name, std::move(sample)});
  }
}

// The note of the points beyond the control limits, under the title, as
// many as fit the width.
std::string beyondNote(const std::vector<std::string>& beyond) {
  if (beyond.empty()) return {};
  std::string note = "Beyond the control limits: ";
  const std::size_t room = static_cast<std::size_t>(kWidth / kCharWidth) - 16;
  for (std::size_t i = 0; i < beyond.size(); ++i) {
    const std::string more = " and " + std::to_string(beyond.size() - i) + " more";
    if (i > 0 && note.size() + 2 + beyond[i].size() + (i + 1 < beyond.size() ? more.size() : 0) > room) {
      note += more;
      break;
    }
    note += (i > 0 ? "; " : "") + beyond[i];
  }
  return note;
}

// The whole picture: title, the note of points beyond the limits, the plot
// and the legend rows under it.
std::string picture(Drawing& d, const Frame& f) {
  // The legend in rows: each entry its sample and its name.
  std::ostringstream legend;
  double x = kLeft, y = f.bottom() + 62;
  for (const Drawing::Key& k : d.legend) {
    const double width = 36 + static_cast<double>(k.name.size()) * kCharWidth + 18;
    if (x > kLeft && x + width > kWidth - 8) x = kLeft, y += kLegendRow;
    legend << "<g transform=\"translate(" << x << ',' << y - 4 << ")\">" << k.sample << "<text x=\"36\" y=\"4\" class=\"legend\">"
           << htmlEscaped(k.name) << "</text></g>";
    x += width;
  }
  const double height = (d.legend.empty() ? f.bottom() + 52 : y + 10);
  std::ostringstream s;
  const std::string& title = d.chart.title;
  s << "<svg class=\"chart\" viewBox=\"0 0 " << kWidth << ' ' << height << "\" role=\"img\" aria-label=\""
    << htmlEscaped(title) << "\"><title>" << htmlEscaped(title) << "</title>";
  s << "<text x=\"" << kWidth / 2 << "\" y=\"22\" text-anchor=\"middle\" class=\"ct\">" << htmlEscaped(title) << "</text>";
  if (const std::string note = beyondNote(d.beyond); !note.empty())
    s << "<text x=\"" << kWidth / 2 << "\" y=\"40\" text-anchor=\"middle\" class=\"tick beyond-note\" fill=\"#b00000\">"
      << htmlEscaped(note) << "</text>";
  s << d.body.str() << legend.str() << "</svg>";
  return s.str();
}

// The top of the plot area: lower where a note stands under the title.
double plotTop(const Chart& c) {
  for (const ChartSeries& line : c.series)
    for (const auto& p : line.points)
      if (!std::isnan(p.second) && beyondLimit(c, p.second)) return kTitleTop + 14;
  return kTitleTop;
}

std::string pointsChart(const Chart& c, int decimals) {
  Range x, y;
  for (const auto& line : c.series)
    for (const auto& [px, py] : line.points) x.take(px), y.take(py);
  for (const auto& l : c.limits) y.take(l.value);
  if (c.band)
    for (const auto& p : c.band->points) x.take(p[0]), y.take(p[1]), y.take(p[2]);
  if (c.fittedLine && !x.empty())
    for (double px : {x.low, x.high}) y.take(c.fittedLine->first + c.fittedLine->second * px);
  const bool categories = !c.xCategories.empty();
  if (categories) x = {0.5, static_cast<double>(c.xCategories.size()) + 0.5};
  Frame f = frameOf(x, !categories, y, c.fromZero);
  f.top = plotTop(c);
  Drawing d{c, decimals, {}, {}, {}};
  frameBox(d, f, c.xCategories);
  if (c.band && !c.band->points.empty()) {
    d.body << "<polygon class=\"mark band\" fill=\"#9ecae1\" fill-opacity=\"0.45\" stroke=\"none\" points=\"";
    for (const auto& p : c.band->points) d.body << f.X(p[0]) << ',' << f.Y(p[2]) << ' ';
    for (auto p = c.band->points.rbegin(); p != c.band->points.rend(); ++p)
      d.body << f.X((*p)[0]) << ',' << f.Y((*p)[1]) << ' ';
    d.body << "\"/>";
    d.legend.push_back({c.band->name, "<rect class=\"key\" x=\"0\" y=\"-6\" width=\"28\" height=\"12\" fill=\"#9ecae1\"/>"});
  }
  horizontalLines(d, f);
  if (c.fittedLine && !x.empty()) {
    // Over the x range of the data, not the padding.
    const auto [a, b] = *c.fittedLine;
    d.body << "<line class=\"mark fit\" x1=\"" << f.X(x.low) << "\" y1=\"" << f.Y(a + b * x.low) << "\" x2=\""
           << f.X(x.high) << "\" y2=\"" << f.Y(a + b * x.high) << "\" stroke=\"#333\" stroke-width=\"2\"/>";
    d.legend.push_back({"Fitted line", lineSample("#333", "", 2)});
  }
  series(d, f);
  return picture(d, f);
}

std::string barsChart(const Chart& c, int decimals) {
  Range y;
  for (const auto& g : c.barGroups)
    for (const auto& v : g.values)
      if (v) y.take(*v);
  for (const auto& l : c.limits) y.take(l.value);
  std::vector<std::string> labels;
  for (const auto& g : c.barGroups) labels.push_back(g.label);
  const Frame f = frameOf({0.5, static_cast<double>(labels.size()) + 0.5}, false, y, true);
  Drawing d{c, decimals, {}, {}, {}};
  frameBox(d, f, labels);
  const double groupWidth = kPlotWidth / static_cast<double>(std::max<std::size_t>(labels.size(), 1)) * 0.8;
  const double barWidth = groupWidth / static_cast<double>(std::max<std::size_t>(c.barSeries.size(), 1));
  for (std::size_t g = 0; g < c.barGroups.size(); ++g)
    for (std::size_t b = 0; b < c.barGroups[g].values.size(); ++b) {
      const auto& v = c.barGroups[g].values[b];
      if (!v) continue;
      const double left = f.X(static_cast<double>(g + 1)) - groupWidth / 2 + barWidth * static_cast<double>(b);
      const double top = std::min(f.Y(*v), f.Y(0.0)), height = std::abs(f.Y(*v) - f.Y(0.0));
      d.body << "<rect class=\"mark bar\" x=\"" << left << "\" y=\"" << top << "\" width=\"" << barWidth * 0.92
             << "\" height=\"" << std::max(height, 0.5) << "\" fill=\"" << cycled(kColours, b) << "\"><title>"
             << htmlEscaped(c.barGroups[g].label) << ", " << htmlEscaped(b < c.barSeries.size() ? c.barSeries[b] : "")
             << ": " << d.number(*v) << "</title></rect>";
    }
  for (std::size_t b = 0; b < c.barSeries.size(); ++b)
    d.legend.push_back({c.barSeries[b], std::string("<rect class=\"key\" x=\"8\" y=\"-6\" width=\"12\" height=\"12\" fill=\"") +
                                            cycled(kColours, b) + "\"/>"});
  horizontalLines(d, f);
  return picture(d, f);
}

std::string boxesChart(const Chart& c, int decimals) {
  Range y;
  std::vector<std::string> labels;
  for (const auto& b : c.boxes) y.take(b.minimum), y.take(b.maximum), labels.push_back(b.label);
  const Frame f = frameOf({0.5, static_cast<double>(labels.size()) + 0.5}, false, y, false);
  Drawing d{c, decimals, {}, {}, {}};
  frameBox(d, f, labels);
  const double half = std::min(40.0, kPlotWidth / static_cast<double>(std::max<std::size_t>(labels.size(), 1)) * 0.25);
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    const BoxSummary& b = c.boxes[i];
    const double x = f.X(static_cast<double>(i + 1));
    d.body << "<g class=\"mark box\"><title>" << htmlEscaped(b.label) << ": minimum " << d.number(b.minimum)
           << ", quartiles " << d.number(b.lowerQuartile) << " and " << d.number(b.upperQuartile) << ", median "
           << d.number(b.median) << ", maximum " << d.number(b.maximum) << "</title>";
    d.body << "<line x1=\"" << x << "\" x2=\"" << x << "\" y1=\"" << f.Y(b.maximum) << "\" y2=\"" << f.Y(b.minimum)
           << "\" stroke=\"#333\"/>";
    for (double w : {b.minimum, b.maximum})
      d.body << "<line x1=\"" << x - half / 2 << "\" x2=\"" << x + half / 2 << "\" y1=\"" << f.Y(w) << "\" y2=\""
             << f.Y(w) << "\" stroke=\"#333\"/>";
    d.body << "<rect x=\"" << x - half << "\" y=\"" << f.Y(b.upperQuartile) << "\" width=\"" << 2 * half
           << "\" height=\"" << std::max(f.Y(b.lowerQuartile) - f.Y(b.upperQuartile), 1.0) << "\" fill=\""
           << cycled(kColours, i) << "\" fill-opacity=\"0.35\" stroke=\"" << cycled(kColours, i) << "\"/>";
    d.body << "<line x1=\"" << x - half << "\" x2=\"" << x + half << "\" y1=\"" << f.Y(b.median) << "\" y2=\""
           << f.Y(b.median) << "\" stroke=\"#111\" stroke-width=\"2.5\"/></g>";
  }
  return picture(d, f);
}

std::string histogramChart(const Chart& c, int decimals) {
  Range x;
  for (double v : c.values) x.take(v);
  for (const auto& l : c.limits) x.take(l.value);
  const int classes =
      std::clamp(static_cast<int>(std::ceil(std::log2(std::max<std::size_t>(c.values.size(), 1)))) + 1, 1, 20);
  const std::vector<int> counts = histogramCounts(c.values, classes);
  Range y;
  for (int n : counts) y.take(n);
  Frame f = frameOf(x, true, y, true);
  if (f.yStep < 1.0) f = {f.xMin, f.xMax, 0.0, std::max(1.0, f.yMax), 1.0};
  Drawing d{c, decimals, {}, {}, {}};
  frameBox(d, f, {});
  Range values;
  for (double v : c.values) values.take(v);
  const double width = values.empty() || values.high <= values.low ? 0.0 : (values.high - values.low) / classes;
  // A class is labelled as drawn: its limits with the places that tell them
  // from the next class's.
  const int places = width > 0 ? std::max(decimals, 2 - static_cast<int>(std::floor(std::log10(width)))) : decimals;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] == 0) continue;
    const double from = width > 0 ? values.low + width * static_cast<double>(i) : values.low - 0.5;
    const double to = width > 0 ? from + width : values.low + 0.5;
    d.body << "<rect class=\"mark bar\" x=\"" << f.X(from) << "\" y=\"" << f.Y(counts[i]) << "\" width=\""
           << std::max(f.X(to) - f.X(from) - 1, 1.0) << "\" height=\"" << f.Y(0) - f.Y(counts[i]) << "\" fill=\""
           << cycled(kColours, 0) << "\"><title>" << readableNumber(from, places) << " to " << readableNumber(to, places)
           << ": " << counts[i] << "</title></rect>";
  }
  // Vertical lines, each in its style, named with its value in the legend.
  for (std::size_t i = 0; i < c.limits.size(); ++i) {
    const auto& l = c.limits[i];
    const LineStyle& style = cycled(kLineStyles, i);
    d.body << "<line class=\"limit\" x1=\"" << f.X(l.value) << "\" x2=\"" << f.X(l.value) << "\" y1=\"" << f.top
           << "\" y2=\"" << f.bottom() << "\" stroke=\"" << style.colour << "\" stroke-width=\"2\""
           << dashAttribute(style.dashes) << "><title>" << htmlEscaped(l.name) << ' ' << d.number(l.value)
           << "</title></line>";
    d.legend.push_back({l.name + " " + d.number(l.value), lineSample(style.colour, style.dashes, 2)});
  }
  return picture(d, f);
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

std::string readableNumber(double v, int decimals, int kept) {
  if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : v > 0 ? "INF" : "-INF";
  const double size = std::fabs(v);
  char buffer[64];
  if (size != 0.0 && (size < 1e-7 || size >= 1e7)) {
    std::snprintf(buffer, sizeof buffer, "%.4e", v);
    return buffer;
  }
  int places = std::max(decimals, 0);
  if (size != 0.0) places = std::max(places, 4 - static_cast<int>(std::floor(std::log10(size))));
  std::snprintf(buffer, sizeof buffer, "%.*f", std::min(places, 15), v);
  std::string t = buffer;
  if (const auto point = t.find('.'); point != std::string::npos) {
    const std::size_t keep = point + 1 + static_cast<std::size_t>(std::max(kept, 0));
    while (t.size() > keep && t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
  }
  if (t[0] == '-' && t.find_first_not_of("-0.") == std::string::npos) t.erase(0, 1);
  return t;
}

std::string chartNumber(double v, int decimals) { return readableNumber(v, decimals, decimals); }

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

std::string svgChart(const Chart& c, int decimals) {
  switch (c.kind) {
    case ChartKind::Bars: return barsChart(c, decimals);
    case ChartKind::Boxes: return boxesChart(c, decimals);
    case ChartKind::Histogram: return histogramChart(c, decimals);
    case ChartKind::Points: break;
  }
  return pointsChart(c, decimals);
}

}  // namespace reports
