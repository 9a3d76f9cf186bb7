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
#include "reports/study_report.h"
#include "temp_directory.h"

namespace reports {
namespace {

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
  EXPECT_EQ(j["study"]["Char. Measured"], "DIAMETER");
  EXPECT_EQ(j["study"]["Study Date"], "12-01-2026");
  EXPECT_EQ(j["study"]["Performed By"], "QA LAB");
  EXPECT_EQ(j["readings"]["rows"][0]["Part 2"], "-0.56");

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
  // Blank process: its percentages are N/A, and the export says why.
  const Json& process = figure(results, "% R&R of Process");
  EXPECT_TRUE(process["value"].is_null());
  EXPECT_EQ(process["text"], "N/A");
  EXPECT_NE(process["note"].get<std::string>().find("no process"), std::string::npos);
  EXPECT_EQ(static_cast<float>(figure(section(j, "Ranges and Averages"), "UCL (D4 x R-double-bar)")["value"]
                                   .get<double>()),
            computed_.stageOne.ucl);
  EXPECT_EQ(figure(section(j, "Constants"), "d2* for repeatability")["text"], "1.693");

  const Json& anova = section(j, "Analysis of Variance");
  EXPECT_EQ(figure(anova, "Interaction pooled into repeatability")["text"], "yes");
  EXPECT_EQ(anova["tables"].size(), 3u);
  EXPECT_EQ(anova["tables"][0]["rows"][2]["DF"], "18");
  EXPECT_EQ(figure(anova, "Number of distinct categories")["value"], 4);
}

TEST_F(LongStudyExport, CsvHasOneRowPerFigureAndCell) {
  const CommandRun r = run({"--data", data(), "export", "--csv", "AVR", "G-1", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("section,name,row,column,value,text,note\r\n", 0), 0u);
  EXPECT_NE(r.out.find("Readings,Readings,A / 1,Part 1,,0.29,\r\n"), std::string::npos);
  std::ostringstream ev;
  ev << "Results (Average and Range),Equipment Variation (EV),,,";
  EXPECT_NE(r.out.find(ev.str()), std::string::npos);
  // A note with a comma is quoted; the tolerance is given, so no figure says it is missing.
  EXPECT_NE(r.out.find(",\"on % R&R of Tolerance: below 10 O.K., above 30 needs improvement\"\r\n"),
            std::string::npos);
  EXPECT_EQ(r.out.find("no tolerance"), std::string::npos);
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
      {{"--data", data(), "html", "AVR", "G-1", "1", "--multiplier", "4"}, 2, "multiplier"},
  };
  for (const auto& c : cases) {
    const CommandRun r = run(c.arguments);
    SCOPED_TRACE(c.message);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty() || c.status == 2);
  }
}

TEST_F(LongStudyExport, DamagedIndexShowsNoStudyRatherThanGarbage) {
  reportstest::writeFile(dir_.path() / "GLN-1.IDX", std::string(70, '\0') + "zz");
  const CommandRun r = run({"--data", data(), "export", "--json", "AVR", "G-1", "1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("no study 1"), std::string::npos);
}

}  // namespace
}  // namespace reports
