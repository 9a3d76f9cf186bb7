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

// A reference to the shared list, so no test here can change it; the case with a mistyped reading
// works on a copy. The figures expected below rest on its 25 readings.
const std::vector<std::string>& kMasterReadings = testsupport::kType1MasterReadings;

// Runs the JSON export on a planted data directory and parses what it printed. The status check
// has to be EXPECT, because ASSERT returns without a value and does not compile in a function
// returning Json. After a failed run the parse is still reached, with the error text already
// recorded.
Json exported(const std::string& data) {
  const reportstest::CommandRun r = run({"--data", data, "export", "--json", "CGK", "G-1", "1"});
  EXPECT_EQ(r.status, 0) << r.err;
  return Json::parse(r.out);
}

// The expected figures follow from T = 5.1 - 4.9 = 0.2, K 20 % and L 6. Cg is 0.2 x 0.2 / (6 x
// 0.0017588) = 3.790, and Cgk takes the bias off half the band: (0.02 - 0.00048) / (3 x 0.0017588)
// = 3.700. The %Var figures are K over these indices, 20 / 3.790 = 5.277 and 20 / 3.700 = 5.405.
TEST(Type1StudyExport, EveryFigureOfTheReportScreenAndTheReadings) {
  testsupport::TempDirectory dir;
  reportstest::plantType1Study(dir.path(), kMasterReadings, "5.000", "4.9", "5.1");
  const Json j = exported(dir.path().string());
  EXPECT_EQ(j["readingsTable"]["rows"].size(), 25u);
  // Rows count from 0, so row 24 is the 25th and last reading.
  EXPECT_EQ(reportstest::cellText(j["readingsTable"], 24, "reading"), "5.001");
  const Json& t = section(j, "Type 1 Gage Study");
  const std::pair<const char*, double> figures[] = {
      {"Mean", 5.00048},     {"Standard deviation s", 0.0017588}, {"Bias (mean - reference)", 0.00048},
      {"Cg", 3.790},         {"Cgk", 3.700},                      {"%Var(EV)", 5.277},
      {"%Var(EV+Bias)", 5.405}, {"t (bias / standard error)", 1.365}, {"P-value of the bias (two-sided)", 0.185},
      {"Resolution % of T", 0.5}};
  // The tolerance is 5e-4 absolute for values up to 1 and relative above that, about 0.0026 for
  // 5.277. The digits of the small standard deviation are held by its text further down.
  for (const auto& [name, value] : figures)
    EXPECT_NEAR(figure(t, name)["value"].get<double>(), value, 5e-4 * std::max(1.0, value)) << name;
  // One less than the 25 readings; a count, so it is compared exactly.
  EXPECT_EQ(figure(t, "Degrees of freedom")["value"], 24);
  // The texts are the report screen's, with its places; the values keep every digit.
  const std::pair<const char*, const char*> shown[] = {
      {"Mean", "5.00048"}, {"Standard deviation s", "0.0017588"}, {"Cg", "3.790"}, {"Cgk", "3.700"},
      {"%Var(EV)", "5.28"}, {"%Var(EV+Bias)", "5.41"}, {"P-value of the bias (two-sided)", "0.185"},
      {"95 % confidence interval of the bias, low", "-0.00025"}, {"Resolution % of T", "0.5"}};
  // Here the text is compared character by character, so a lost trailing zero fails: "3.790" is
  // not "3.79".
  for (const auto& [name, text] : shown) EXPECT_EQ(figure(t, name)["text"], text) << name;
  EXPECT_EQ(figure(t, "Verdict")["text"], "Gage capable");
  // The P-value 0.185 lies above 0.05. The interval has to agree: its low end is 0.00048 - 2.064 x
  // 0.0017588 / 5, about -0.00025, so it includes a bias of 0.
  EXPECT_EQ(figure(t, "Bias significant at 5 %")["text"], "no");
  EXPECT_LT(figure(t, "95 % confidence interval of the bias, low")["value"].get<double>(), 0.0);

  // The same directory read by the list command, which has to find the planted study under its
  // gage number without an export.
  const reportstest::CommandRun list = run({"--data", dir.path().string(), "list", "CGK"});
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_NE(list.out.find("G-1"), std::string::npos) << list.out;
}

// With a standard deviation of 0, Cg would divide by 0. The value must then be null, with the
// reason beside it, and no verdict may be given.
TEST(Type1StudyExport, EqualReadingsGiveNotAvailableWithTheReason) {
  testsupport::TempDirectory dir;
  // Ten readings are enough for Cg, so the reason reported can only be the missing spread and not
  // the number of readings.
  reportstest::plantType1Study(dir.path(), std::vector<std::string>(10, "5.000"), "5.000", "4.9", "5.1");
  const Json j = exported(dir.path().string());
  const Json& t = section(j, "Type 1 Gage Study");
  EXPECT_TRUE(figure(t, "Cg")["value"].is_null());
  EXPECT_EQ(figure(t, "Cg")["reason"], "N/A: all readings are equal, the standard deviation is 0");
  EXPECT_EQ(figure(t, "Verdict")["text"], "N/A");
}

// Each text as the report screen shows it (typed "12.500", T "0.050",
// resolution "0.001"), the mean with its 8 digits in text and value.
TEST(Type1StudyExport, TheTextsAreTheReportScreens) {
  testsupport::TempDirectory dir;
  // The deviations from 12.500 add up to 0.003 over ten readings, which gives the bias 0.00030 and
  // the mean 12.50030: two decimals more than the readings have.
  reportstest::plantType1Study(dir.path(),
                               {"12.501", "12.499", "12.502", "12.500", "12.498", "12.501", "12.500", "12.499",
                                "12.502", "12.501"},
                               "12.500", "12.475", "12.525");
  const Json report = exported(dir.path().string());
  const Json& t = section(report, "Type 1 Gage Study");
  const std::pair<const char*, const char*> shown[] = {
      {"type1.reference", "12.500"}, {"type1.tolerance", "0.050"}, {"type1.resolution", "0.001"},
      {"type1.k_percent", "20"},     {"type1.study_variation", "6"}, {"type1.mean", "12.50030"},
      {"type1.bias", "0.00030"},     {"type1.df", "9"}};
  // Figures are looked up by their id here and by their printed name in the first test; figure()
  // accepts both.
  for (const auto& [id, text] : shown) EXPECT_EQ(figure(t, id)["text"], text) << id;
  // The trailing zeros belong to the text alone; the value is the plain number 12.5.
  EXPECT_DOUBLE_EQ(figure(t, "type1.reference")["value"].get<double>(), 12.5);

  testsupport::TempDirectory fine;
  // Fifty readings with four decimals. Their deviations from 25.0000 add up to 0.1776, so the mean
  // is 25 + 0.1776 / 50 = 25.003552, which needs all six decimals. A text or value cut to fewer
  // digits fails both checks below.
  reportstest::plantType1Study(
      fine.path(),
      {"25.0037", "25.0031", "25.0039", "25.0028", "25.0029", "25.0030", "25.0038", "25.0028", "25.0043", "25.0033",
       "25.0028", "25.0029", "25.0040", "25.0040", "25.0029", "25.0034", "25.0029", "25.0040", "25.0028", "25.0030",
       "25.0034", "25.0028", "25.0039", "25.0028", "25.0034", "25.0028", "25.0031", "25.0036", "25.0040", "25.0031",
       "25.0030", "25.0036", "25.0032", "25.0030", "25.0033", "25.0038", "25.0030", "25.0029", "25.0028", "25.0033",
       "25.0042", "25.0040", "25.0037", "25.0041", "25.0041", "25.0038", "25.0036", "25.0034", "25.0032", "25.0124"},
      "25.0000", "24.98", "25.02");
  const Json fineReport = exported(fine.path().string());
  const Json& m = figure(section(fineReport, "Type 1 Gage Study"), "type1.mean");
  EXPECT_EQ(m["text"], "25.003552");
  EXPECT_DOUBLE_EQ(m["value"].get<double>(), 25.003552);
}

// Every N/A says why; what the readings lack is in the study's data notes.
TEST(Type1StudyExport, EveryNotAvailableHasItsReasonAndTheDataNotesNameWhatIsAmiss) {
  testsupport::TempDirectory equal;
  reportstest::plantType1Study(equal.path(), std::vector<std::string>(10, "5.000"), "5.000", "4.9", "5.1");
  const Json equalReport = exported(equal.path().string());
  const Json& e = section(equalReport, "Type 1 Gage Study");
  const std::string spread = "N/A: all readings are equal, the standard deviation is 0";
  // The degrees of freedom need the count alone, 10 - 1, so they stay available although the
  // spread is 0.
  EXPECT_EQ(figure(e, "type1.df")["value"], 9);
  EXPECT_EQ(figure(e, "type1.bias_significant")["text"], "N/A");
  // The significance depends on t, and t divides by the standard deviation, so both carry the
  // reason of the figure they lack.
  EXPECT_EQ(figure(e, "type1.bias_significant")["reason"], spread);
  EXPECT_EQ(figure(e, "type1.t")["reason"], spread);

  // Reading 12 from a file written before the grid took numbers only.
  std::vector<std::string> typo = kMasterReadings;
  // Index 11 is reading 12. The text begins with a digit, so the test also shows that it is
  // refused whole and not read as 1.
  typo[11] = "1-3";
  testsupport::TempDirectory typed;
  reportstest::plantType1Study(typed.path(), typo, "5.000", "4.9", "5.1");
  const Json j = exported(typed.path().string());
  // The 24 numbers are fewer than the 25 the template plans.
  EXPECT_EQ(j["study"]["dataNotes"],
            Json::array({"reading 12 is not a number (1-3)", "Fewer readings than planned: 24 of 25"}));
  EXPECT_FALSE(j["study"]["complete"].get<bool>());
  // The bad reading keeps its row, with a null value and its own reason, so the rows after it keep
  // their numbers. Reading 11 just before it is still read as 5.004.
  const Json& row = j["readingsTable"]["rows"][11];
  EXPECT_TRUE(row["values"]["reading"].is_null());
  EXPECT_EQ(row["reasons"]["reading"], "not a number");
  EXPECT_DOUBLE_EQ(j["readingsTable"]["rows"][10]["values"]["reading"].get<double>(), 5.004);
  const Json& t = section(j, "Type 1 Gage Study");
  // One unreadable reading withholds Cg although the 24 that remain are more than the ten it
  // needs; n counts those 24.
  EXPECT_EQ(figure(t, "type1.cg")["reason"], "N/A: reading 12 is not a number (1-3)");
  EXPECT_EQ(figure(t, "type1.n")["value"], 24);

  // Five of ten planned readings.
  testsupport::TempDirectory five;
  // The last argument is the planned number of readings, set to 10 so that the note reads 5 of 10.
  reportstest::plantType1Study(five.path(), {"5.002", "4.998", "5.001", "5.003", "4.999"}, "5.000", "4.9", "5.1",
                               "10");
  const Json f = exported(five.path().string());
  EXPECT_EQ(f["study"]["dataNotes"], Json::array({"Fewer readings than planned: 5 of 10"}));
  const Json& s = section(f, "Type 1 Gage Study");
  // Five readings have a spread, so here it is the count that rules out Cg and the verdict. The
  // degrees of freedom are still given, 5 - 1 = 4.
  EXPECT_EQ(figure(s, "type1.cg")["reason"], "N/A: fewer than 10 readings, no Cg, Cgk or verdict");
  EXPECT_EQ(figure(s, "type1.verdict")["text"], "N/A");
  EXPECT_EQ(figure(s, "type1.df")["value"], 4);
}

// An accuracy study whose only reading is blank has no Type 1 study beside
// it, and its export still ends well.
TEST(Type1StudyExport, AccuracyStudyWithABlankReadingOnlyHasNoType1Study) {
  testsupport::TempDirectory dir;
  // Both specification limits are present, which leaves the blank reading as what keeps the Type 1
  // section out.
  reportstest::plantRawAccuracyStudy(dir.path(), {""}, "5.0",
                                     {{StudyText::MinimumSpec, "5.0"}, {StudyText::MaximumSpec, "7.0"}});
  const reportstest::CommandRun r = run({"--data", dir.path().string(), "export", "--json", "BIA", "G-1", "1"});
  // ASSERT stops the test here on a failed run, so the output is parsed only after a good one.
  ASSERT_EQ(r.status, 0) << r.err;
  // section() reports a missing section by throwing, so the exception is the proof that the export
  // has none.
  EXPECT_THROW(section(Json::parse(r.out), "Type 1 Gage Study"), std::runtime_error);
}

TEST(Type1StudyExport, HtmlDrawsTheRunChartAndHistogramWithTheirReferenceLines) {
  testsupport::TempDirectory dir;
  reportstest::plantType1Study(dir.path(), kMasterReadings, "5.000", "4.9", "5.1");
  const reportstest::CommandRun r = run({"--data", dir.path().string(), "html", "CGK", "G-1", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The labels carry rounded positions. K/200 of T is 0.1 x 0.2 = 0.02 on either side of the
  // reference, and L/2 s is 3 x 0.0017588 = 0.0053 on either side of the mean 5.00048.
  for (const char* text : {"Run chart of the readings", "Histogram of the readings", "Reference 5",
                           "Ref. - K/200 T 4.98", "Ref. + K/200 T 5.02", "Mean - L/2 s 4.9952", "Mean + L/2 s 5.0058"})
    EXPECT_NE(r.out.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace reports
