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

#include "planted_study.h"
#include "reports/report_command.h"
#include "reports/report_writers.h"
#include "temp_directory.h"

namespace reports {
namespace {

namespace fs = std::filesystem;

std::string browser() {
  if (const char* b = std::getenv("MSR_HEADLESS_BROWSER")) return b;
  for (const char* name : {"chromium-headless-shell", "chromium"}) {
    for (const char* dir : {"/usr/bin", "/usr/local/bin"})
      if (fs::exists(fs::path(dir) / name)) return (fs::path(dir) / name).string();
  }
  return "";
}

// Runs the browser on the page; returns what it printed.
std::string runBrowser(const std::string& exe, const fs::path& profile, const std::vector<std::string>& extra,
                       const fs::path& page) {
  std::ostringstream command;
  command << "'" << exe << "' --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking"
          << " --disable-component-update --disable-sync --user-data-dir='" << profile.string() << "'";
  if (::geteuid() == 0) command << " --no-sandbox";  // a browser refuses to start as root without it
  for (const auto& e : extra) command << " " << e;
  command << " 'file://" << page.string() << "' 2>/dev/null";
  std::string output;
  if (FILE* p = ::popen(command.str().c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) output.append(buffer, n);
    ::pclose(p);
  }
  return output;
}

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
};

const MethodPage kPages[] = {
    {"AVR",
     [](const fs::path& dir) {
       reportstest::plantLongStudy(
           dir, {{{"1.0", "2.0", "3.1"}, {"1.1", "2.1", "3.0"}}, {{"1.2", "2.2", "3.3"}, {"1.0", "2.3", "3.1"}}},
           {"0", "4", "3"});
     },
     {"Range chart by operator", "X-bar chart by operator"},
     {"Repeatability &amp; Reproducibility (R&amp;R)", "Two-way ANOVA with interaction", "class=\"limit\""}},
    {"RNG",
     [](const fs::path& dir) {
       reportstest::plantShortStudy(dir, reportstest::kRangeMethodExample, {{workbench::StudyText::Process, "0.4662"}});
     },
     {"Part ranges"},
     {"GR&amp;R (5.15 standard deviations)", "% GRR of Process Variation", "R-bar 0.07"}},
    {"BIA",
     [](const fs::path& dir) {
       reportstest::plantRawAccuracyStudy(dir, reportstest::kRawReadings, "5.95",
                                          {{workbench::StudyText::MinimumSpec, "5.0"},
                                           {workbench::StudyText::MaximumSpec, "7.0"}});
     },
     {"Readings against the master"},
     {"Type 1 Gage Study", "Cgk", "% Tolerance"}},
    {"SLP",
     [](const fs::path& dir) {
       reportstest::plantLinearityStudy(dir, reportstest::kPublishedLinearityStudy,
                                        {{workbench::StudyText::Process, "6"}});
     },
     {"Accuracy against master"},
     {"Goodness of fit (R squared)", "% Linearity", "class=\"fit\""}},
};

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

    const fs::path shot = dir.path() / "shot.png";
    runBrowser(exe, dir.path() / "profile", {"--screenshot='" + shot.string() + "'", "--window-size=900,1400"}, page);
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 20000u);
  }
}

TEST(HtmlReport, SvgChartScalesItsPointsIntoThePlotArea) {
  Chart c{"Accuracy against master", "Master", "Accuracy", {{"parts", {{1, -0.5}, {2, 0.0}, {3, 0.5}}, false}},
          {{"zero", 0.0}}, std::make_pair(0.0, 0.25), {}};
  const std::string svg = svgChart(c);
  EXPECT_NE(svg.find("<line class=\"fit\""), std::string::npos);
  EXPECT_EQ(svg.find("<polyline"), std::string::npos);  // points not joined
  // Every point lies inside the plot rectangle (x 64..520, y 36..272).
  std::size_t points = 0;
  for (std::size_t at = svg.find("cx=\""); at != std::string::npos; at = svg.find("cx=\"", at + 1)) {
    const double cx = std::stod(svg.substr(at + 4));
    const double cy = std::stod(svg.substr(svg.find("cy=\"", at) + 4));
    EXPECT_GE(cx, 64.0);
    EXPECT_LE(cx, 520.0);
    EXPECT_GE(cy, 36.0);
    EXPECT_LE(cy, 272.0);
    ++points;
  }
  EXPECT_EQ(points, 3u);
}

}  // namespace
}  // namespace reports
