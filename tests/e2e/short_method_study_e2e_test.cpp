// MSR-RNG in a real terminal, a whole study by the range method: a gage and
// a study of 2 operators and 5 parts typed in and saved, the report shown and
// printed to LPT1, the results handed to LEDGPOST, which logs them and starts
// MSR-RNG again on the same gage and study.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/suite_directory.h"

namespace e2e {
namespace {

const std::string kShortMethodTitle = "GAGE CAPABILITY - SHORT METHOD            OPTION MENU";
const std::string kReportTitle = "VARIABLE MEASUREMENT SYSTEM RANGES (SHORT) METHOD";

class ShortMethodStudy : public SuiteTest {
 protected:
  // The report rows that carry the study's figures.
  void expectReportFigures() {
    const Screen report = terminal->settled();
    const std::vector<std::pair<int, std::string>> rows = {
        {4, "Gage Number:    G-9                    Gage Name:        CALIPER"},
        {7, "PART      OPER A      OPER B                                          RANGE"},
        {8, " 1        0.85        0.80                                            0.05"},
        {11, " 4        0.45        0.55                                            0.10"},
        {12, " 5        0.50        0.60                                            0.10"},
        {18, "Process Var. (Adjusted): 0.40                   Tolerance: 0.50"},
        {19, "Average Range: 0.07                             GR&R: 0.30"},
        {20, "% GRR (Tolerance):  60.59                       % GRR (Process Var.):  75.71"},
        {21, "Based on % Tol.: Gage system needs improvement. Make every effort to correct."},
    };
    for (const auto& [row, text] : rows) EXPECT_TRUE(report.has(row, 2, text)) << row << "\n" << report.dump();
  }
};

// The range method example of "Measurement Systems Analysis Reference
// Manual", 3rd edition: ranges .05 .05 .05 .10 .10, average range .07, d2*
// (5 parts, 2 operators) 1.19, GR&R 5.15 x .07 / 1.19 = .3029; with the
// specification .5 to 1.0 (tolerance .5) % GRR of tolerance 60.59; the
// process spread .4662 gives 5.15 / 6 x .4662 = .4001 and % GRR of process
// 75.71.
TEST_F(ShortMethodStudy, TypedInReportedPrintedTransferredAndResumed) {
  start("MSR-RNG");
  ASSERT_TRUE(terminal->waitForText(2, 9, kShortMethodTitle));

  // Without a study F8 says so instead of doing nothing.
  terminal->keys({"F8"});
  ASSERT_TRUE(terminal->waitFor(
      [](const Screen& s) { return s.row(17).find("No Gage in Memory.") != std::string::npos; },
      "the notice without a gage"));
  terminal->keys({"Enter"});
  ASSERT_TRUE(terminal->waitForText(2, 9, kShortMethodTitle));

  ASSERT_NO_FATAL_FAILURE(createFirstGage(kShortMethodTitle, "g-9", "caliper", "digital", "DATA/GSH-LIB"));

  // The template: date kept, part number, characteristic, unit, the
  // specification and the process, 2 operators, 5 parts, performed by.
  terminal->keys({"F7"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "STUDY DETAIL"));
  terminal->keys({"Enter"});
  for (const char* value : {"p-1", "od", "mm", "0.5", "1.0", "0.4662"}) enter(value);
  terminal->keys({"DC", "DC"});
  enter("2");
  terminal->keys({"DC", "DC"});
  enter("5");
  terminal->type("j. smith");
  ASSERT_TRUE(terminal->waitForText(13, 30, "J. SMITH"));
  terminal->keys({"F5"});
  ASSERT_TRUE(terminal->waitFor([&](const Screen&) { return read("DATA/GSH-1.1").substr(26, 4) == "2 5 "; },
                                "the study header rewritten"));

  // F7 on the study detail: the cursor runs down operator A's column, then B's.
  terminal->keys({"F7"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "SHORT METHOD DATA ENTRY"));
  EXPECT_TRUE(terminal->waitForText(4, 2, "PART      OPER A      OPER B"));
  for (const char* value : {"0.85", "0.75", "1.00", "0.45", "0.50"}) enter(value);
  ASSERT_TRUE(terminal->waitForText(17, 35, "STUDY #: 1    OPER: B  PART:  1"));
  for (const char* value : {"0.80", "0.70", "0.95", "0.55", "0.60"}) enter(value);
  terminal->keys({"F5"});
  ASSERT_TRUE(terminal->waitForText(2, 65, "EDIT DATA"));
  const std::string study = read("DATA/GSH-1.1");
  ASSERT_EQ(study.size(), 6 * 140u);
  EXPECT_EQ(study.substr(140, 140), std::string(1, '\0') + "0.85    0.80    " + std::string(123, ' '));
  EXPECT_EQ(study.substr(5 * 140 + 1, 16), "0.50    0.60    ");
  ASSERT_NO_FATAL_FAILURE(backToOptionMenu(kShortMethodTitle));

  terminal->keys({"F8"});
  ASSERT_TRUE(terminal->waitForText(2, 9, kReportTitle));
  expectReportFigures();

  ASSERT_NO_FATAL_FAILURE(printReport());
  const std::string printout = read("LPT1");
  for (const char* line : {
           "\r\n                      RANGE (SHORT) METHOD\r\n",
           "\r\nGage Number:     G-9                    Minimum Spec:           0.5\r\n",
           "\r\n PART      OPER A      OPER B                                          RANGE\r\n",
           "\r\n  3        1.00        0.95                                            0.05\r\n",
           "\r\n Process Var. (Adjusted): 0.40                   Tolerance: 0.50\r\n",
           "\r\n Average Range: 0.07                             GR&R: 0.30\r\n",
           "\r\n % GRR (Tolerance):  60.59                       % GRR (Process Var.):  75.71\r\n",
           "\r\n\r\n Based on % Tol.: Gage system needs improvement. Make every effort to correct.\r\n\f\r\n"})
    EXPECT_NE(printout.find(line), std::string::npos) << line << printout;
  EXPECT_EQ(printout.substr(printout.size() - 3), "\f\r\n");

  // T: LEDGPOST takes the results and logs them; MSR-RNG again, the same
  // gage and study with its readings.
  std::vector<std::string> lines;
  ASSERT_NO_FATAL_FAILURE(transferAndResume({"MSR-RNG",
                                             {"Process Var (Adj.): .4         Tol:  .5      ",
                                              "Average Range:      .07       GR&R:  .3      ",
                                              "% GRR (Tolerance):    60.59                  ",
                                              "% GRR (Process Var.): 75.71                  ", std::string(45, ' ')},
                                             2, 9, kReportTitle},
                                            &lines));
  EXPECT_EQ(lines[1], "DATA");
  EXPECT_EQ(lines[13], lines[0]);  // the study was made today
  expectReportFigures();
}

}  // namespace
}  // namespace e2e
