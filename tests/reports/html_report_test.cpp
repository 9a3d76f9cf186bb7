// The HTML report rendered by a real headless browser: the page is not
// blank, and its DOM holds the charts and the figures.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "headless_browser.h"
#include "manual_long_study.h"
#include "planted_study.h"
#include "reports/report_command.h"
#include "reports/report_writers.h"
#include "reports/svg_charts.h"
#include "temp_directory.h"
#include "type1_master_study.h"

namespace reports {
namespace {

namespace fs = std::filesystem;

using reportstest::browser;
using reportstest::runBrowser;

std::string fileText(const fs::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

struct MethodPage {
  const char* program;
  void (*plant)(const fs::path& dir);
  std::vector<const char*> charts;  // their titles
  std::vector<const char*> texts;   // figures and sections the DOM must hold
  int shotHeight;                   // of the screenshot: the whole report
};

const MethodPage kPages[] = {
    {"AVR",
     [](const fs::path& dir) {
       reportstest::plantLongStudy(
           dir, testsupport::kManualLongStudy, {"-3.0", "3.0", ""});
     },
     {"Components of variation (the ANOVA's percentages)", "Measurements by part", "Measurements by operator",
      "Range chart by operator (UCL = D4 x R-bar)", "Operator by part interaction (average of the trials)",
      "X-bar chart (average of the trials, by operator and part; limits A2 x R-bar about X-double-bar)"},
     {"Repeatability &amp; Reproducibility (R&amp;R)", "Two-way ANOVA with interaction", "class=\"limit\"",
      "X-double-bar", "LCL", "% Tolerance"}, 5200},
    {"RNG",
     [](const fs::path& dir) {
       reportstest::plantShortStudy(dir, reportstest::kRangeMethodExample, {{workbench::StudyText::Process, "0.4662"}});
     },
     {"Part ranges"},
     {"GR&amp;R (5.15 standard deviations)", "% GRR of Process Variation", "R-bar 0.07"}, 1500},
    {"BIA",
     [](const fs::path& dir) {
       reportstest::plantRawAccuracyStudy(dir, reportstest::kRawReadings, "5.95",
                                          {{workbench::StudyText::MinimumSpec, "5.0"},
                                           {workbench::StudyText::MaximumSpec, "7.0"}});
     },
     {"Run chart of the readings", "Histogram of the readings"},
     {"Type 1 Gage Study", "Cgk", "% Tolerance"}, 1900},
    {"SLP",
     [](const fs::path& dir) {
       reportstest::plantLinearityStudy(dir, reportstest::kPublishedLinearityStudy,
                                        {{workbench::StudyText::Process, "6"}});
     },
     {"Bias against reference (reading - master)", "Accuracy against master (master - average)"},
     {"Goodness of fit (R squared)", "% Linearity", "class=\"mark fit\"", "Bias table", "All readings"}, 2600},
    {"CGK",
     [](const fs::path& dir) {
       reportstest::plantType1Study(dir, testsupport::kType1MasterReadings, "5.000", "4.9", "5.1");
     },
     {"Run chart of the readings", "Histogram of the readings"},
     {"Cgk", "Reference 5", "Gage capable"}, 3000},
    {"NST",
     [](const fs::path& dir) {
       reportstest::plantNestedStudy(
           dir,
           {{{"12.3", "12.5"}, {"12.9", "12.6"}, {"12.1", "12.0"}, {"12.7", "12.9"}, {"12.4", "12.2"}},
            {{"12.8", "13.1"}, {"13.0", "12.7"}, {"12.6", "12.9"}, {"13.2", "13.0"}, {"12.9", "13.1"}},
            {{"12.2", "12.4"}, {"12.5", "12.3"}, {"12.8", "12.6"}, {"12.1", "12.3"}, {"12.6", "12.7"}}},
           {{workbench::StudyText::MinimumSpec, "12.0"}, {workbench::StudyText::MaximumSpec, "14.0"},
            {nested::kStudyVariation, "6"}});
     },
     {"Components of variation", "Readings by operator", "Readings by part within operator", "Range chart by operator",
      "X-bar chart by operator"},
     {"Nested Analysis of Variance", "Part (Operator)", "Gage R&amp;R % Tolerance", "89.45", "X-double-bar", "UCL",
      "Beyond the control limits: Operator A, A3: 12.05 below LCL"},
     3300},
};

// Appended to a copy of the page: for each chart its size on the page, how
// many of its data marks are laid out with a size inside it, how many
// pixels of the plot area the chart paints in colour (data, not the grey
// grid, black text or white ground), drawn onto a canvas, how many pairs of
// its texts overlap, and how many of its texts cover a point or a bar.
const char* const kProbe = R"(<script>(async () => {
  const out = [];
  const meet = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
  for (const svg of document.querySelectorAll('svg.chart')) {
    const r = svg.getBoundingClientRect();
    const marks = [...svg.querySelectorAll('.mark')].filter(m => {
      const b = m.getBoundingClientRect();
      return (b.width > 0 || b.height > 0) && b.left >= r.left - 1 && b.right <= r.right + 1 &&
             b.top >= r.top - 1 && b.bottom <= r.bottom + 1;
    }).length;
    const view = svg.viewBox.baseVal, frame = svg.querySelector('rect.frame');
    const img = new Image();
    img.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(new XMLSerializer().serializeToString(svg));
    await img.decode();
    const c = document.createElement('canvas');
    c.width = view.width; c.height = view.height;
    const g = c.getContext('2d');
    g.fillStyle = '#fff'; g.fillRect(0, 0, c.width, c.height); g.drawImage(img, 0, 0, c.width, c.height);
    const d = g.getImageData(+frame.getAttribute('x') + 1, +frame.getAttribute('y') + 1,
                             +frame.getAttribute('width') - 2, +frame.getAttribute('height') - 2).data;
    let painted = 0;
    for (let i = 0; i < d.length; i += 4)
      if (Math.max(d[i], d[i + 1], d[i + 2]) - Math.min(d[i], d[i + 1], d[i + 2]) > 40) ++painted;
    const texts = [...svg.querySelectorAll('text')].map(t => t.getBoundingClientRect()).filter(b => b.width > 0);
    const data = [...svg.querySelectorAll('.mark.point, .mark.bar, .mark.beyond')].map(m => m.getBoundingClientRect());
    let overlaps = 0, covered = 0;
    for (let i = 0; i < texts.length; ++i) {
      for (let j = i + 1; j < texts.length; ++j) overlaps += meet(texts[i], texts[j]) ? 1 : 0;
      for (const m of data) covered += meet(texts[i], m) ? 1 : 0;
    }
    out.push(['CHART', Math.round(r.width), Math.round(r.height), marks, painted, overlaps, covered].join(' '));
  }
  const pre = document.createElement('pre');
  pre.textContent = out.join('\n');
  document.body.appendChild(pre);
})();</script>)";

struct ChartProbe {
  int width = 0, height = 0, marks = 0, painted = 0, overlaps = -1, covered = -1;
};

std::vector<ChartProbe> probes(const std::string& dom) {
  std::vector<ChartProbe> found;
  for (auto at = dom.find("CHART "); at != std::string::npos; at = dom.find("CHART ", at + 1)) {
    ChartProbe p;
    std::istringstream(dom.substr(at + 6, 60)) >> p.width >> p.height >> p.marks >> p.painted >> p.overlaps >> p.covered;
    found.push_back(p);
  }
  return found;
}

// A blank page of this size compresses to a few hundred bytes of PNG, the
// report with its charts and tables to many kilobytes.
TEST(HtmlReport, EachMethodRendersWithItsChartsAndFiguresInAHeadlessBrowser) {
  const std::string exe = browser();
  if (exe.empty()) GTEST_SKIP() << "no headless browser installed (chromium-headless-shell)";
  for (const MethodPage& m : kPages) {
    SCOPED_TRACE(m.program);
    testsupport::TempDirectory dir;
    m.plant(dir.path());
    const fs::path page = dir.path() / "report.html";
    std::ostringstream out, err;
    ASSERT_EQ(runReportCommand({"--data", dir.path().string(), "html", m.program, "G-1", "1", "-o", page.string()},
                               out, err),
              0)
        << err.str();
    // Self-contained: nothing fetched from anywhere.
    const std::string html = fileText(page);
    for (const char* fetch : {"http:", "https:", "src=", "href=", "@import"})
      EXPECT_EQ(html.find(fetch), std::string::npos) << fetch;

    const std::string dom = runBrowser(exe, dir.path() / "profile", {"--dump-dom"}, page);
    ASSERT_FALSE(dom.empty()) << "the browser printed nothing";
    EXPECT_EQ(count(dom, "<svg"), m.charts.size());
    for (const char* title : m.charts) EXPECT_NE(dom.find(title), std::string::npos) << title;
    for (const char* text : m.texts) EXPECT_NE(dom.find(text), std::string::npos) << text;

    // Each chart drawn, at the width of a 1280-pixel window.
    const fs::path probed = dir.path() / "probed.html";
    std::ofstream(probed) << html.substr(0, html.rfind("</body>")) << kProbe << "</body></html>\n";
    const std::vector<ChartProbe> charts =
        probes(runBrowser(exe, dir.path() / "profile", {"--window-size=1280,2000", "--virtual-time-budget=10000",
                                                        "--dump-dom"}, probed));
    ASSERT_EQ(charts.size(), m.charts.size());
    for (std::size_t i = 0; i < charts.size(); ++i) {
      SCOPED_TRACE(m.charts[i]);
      EXPECT_GE(charts[i].width, 800);
      EXPECT_GE(charts[i].height, 380);
      EXPECT_GE(charts[i].marks, 1);
      EXPECT_GT(charts[i].painted, 150);
      // Every label readable: none runs into another or over a datum.
      EXPECT_EQ(charts[i].overlaps, 0);
      EXPECT_EQ(charts[i].covered, 0);
    }

    // The screenshot of the whole report; kept where MSR_REPORT_SHOTS names.
    const char* keep = std::getenv("MSR_REPORT_SHOTS");
    const fs::path shot = keep ? fs::path(keep) / (std::string(m.program) + ".png") : dir.path() / "shot.png";
    runBrowser(exe, dir.path() / "profile",
               {"--screenshot='" + shot.string() + "'", "--window-size=1280," + std::to_string(m.shotHeight),
                "--hide-scrollbars"},
               page);
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 20000u);
  }
}

TEST(HtmlReport, SvgChartScalesItsPointsIntoThePlotArea) {
  Chart c{"Accuracy against master", "Master", "Accuracy", {{"parts", {{1, -0.5}, {2, 0.0}, {3, 0.5}}, false}},
          {{"zero", 0.0}}, std::make_pair(0.0, 0.25), {}};
  const std::string svg = svgChart(c);
  EXPECT_NE(svg.find("<line class=\"mark fit\""), std::string::npos);
  EXPECT_EQ(svg.find("<polyline"), std::string::npos);  // points not joined
  // Every point lies inside the plot rectangle (x 76..676, y 40..322).
  std::size_t points = 0;
  for (std::size_t at = svg.find("class=\"mark point\" cx=\""); at != std::string::npos;
       at = svg.find("class=\"mark point\" cx=\"", at + 1)) {
    const double cx = std::stod(svg.substr(svg.find("cx=\"", at) + 4));
    const double cy = std::stod(svg.substr(svg.find("cy=\"", at) + 4));
    EXPECT_GE(cx, 76.0);
    EXPECT_LE(cx, 676.0);
    EXPECT_GE(cy, 40.0);
    EXPECT_LE(cy, 322.0);
    ++points;
  }
  EXPECT_EQ(points, 3u);
}

}  // namespace
}  // namespace reports
