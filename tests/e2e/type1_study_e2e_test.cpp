// MSR-CGK in a real terminal, from MSR-HUB's Study menu: a gage and the
// Type 1 study of 25 readings of a master part of 5.000 typed in and saved,
// the report shown and printed to LPT1, the results handed to LEDGPOST,
// which logs them and starts MSR-CGK again on the same gage and study.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/suite_directory.h"
#include "tests/support/type1_master_study.h"

namespace e2e {
namespace {

const std::string kType1Title = "GAGE CAPABILITY - TYPE 1 STUDY            OPTION MENU";

const std::vector<std::string>& kReadings = testsupport::kType1MasterReadings;

class Type1StudyProgram : public SuiteTest {};

TEST_F(Type1StudyProgram, MasterPartReadingsTypedInReportedPrintedAndTransferred) {
  ASSERT_NO_FATAL_FAILURE(startFromStudyMenu("MSR-CGK"));

  ASSERT_NO_FATAL_FAILURE(createFirstGage(kType1Title, "m-5", "micrometer", "digital", "DATA/GCG-LIB"));

  // The template: date kept, part number, characteristic, unit, reference
  // value and specification; K 20 and 6 sd kept, 25 readings.
  terminal->keys({"F7"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "STUDY DETAIL"));
  terminal->keys({"Enter"});
  for (const char* value : {"master 5", "od", "mm", "5.000", "4.9", "5.1", "", ""}) enter(value);
  terminal->keys({"DC", "DC"});
  enter("25");
  ASSERT_TRUE(terminal->waitForText(11, 30, "25"));
  terminal->keys({"F5"});
  ASSERT_TRUE(terminal->waitForText(2, 65, "EDIT"));

  // F7 on the study detail: the readings down the columns of the grid.
  terminal->keys({"F7"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "TYPE 1 STUDY - READINGS OF THE MASTER PART"));
  for (const std::string& value : kReadings) enter(value);
  ASSERT_TRUE(terminal->waitForText(9, 38, "25) 5.001"));
  // The template plans 25: the cursor stays on the last reading offered.
  ASSERT_TRUE(terminal->waitForText(17, 35, "STUDY #: 1    READING: 25"));
  terminal->keys({"F5"});
  ASSERT_TRUE(terminal->waitForText(2, 65, "EDIT DATA"));
  const std::string study = read("DATA/GCG-1.1");
  ASSERT_EQ(study.size(), 6 * 140u);
  EXPECT_EQ(study.substr(140, 17), " 5.002   4.998   ");
  EXPECT_EQ(study.substr(3 * 140, 41), " 5.002   5.001   4.998   5.000   5.001   ");
  ASSERT_NO_FATAL_FAILURE(backToOptionMenu(kType1Title));

  terminal->keys({"F8"});
  ASSERT_TRUE(terminal->waitForText(3, 9, "TYPE 1 GAGE STUDY REPORT"));
  const Screen report = terminal->settled();
  // Each row from the frame's left line: the labels at columns 2 and 41,
  // the figures at 18 and 64.
  const auto placed = [](std::vector<std::pair<int, std::string>> texts) {
    std::string row(80, ' ');
    for (const auto& [column, text] : texts) row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    return "\u2551" + row.substr(1, row.find_last_not_of(' '));
  };
  const std::vector<std::pair<int, std::string>> rows = {
      {11, placed({{2, "Resolution:"}, {18, "0.001"}, {41, "Resolution % of T:"}, {64, "0.5"}})},
      {12, placed({{2, "Readings (n):"}, {18, "25"}, {41, "Tolerance (T):"}, {64, "0.2"}})},
      {13, placed({{2, "Mean:"}, {18, "5.00048"}, {41, "Percent of Tol. K:"}, {64, "20"}})},
      {14, placed({{2, "Std Dev (s):"}, {18, "0.0017588"}, {41, "Study Variation:"}, {64, "6"}})},
      {16, placed({{2, "Cg:"}, {18, "3.790"}, {41, "Cgk:"}, {64, "3.700"}})},
      {17, placed({{2, "%Var(EV):"}, {18, "5.28"}, {41, "%Var(EV+Bias):"}, {64, "5.41"}})},
      {18, placed({{2, "t (df 24):"}, {18, "1.365"}, {41, "p:"}, {64, "0.185"}})},
      {19, placed({{2, "Bias 95% CI:"}, {18, "-0.00025 to 0.00121"}})},
      {20, placed({{2, "Gage capable"}, {41, "No significant bias"}})}};
  for (const auto& [row, text] : rows) EXPECT_EQ(report.row(row).substr(0, text.size()), text) << report.dump();

  // N: the study's own texts and its notices, then Esc back to the page.
  terminal->keys({"N"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "TYPE 1 GAGE STUDY REPORT - STUDY AND NOTICES"));
  EXPECT_TRUE(terminal->waitForText(6, 41, "Unit:                  MM"));
  EXPECT_TRUE(terminal->waitForText(8, 41, "Readings Planned:      25"));
  EXPECT_TRUE(terminal->waitForText(11, 2, "None"));
  terminal->keys({"Escape"});
  ASSERT_TRUE(terminal->waitForText(3, 9, "TYPE 1 GAGE STUDY REPORT"));

  ASSERT_NO_FATAL_FAILURE(printReport());
  const std::string printout = read("LPT1");
  EXPECT_NE(printout.find("\r\nCg:              3.790                  Cgk:                   3.700\r\n"),
            std::string::npos)
      << printout;
  EXPECT_EQ(printout.substr(printout.size() - 10), "25) 5.001\f");
  // The report stays on the screen after P: T hands the results over.
  ASSERT_TRUE(terminal->waitForText(3, 9, "TYPE 1 GAGE STUDY REPORT"));
  // MSR-CGK again, with the same gage and study and its readings.
  ASSERT_NO_FATAL_FAILURE(transferAndResume({"MSR-CGK",
                                             {"Cg: 3.79              Cgk: 3.7               ",
                                              "Bias: .00048          p: .185                ",
                                              "%Var(EV): 5.28        %Var(EV+Bias): 5.41    ",
                                              "Mean: 5.00048         Std Dev: .0017588      ",
                                              "n: 25                 Ref: 5                 "},
                                             3, 9, "TYPE 1 GAGE STUDY REPORT"}));
  EXPECT_TRUE(terminal->waitForText(5, 18, "M-5"));
  EXPECT_TRUE(terminal->waitForText(16, 18, "3.790"));
  ASSERT_NO_FATAL_FAILURE(leaveToMainMenu(kType1Title));
}

}  // namespace
}  // namespace e2e
