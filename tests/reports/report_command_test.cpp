#include "reports/report_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "longmethod/long_computation.h"
#include "command_run.h"
#include "manual_long_study.h"
#include "planted_study.h"
#include "methodkit/report_model.h"
#include "temp_directory.h"

namespace reports {
namespace {

std::string sevenDigitsOf(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", v);
  return buffer;
}

using reportstest::Json;
using reportstest::Readings;

// The gage R&R example of the Measurement Systems Analysis Reference
// Manual, Fourth Edition (as in the long method's own tests).
const Readings& kManualStudy = testsupport::kManualLongStudy;

using reportstest::CommandRun;
using reportstest::figure;
using reportstest::run;
using reportstest::section;

class LongStudyExport : public ::testing::Test {
 protected:
  void SetUp() override {
    grid_ = reportstest::plantLongStudy(dir_.path(), kManualStudy, {"-3.0", "3.0", ""});
    computed_ = longmethod::computeLongStudy(grid_, {3, 10, 3}, {"-3.0", "3.0", ""});
  }
  std::string data() const { return dir_.path().string(); }
  testsupport::TempDirectory dir_;
  longmethod::LongMeasurementGrid grid_;
  longmethod::LongComputation computed_;
};

TEST_F(LongStudyExport, JsonCarriesTheReportFiguresToTheLastDigitAndTheAnova) {
  const CommandRun r = run({"--data", data(), "export", "--json", "avr", "g-1", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  const Json j = Json::parse(r.out);
  EXPECT_EQ(j["gage"]["number"], "G-1");
  const Json& texts = j["study"]["texts"];
  EXPECT_EQ(texts["characteristic"]["text"], "DIAMETER");
  EXPECT_EQ(texts["date"]["text"], "12-01-2026");
  EXPECT_EQ(texts["performed_by"]["label"], "Performed By");
  EXPECT_EQ(texts["performed_by"]["text"], "QA LAB");
  EXPECT_FALSE(texts["performed_by"].contains("value"));
  // Specifications and counts also by value; a blank one has none.
  EXPECT_EQ(texts["minimum_spec"]["value"], -3.0);
  EXPECT_EQ(texts["trials"]["value"], 3);
  EXPECT_FALSE(texts["process"].contains("value"));
  EXPECT_TRUE(j["study"]["complete"]);
  EXPECT_EQ(reportstest::cellText(j["readingsTable"], 0, "part_2"), "-0.56");
  // The tidy readings: part, operator, trial, the text as typed and its value.
  ASSERT_EQ(j["readings"].size(), 90u);
  EXPECT_EQ(j["readings"][1], Json::parse(R"({"part": 1, "operator": "A", "trial": 2, "reading": "0.41",
                                             "value": 0.41, "deleted": false})"));

  const Json& results = section(j, "Results (Average and Range)");
  using namespace longmethod;
  for (const auto& [name, slot] : std::vector<std::pair<std::string, LongSlot>>{
           {"Equipment Variation (EV)", kEV},
           {"Appraiser Variation (AV)", kAV},
           {"Repeatability & Reproducibility (R&R)", kGageRR},
           {"% R&R of Tolerance", kGageRRPercentTolerance},
           {"Number of Distinct Categories", kDistinctCategories}}) {
    SCOPED_TRACE(name);
    // The value read back as single precision is the report's own float.
    EXPECT_EQ(static_cast<float>(figure(results, name)["value"].get<double>()), computed_.results[slot]);
  }
  // The same figures by their ids.
  EXPECT_EQ(figure(results, "ev")["label"], "Equipment Variation (EV)");
  EXPECT_EQ(static_cast<float>(figure(results, "grr")["value"].get<double>()), computed_.results[kGageRR]);
  EXPECT_EQ(static_cast<float>(figure(results, "ndc")["value"].get<double>()), computed_.results[kDistinctCategories]);
  // Blank process: its percentages are N/A, and the export says why.
  const Json& process = figure(results, "% R&R of Process");
  EXPECT_TRUE(process["value"].is_null());
  EXPECT_EQ(process["text"], "N/A");
  EXPECT_TRUE(process["notAvailable"]);
  EXPECT_EQ(process["reason"], "no process: Process (6 sigma) blank or 0");
  EXPECT_EQ(static_cast<float>(figure(section(j, "Ranges and Averages"), "UCL (D4 x R-double-bar)")["value"]
                                   .get<double>()),
            computed_.averagesAndRanges.ucl);
  EXPECT_EQ(figure(section(j, "Constants"), "d2* for repeatability")["text"], "1.693");

  const Json& anova = section(j, "Analysis of Variance");
  EXPECT_EQ(figure(anova, "Interaction pooled into repeatability")["text"], "yes");
  EXPECT_EQ(anova["tables"].size(), 3u);
  EXPECT_EQ(anova["tables"][0]["id"], "anova.with_interaction");
  EXPECT_EQ(anova["tables"][0]["rows"][2]["id"], "operator_x_part");
  EXPECT_EQ(anova["tables"][0]["rows"][2]["values"]["df"], 18);
  EXPECT_EQ(reportstest::cellText(anova["tables"][0], 2, "df"), "18");
  EXPECT_EQ(figure(anova, "anova.ndc")["value"], 4);
  // Full precision: the p-value is the double, not its seven-digit text.
  const Json& p = figure(anova, "anova.interaction.p");
  EXPECT_EQ(sevenDigitsOf(p["value"].get<double>()), p["text"].get<std::string>());
  EXPECT_NE(p["value"].dump().size(), p["text"].get<std::string>().size());
}

// The manual's study is not verified: operator B's range of part 4, 1.02,
// is above the UCL 0.88, where F8 stops. The export says so, and the range
// chart rings the point and names it.
TEST_F(LongStudyExport, TheRangeVerificationIsExportedAndTheRangeAboveTheUclMarked) {
  const Json j = Json::parse(run({"--data", data(), "export", "--json", "AVR", "G-1", "1"}).out);
  const Json& ranges = section(j, "ranges");
  EXPECT_EQ(figure(ranges, "range_verification")["text"], "not verified");
  EXPECT_EQ(figure(ranges, "range_verification")["note"], "1 range is above the UCL .88: operator B, part 4 (1.02)");
  EXPECT_EQ(figure(ranges, "range_above_ucl.b.part_4")["value"], 1.02);
  const std::string html = run({"--data", data(), "html", "AVR", "G-1", "1"}).out;
  const auto range = html.find("Range chart by operator");
  ASSERT_NE(range, std::string::npos);
  const std::string chart = html.substr(range, html.find("</svg>", range) - range);
  EXPECT_NE(chart.find("Beyond the control limits: Operator B, Part 4: 1.02 above UCL 0.88"), std::string::npos);
  std::size_t rings = 0;
  for (auto at = chart.find("class=\"mark beyond\""); at != std::string::npos; at = chart.find("class=\"mark beyond\"", at + 1))
    ++rings;
  EXPECT_EQ(rings, 1u);

  // Part 4 re-measured within the limit: verified, nothing marked.
  auto readings = kManualStudy;
  readings[1][1][3] = readings[1][0][3];
  testsupport::TempDirectory other;
  reportstest::plantLongStudy(other.path(), readings, {"-3.0", "3.0", ""});
  const Json verified = Json::parse(run({"--data", other.path().string(), "export", "--json", "AVR", "G-1", "1"}).out);
  EXPECT_EQ(figure(section(verified, "ranges"), "range_verification")["text"], "verified");
}

// A deleted part is a gap in the lines of the per-part charts.
TEST(LongStudyCharts, ADeletedPartIsAGapNotBridged) {
  auto readings = kManualStudy;
  for (auto& op : readings)
    for (auto& trial : op) trial[4] = "DELETED";  // part 5
  testsupport::TempDirectory dir;
  reportstest::plantLongStudy(dir.path(), readings, {"-3.0", "3.0", ""});
  const std::string html = run({"--data", dir.path().string(), "html", "AVR", "G-1", "1"}).out;
  for (const char* title : {"Range chart by operator", "Operator by part interaction", "X-bar chart"}) {
    SCOPED_TRACE(title);
    const auto at = html.find(title);
    ASSERT_NE(at, std::string::npos);
    const std::string chart = html.substr(at, html.find("</svg>", at) - at);
    std::size_t lines = 0;
    for (auto l = chart.find("<polyline"); l != std::string::npos; l = chart.find("<polyline", l + 1)) ++lines;
    EXPECT_EQ(lines, 6u);  // parts 1-4 and 6-10 of each operator
  }
}

TEST_F(LongStudyExport, CsvHasOneRowPerFigureAndCellWithANumericValueForEveryNumber) {
  const CommandRun r = run({"--data", data(), "export", "--csv", "AVR", "G-1", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("section,id,name,row,column,value,text,note\r\n", 0), 0u);
  const std::string ev = "Results (Average and Range),ev,Equipment Variation (EV),,,";
  const auto at = r.out.find(ev);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(std::strtof(r.out.c_str() + at + ev.size(), nullptr), computed_.results[longmethod::kEV]);
  // A table cell: its row and column keys, its labels and its value.
  EXPECT_NE(r.out.find("Analysis of Variance,anova.with_interaction.operator_x_part.df,Two-way ANOVA with interaction,"
                       "Operator x Part,DF,18,18,\r\n"),
            std::string::npos);
  // A note with a comma is quoted; the tolerance is given, so no figure says it is missing.
  EXPECT_NE(r.out.find(",\"on % R&R of Tolerance: below 10 O.K., above 30 needs improvement\"\r\n"),
            std::string::npos);
  EXPECT_EQ(r.out.find("no tolerance"), std::string::npos);
}

TEST_F(LongStudyExport, ReadingsCsvIsOneRowPerReading) {
  const CommandRun r = run({"--data", data(), "export", "--csv", "--readings", "AVR", "G-1", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("gage,study,part,operator,trial,reading,deleted\r\n"
                        "G-1,1,1,A,1,0.29,false\r\n"
                        "G-1,1,1,A,2,0.41,false\r\n",
                        0),
            0u)
      << r.out.substr(0, 200);
  EXPECT_NE(r.out.find("G-1,1,10,C,3,-2.16,false\r\n"), std::string::npos);
  std::size_t lines = 0;
  for (char c : r.out) lines += c == '\n';
  EXPECT_EQ(lines, 91u);
  EXPECT_EQ(run({"--data", data(), "export", "--json", "--readings", "AVR", "G-1", "1"}).status, 2);
}

TEST_F(LongStudyExport, ListsGagesAndStudies) {
  const CommandRun gages = run({"--data", data(), "list", "AVR"});
  ASSERT_EQ(gages.status, 0) << gages.err;
  EXPECT_NE(gages.out.find("1       G-1              MICROMETER       0-25 MM"), std::string::npos) << gages.out;
  const CommandRun studies = run({"--data", data(), "list", "AVR", "G-1"});
  EXPECT_NE(studies.out.find("1        12-01-2026  PN-7                  DIAMETER"), std::string::npos)
      << studies.out;
}

TEST_F(LongStudyExport, BadRequestsGetAClearMessageAndANonZeroStatus) {
  std::ofstream(dir_.path() / "GLN-LIB", std::ios::app)
      << workbench::composeGageRecord({'A', "G-2", "EMPTY", "", std::nullopt});
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  } cases[] = {
      {{"--data", data() + "/nowhere", "list", "AVR"}, 1, "does not exist"},
      {{"--data", data(), "export", "--json", "AVR", "G-9", "1"}, 1, "no gage G-9"},
      {{"--data", data(), "export", "--json", "AVR", "G-1", "2"}, 1, "no study 2"},
      {{"--data", data(), "export", "--json", "AVR", "G-1", "x"}, 1, "not 1 to 999"},
      {{"--data", data(), "export", "--json", "AVR", "G-2", "1"}, 1, "no study 1"},
      {{"--data", data(), "export", "--json", "XYZ", "G-1", "1"}, 1, "unknown program XYZ"},
      {{"--data", data(), "export", "AVR", "G-1", "1"}, 2, "--csv or --json"},
      {{"--data", data(), "export", "--csv", "--json", "AVR", "G-1", "1"}, 2, "excludes"},
      {{"--data", data(), "html", "AVR", "G-1", "1", "--multiplier", "4"}, 2, "--multiplier 4 is not 5.15 or 6"},
      // Another program's options are refused, not ignored: K and the study
      // variation of a Type 1 study are its own.
      {{"--data", data(), "export", "--json", "CGK", "G-1", "1", "--k-percent", "10", "--spread", "4"}, 2,
       "CGK takes no --k-percent, --spread: K and the study variation are the study's own"},
      {{"--data", data(), "export", "--json", "AVR", "G-1", "1", "--spread", "4"}, 2, "AVR takes no --spread"},
      {{"--data", data(), "export", "--json", "BIA", "G-1", "1", "--k-percent", "0"}, 2, "--k-percent 0 is not 0.1 to 100"},
      {{"--data", data(), "import", "AVR", "G-1", "-", "--master", "5"}, 2, "AVR takes no --master"},
  };
  for (const auto& c : cases) {
    const CommandRun r = run(c.arguments);
    SCOPED_TRACE(c.message);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty() || c.status == 2);
  }
}

// Runs in a directory of its own with the environment a user would have,
// and gives back the process's own afterwards.
class StartedElsewhere : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::filesystem::current_path();
    for (const char* name : {"MSR_SUITE_DIR", "XDG_DATA_HOME", "HOME"})
      if (const char* v = std::getenv(name)) environment_.emplace_back(name, v);
    ::unsetenv("MSR_SUITE_DIR");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", (root_.path() / "home").c_str(), 1);
    std::filesystem::create_directories(root_.path() / "elsewhere");
    std::filesystem::current_path(root_.path() / "elsewhere");
  }
  void TearDown() override {
    std::filesystem::current_path(saved_);
    for (const char* name : {"MSR_SUITE_DIR", "XDG_DATA_HOME", "HOME"}) ::unsetenv(name);
    for (const auto& [name, value] : environment_) ::setenv(name.c_str(), value.c_str(), 1);
  }
  // A suite directory whose CAL.PTH holds `path`, with the long study planted in DATA.
  std::filesystem::path suite(const std::string& name, const std::string& pathFile) {
    const auto dir = root_.path() / name;
    std::filesystem::create_directories(dir / "DATA");
    reportstest::writeFile(dir / "CAL.PTH", pathFile);
    reportstest::plantLongStudy(dir / "DATA", kManualStudy, {"-3.0", "3.0", ""});
    return dir;
  }
  testsupport::TempDirectory root_;
  std::filesystem::path saved_;
  std::vector<std::pair<std::string, std::string>> environment_;
};

TEST_F(StartedElsewhere, WithoutCalPthHereTheLaunchersSuiteDirectoryIsUsed) {
  const struct {
    const char* variable;  // set to the suite directory's path, or to its parent
    std::string suiteName;
  } cases[] = {{"MSR_SUITE_DIR", "chosen"}, {"XDG_DATA_HOME", "xdg/msr-suite"}, {nullptr, "home/.local/share/msr-suite"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.suiteName);
    const auto dir = suite(c.suiteName, "\"DATA\"\r\n");
    if (c.variable) ::setenv(c.variable, (std::string(c.variable) == "XDG_DATA_HOME" ? dir.parent_path() : dir).c_str(), 1);
    const CommandRun r = run({"list", "AVR"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("G-1"), std::string::npos);
    if (c.variable) ::unsetenv(c.variable);
    std::filesystem::remove_all(dir);
  }
  const CommandRun none = run({"list", "AVR"});
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.err.find("msr-report: no CAL.PTH in "), std::string::npos) << none.err;
}

TEST_F(StartedElsewhere, SmallFaultsAreSaidAsTheyAre) {
  // An empty CAL.PTH, and one whose path is blanks.
  for (const char* pathFile : {"", "\"  \"\r\n"}) {
    ::setenv("MSR_SUITE_DIR", suite("empty", pathFile).c_str(), 1);
    const CommandRun empty = run({"list", "AVR"});
    EXPECT_EQ(empty.status, 1);
    EXPECT_NE(empty.err.find("CAL.PTH in " + (root_.path() / "empty").string() + " is empty"), std::string::npos)
        << empty.err;
  }
  const auto dir = suite("suite", "\"DATA\"\r\n");
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  } cases[] = {
      {{"--data", (dir / "CAL.PTH").string(), "list", "AVR"}, 1, "is not a directory"},
      {{"--data", (dir / "DATA").string(), "list", "AVR", "--bogus"}, 2, "The following argument"},
      {{"--data", (dir / "DATA").string(), "export", "--json", "AVR", "G-1", "1", "--alpha", "2"}, 2, "--alpha"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const CommandRun r = run(c.arguments);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err.rfind("msr-report: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  EXPECT_EQ(run({"--version"}).out, "msr-report 1.0.0\n");

  // A library cut inside its second record: the first gage is listed, and the fault said.
  std::filesystem::resize_file(dir / "DATA" / "GLN-LIB", 100);
  const CommandRun cut = run({"--data", (dir / "DATA").string(), "list", "AVR"});
  EXPECT_EQ(cut.status, 1);
  EXPECT_NE(cut.out.find("G-1"), std::string::npos);
  EXPECT_EQ(cut.err, "msr-report: GLN-LIB is cut short: 100 bytes, not a whole number of 75-byte gage records\n");
}

TEST_F(LongStudyExport, DamagedIndexShowsNoStudyRatherThanGarbage) {
  reportstest::writeFile(dir_.path() / "GLN-1.IDX", std::string(70, '\0') + "zz");
  const CommandRun r = run({"--data", data(), "export", "--json", "AVR", "G-1", "1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("no study 1"), std::string::npos);
}

}  // namespace
}  // namespace reports
