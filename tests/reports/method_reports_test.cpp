// The short method, accuracy and linearity studies through the report
// tool: planted with the programs' own record layouts, read back and
// computed, and checked against published figures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accuracy/accuracy_records.h"
#include "command_run.h"
#include "planted_study.h"
#include "temp_directory.h"

namespace reports {
namespace {

using reportstest::cellText;
using reportstest::CommandRun;
using reportstest::figure;
using reportstest::Json;
using reportstest::run;
using reportstest::section;
using workbench::StudyText;

double valueOf(const Json& f) { return f["value"].get<double>(); }

Json exported(const std::string& data, const std::string& program) {
  const CommandRun r = run({"--data", data, "export", "--json", program, "G-1", "1"});
  EXPECT_EQ(r.status, 0) << r.err;
  return Json::parse(r.out);
}

std::string html(const std::string& data, const std::string& program) {
  const CommandRun r = run({"--data", data, "html", program, "G-1", "1"});
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The range method example of the Measurement Systems Analysis Reference
// Manual, Fourth Edition: two appraisers, five parts, average range 0.07,
// d2* 1.19, and a process standard deviation of 0.0777 that gives % GRR
// 75.7 of the process variation.
TEST(ShortStudyReport, PublishedRangeMethodExample) {
  testsupport::TempDirectory dir;
  reportstest::plantShortStudy(dir.path(), reportstest::kRangeMethodExample, {{StudyText::Process, "0.4662"}});
  const Json j = exported(dir.path().string(), "rng");
  EXPECT_EQ(cellText(j["readingsTable"], 3, "b"), "0.55");
  const Json& ranges = section(j, "Part Ranges");
  EXPECT_NEAR(valueOf(figure(ranges, "Average range (R-bar)")), 0.07, 1e-6);
  EXPECT_EQ(cellText(ranges["tables"][0], 4, "range"), ".1");
  EXPECT_NEAR(ranges["tables"][0]["rows"][4]["values"]["range"].get<double>(), 0.1, 1e-6);
  EXPECT_EQ(figure(section(j, "Constants"), "d2*")["text"], "1.19");
  const Json& results = section(j, "Results (Range Method)");
  EXPECT_NEAR(valueOf(figure(results, "Repeatability standard deviation (R-bar / d2*)")), 0.0588, 1e-4);
  EXPECT_NEAR(valueOf(figure(results, "% GRR of Process Variation")), 75.7, 0.05);
  // No specification: nothing to judge the gage by.
  EXPECT_TRUE(figure(results, "% GRR of Tolerance")["value"].is_null());
  EXPECT_EQ(figure(results, "Gage verdict")["text"], "N/A");
  // The part ranges chart: a point per part, and the average range drawn across.
  const std::string page = html(dir.path().string(), "RNG");
  EXPECT_EQ(count(page, "class=\"mark point\""), 5u);
  EXPECT_NE(page.find("R-bar 0.07"), std::string::npos);
}

// Ten raw readings of one part: average 6.0, s = sqrt(0.12 / 9), against a
// master of 5.95 and a tolerance of 2 (5.0 to 7.0). Worked by hand:
// accuracy 0.05, 2.5 % of the tolerance; Cg = 0.2 x 2 / (6 s) = 0.5774,
// Cgk = (0.2 - 0.05) / (3 s) = 0.4330, t = 0.05 / (s / sqrt 10) = 1.3693.
TEST(AccuracyStudyReport, RawReadingsWithTheType1StudyBeside) {
  testsupport::TempDirectory dir;
  reportstest::plantRawAccuracyStudy(dir.path(), reportstest::kRawReadings, "5.95",
                                     {{StudyText::MinimumSpec, "5.0"}, {StudyText::MaximumSpec, "7.0"}});
  const Json j = exported(dir.path().string(), "BIA");
  EXPECT_EQ(cellText(j["readingsTable"], 10, "reading"), "5.95");
  const Json& a = section(j, "Accuracy");
  EXPECT_NEAR(valueOf(figure(a, "Accuracy")), 0.05, 1e-5);
  EXPECT_NEAR(valueOf(figure(a, "% Tolerance")), 2.5, 1e-4);
  EXPECT_TRUE(figure(a, "% Process")["value"].is_null());
  EXPECT_NE(figure(a, "% Process")["reason"].get<std::string>().find("no process"), std::string::npos);
  const Json& t = section(j, "Type 1 Gage Study");
  EXPECT_NEAR(valueOf(figure(t, "Cg")), 0.57735, 1e-4);
  EXPECT_NEAR(valueOf(figure(t, "Cgk")), 0.43301, 1e-4);
  EXPECT_NEAR(valueOf(figure(t, "t (bias / standard error)")), 1.36931, 1e-4);
  EXPECT_EQ(figure(t, "Bias significant at 5 %")["text"], "no");
}

// The Type 1 study beside raw readings is MSR-CGK's section: its ids, the
// reference as the single it is (5.95, not the double of that single), the
// lab's K and L from the options; fewer than 10 readings give no verdict,
// and say why.
TEST(AccuracyStudyReport, TheType1StudyBesideRawReadingsIsMsrCgksSection) {
  testsupport::TempDirectory dir;
  reportstest::plantRawAccuracyStudy(dir.path(), reportstest::kRawReadings, "5.95",
                                     {{StudyText::MinimumSpec, "5.0"}, {StudyText::MaximumSpec, "7.0"}});
  const CommandRun r = run({"--data", dir.path().string(), "export", "--json", "BIA", "G-1", "1", "--k-percent",
                            "15", "--spread", "4"});
  ASSERT_EQ(r.status, 0) << r.err;
  const Json j = Json::parse(r.out);
  const Json& t = section(j, "type1");
  EXPECT_EQ(figure(t, "type1.reference")["value"].get<double>(), 5.95);
  EXPECT_EQ(figure(t, "type1.mean")["text"], "6.000");
  EXPECT_EQ(figure(t, "type1.k_percent")["value"].get<double>(), 15.0);
  EXPECT_EQ(figure(t, "type1.study_variation")["value"].get<double>(), 4.0);
  // Cg = 0.15 x 2 / (4 s) with s = sqrt(0.12 / 9).
  EXPECT_NEAR(figure(t, "type1.cg")["value"].get<double>(), 0.649519, 1e-5);
  EXPECT_EQ(figure(t, "type1.verdict")["text"], "Gage not capable");
  for (const char* gone : {"type1.master", "type1.average", "type1.spread"})
    EXPECT_THROW(figure(t, gone), std::runtime_error) << gone;

  testsupport::TempDirectory five;
  reportstest::plantRawAccuracyStudy(five.path(), {"6.0", "6.1", "5.9", "6.0", "6.0"}, "5.95",
                                     {{StudyText::MinimumSpec, "5.0"}, {StudyText::MaximumSpec, "7.0"}});
  const Json fewReadings = exported(five.path().string(), "BIA");
  const Json& few = section(fewReadings, "type1");
  EXPECT_EQ(figure(few, "type1.verdict")["text"], "N/A");
  EXPECT_EQ(figure(few, "type1.verdict")["reason"], "N/A: fewer than 10 readings, no Cg, Cgk or verdict");
  EXPECT_TRUE(figure(few, "type1.cg")["value"].is_null());
  EXPECT_FALSE(figure(few, "type1.t")["value"].is_null());  // the bias test stands
}

TEST(AccuracyStudyReport, LongMethodDataGivesEachOperatorAndTheGrandFigures) {
  testsupport::TempDirectory dir;
  reportstest::plantLongMethodDataAccuracyStudy(dir.path(), {{StudyText::Process, "0.50"}});
  const Json j = exported(dir.path().string(), "BIA");
  const Json& a = section(j, "Accuracy");
  EXPECT_NEAR(valueOf(figure(a, "Accuracy of operator A")), 0.02, 1e-5);
  EXPECT_NEAR(valueOf(figure(a, "Accuracy of operator B")), 0.03, 1e-5);
  EXPECT_NEAR(valueOf(figure(a, "Grand accuracy")), 0.005, 1e-5);
  EXPECT_NEAR(valueOf(figure(a, "% Process of operator B")), 6.0, 1e-4);
  EXPECT_EQ(a["tables"][0]["rows"].size(), 2u);
  // No Type 1 study without the readings themselves.
  EXPECT_THROW(section(j, "Type 1 Gage Study"), std::runtime_error);
}

// The gage linearity study of the Measurement Systems Analysis Reference
// Manual, Fourth Edition: slope -0.1317 and intercept 0.7367 for bias on
// reference; accuracy here is reference - average, so the signs turn.
TEST(LinearityStudyReport, PublishedLinearityStudyWithItsFittedLine) {
  testsupport::TempDirectory dir;
  reportstest::plantLinearityStudy(dir.path(), reportstest::kPublishedLinearityStudy, {{StudyText::Process, "6"}});
  const Json j = exported(dir.path().string(), "slp");
  EXPECT_EQ(cellText(j["readingsTable"], 0, "part_5"), "10.00");
  EXPECT_EQ(cellText(j["readingsTable"], 12, "part_1"), "2.40");
  const Json& line = section(j, "Least-squares line of accuracy against master");
  EXPECT_NEAR(valueOf(figure(line, "Slope")), 0.1317, 5e-5);
  EXPECT_NEAR(valueOf(figure(line, "Intercept")), -0.7367, 5e-5);
  EXPECT_NEAR(valueOf(figure(line, "% Linearity")), 13.1667, 5e-4);
  // The screen's goodness of fit is of the five part averages; the one over
  // all 60 readings, as the manual gives it (0.71), stands beside it.
  EXPECT_EQ(figure(line, "r_squared")["label"], "Goodness of fit (R squared) of the part averages");
  EXPECT_NEAR(valueOf(figure(line, "r_squared")), 0.977907, 5e-6);
  EXPECT_EQ(figure(line, "r_squared_all_readings")["label"], "Goodness of fit (R squared) over all readings");
  EXPECT_NEAR(valueOf(figure(line, "r_squared_all_readings")), 0.7143184, 5e-7);
  // The bias view of the same study: the regression of bias (reading -
  // master) on the reference over all 60 readings, and each reference's
  // average bias, as the manual publishes them.
  const Json& bias = section(j, "Bias (reading - master)");
  EXPECT_NEAR(valueOf(figure(bias, "Slope of bias against reference")), -0.131667, 5e-6);
  EXPECT_NEAR(valueOf(figure(bias, "Intercept of bias")), 0.736667, 5e-6);
  const Json& rows = bias["tables"][0]["rows"];
  const char* const averages[] = {"0.4917", "0.125", "0.025", "-0.2917", "-0.6167", "-0.05333"};
  for (std::size_t i = 0; i < std::size(averages); ++i) EXPECT_EQ(rows[i]["texts"]["average_bias"], averages[i]) << i;
  EXPECT_EQ(rows[5]["label"], "All readings");
  EXPECT_EQ(rows[2]["texts"]["p"], "0.6671");  // reference 6: no bias shown
  EXPECT_NEAR(rows[2]["values"]["p"].get<double>(), 0.6671, 5e-5);
  const std::string page = html(dir.path().string(), "SLP");
  // Five accuracies, and 60 reading biases with 5 averages.
  EXPECT_EQ(count(page, "class=\"mark point\""), 70u);
  EXPECT_EQ(count(page, "class=\"mark fit\""), 2u);
  EXPECT_EQ(count(page, "class=\"mark band\""), 1u);
}

TEST(LinearityStudyReport, OnePartHasNoLineAndSaysWhy) {
  testsupport::TempDirectory dir;
  reportstest::plantLinearityStudy(dir.path(), {{"5.0", "5.1"}}, {});
  const Json j = exported(dir.path().string(), "SLP");
  const Json& slope = figure(section(j, "Least-squares line of accuracy against master"), "Slope");
  EXPECT_TRUE(slope["value"].is_null());
  EXPECT_NE(slope["reason"].get<std::string>().find("one part"), std::string::npos);
  EXPECT_EQ(figure(section(j, "line"), "r_squared_all_readings")["reason"], "needs 3 readings and 2 masters for a line");
  EXPECT_EQ(count(html(dir.path().string(), "SLP"), "class=\"mark fit\""), 0u);
}

}  // namespace
}  // namespace reports
