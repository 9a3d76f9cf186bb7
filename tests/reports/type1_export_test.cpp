// MSR-CGK's Type 1 study through the report tool: planted with the
// program's own record layouts, read back and computed as its report
// screen computes it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_run.h"
#include "planted_study.h"
#include "temp_directory.h"
#include "type1_master_study.h"

namespace reports {
namespace {

using reportstest::figure;
using reportstest::Json;
using reportstest::run;
using reportstest::section;
using workbench::StudyText;

const std::vector<std::string>& kMasterReadings = testsupport::kType1MasterReadings;

Json exported(const std::string& data) {
  const reportstest::CommandRun r = run({"--data", data, "export", "--json", "CGK", "G-1", "1"});
  EXPECT_EQ(r.status, 0) << r.err;
  return Json::parse(r.out);
}

TEST(Type1StudyExport, EveryFigureOfTheReportScreenAndTheReadings) {
  testsupport::TempDirectory dir;
  reportstest::plantType1Study(dir.path(), kMasterReadings, "5.000", "4.9", "5.1");
  const Json j = exported(dir.path().string());
  EXPECT_EQ(j["readingsTable"]["rows"].size(), 25u);
  EXPECT_EQ(reportstest::cellText(j["readingsTable"], 24, "reading"), "5.001");
  const Json& t = section(j, "Type 1 Gage Study");
  const std::pair<const char*, double> figures[] = {
      {"Mean", 5.00048},     {"Standard deviation s", 0.0017588}, {"Bias (mean - reference)", 0.00048},
      {"Cg", 3.790},         {"Cgk", 3.700},                      {"%Var(EV)", 5.277},
      {"%Var(EV+Bias)", 5.405}, {"t (bias / standard error)", 1.365}, {"P-value of the bias (two-sided)", 0.185},
      {"Resolution % of T", 0.5}};
  for (const auto& [name, value] : figures)
    EXPECT_NEAR(figure(t, name)["value"].get<double>(), value, 5e-4 * std::max(1.0, value)) << name;
  EXPECT_EQ(figure(t, "Degrees of freedom")["value"], 24);
  // The texts are the report screen's, with its places; the values keep every digit.
  const std::pair<const char*, const char*> shown[] = {
      {"Mean", "5.00048"}, {"Standard deviation s", "0.0017588"}, {"Cg", "3.790"}, {"Cgk", "3.700"},
      {"%Var(EV)", "5.28"}, {"%Var(EV+Bias)", "5.41"}, {"P-value of the bias (two-sided)", "0.185"},
      {"95 % confidence interval of the bias, low", "-0.00025"}, {"Resolution % of T", "0.5"}};
  for (const auto& [name, text] : shown) EXPECT_EQ(figure(t, name)["text"], text) << name;
  EXPECT_EQ(figure(t, "Verdict")["text"], "Gage capable");
  EXPECT_EQ(figure(t, "Bias significant at 5 %")["text"], "no");
  EXPECT_LT(figure(t, "95 % confidence interval of the bias, low")["value"].get<double>(), 0.0);

  const reportstest::CommandRun list = run({"--data", dir.path().string(), "list", "CGK"});
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_NE(list.out.find("G-1"), std::string::npos) << list.out;
}

TEST(Type1StudyExport, EqualReadingsGiveNotAvailableWithTheReason) {
  testsupport::TempDirectory dir;
  reportstest::plantType1Study(dir.path(), std::vector<std::string>(10, "5.000"), "5.000", "4.9", "5.1");
  const Json j = exported(dir.path().string());
  const Json& t = section(j, "Type 1 Gage Study");
  EXPECT_TRUE(figure(t, "Cg")["value"].is_null());
  EXPECT_EQ(figure(t, "Cg")["reason"], "N/A: all readings are equal, the standard deviation is 0");
  EXPECT_EQ(figure(t, "Verdict")["text"], "N/A");
}

// An accuracy study whose only reading is blank has no Type 1 study beside
// it, and its export still ends well.
TEST(Type1StudyExport, AccuracyStudyWithABlankReadingOnlyHasNoType1Study) {
  testsupport::TempDirectory dir;
  reportstest::plantRawAccuracyStudy(dir.path(), {""}, "5.0",
                                     {{StudyText::MinimumSpec, "5.0"}, {StudyText::MaximumSpec, "7.0"}});
  const reportstest::CommandRun r = run({"--data", dir.path().string(), "export", "--json", "BIA", "G-1", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THROW(section(Json::parse(r.out), "Type 1 Gage Study"), std::runtime_error);
}

TEST(Type1StudyExport, HtmlDrawsTheRunChartAndHistogramWithTheirReferenceLines) {
  testsupport::TempDirectory dir;
  reportstest::plantType1Study(dir.path(), kMasterReadings, "5.000", "4.9", "5.1");
  const reportstest::CommandRun r = run({"--data", dir.path().string(), "html", "CGK", "G-1", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* text : {"Run chart of the readings", "Histogram of the readings", "Reference 5",
                           "Ref. - K/200 T 4.98", "Ref. + K/200 T 5.02", "Mean - L/2 s 4.9952", "Mean + L/2 s 5.0058"})
    EXPECT_NE(r.out.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace reports
