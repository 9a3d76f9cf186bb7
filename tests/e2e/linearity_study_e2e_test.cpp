// MSR-SLP in a real terminal, from MSR-HUB's Study menu: a gage and the
// five-part, twelve-trial linearity study of the Measurement Systems
// Analysis Reference Manual (4th edition) typed in and saved, the report
// shown and printed to LPT1, the results handed to LEDGPOST, which logs them
// and starts MSR-SLP again on the same gage and study; Esc leads back to
// MSR-HUB.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/suite_directory.h"

namespace e2e {
namespace {

const std::string kLinearityTitle = "GAGE LINEARITY                            OPTION MENU";

// Master, then the twelve trials, of each part.
const std::vector<std::vector<std::string>> kStudy = {
    {"2.00", "2.70", "2.50", "2.40", "2.50", "2.70", "2.30", "2.50", "2.50", "2.40", "2.40", "2.60", "2.40"},
    {"4.00", "5.10", "3.90", "4.20", "5.00", "3.80", "3.90", "3.90", "3.90", "3.90", "4.00", "4.10", "3.80"},
    {"6.00", "5.80", "5.70", "5.90", "5.90", "6.00", "6.10", "6.00", "6.10", "6.40", "6.30", "6.00", "6.10"},
    {"8.00", "7.60", "7.70", "7.80", "7.70", "7.80", "7.80", "7.80", "7.70", "7.80", "7.50", "7.60", "7.70"},
    {"10.00", "9.10", "9.30", "9.50", "9.30", "9.40", "9.50", "9.50", "9.50", "9.60", "9.20", "9.30", "9.40"}};

class LinearityStudy : public SuiteTest {
 protected:
};

TEST_F(LinearityStudy, PublishedStudyTypedInReportedPrintedAndTransferred) {
  ASSERT_NO_FATAL_FAILURE(startFromStudyMenu("MSR-SLP"));

  // Before a gage: F3 and F8 say so.
  terminal->keys({"F8"});
  ASSERT_TRUE(terminal->waitFor([](const Screen& s) { return s.dump().find("No Gage in Memory.") != std::string::npos; },
                                "the notice of F8"));
  terminal->keys({"Enter"});
  ASSERT_TRUE(terminal->waitForText(2, 9, kLinearityTitle));

  ASSERT_NO_FATAL_FAILURE(createFirstGage(kLinearityTitle, "g-7", "micrometer", "outside", "DATA/GIL-LIB"));

  // The template: date kept, part number, characteristic, unit, no
  // tolerance, the process 6, then 5 parts and 12 trials.
  terminal->keys({"F7"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "STUDY DETAIL"));
  terminal->keys({"Enter"});
  for (const char* value : {"p-1", "od", "mm", "", "6"}) enter(value);
  terminal->keys({"DC", "DC"});
  enter("5");
  terminal->keys({"DC", "DC"});
  enter("12");
  ASSERT_TRUE(terminal->waitForText(11, 30, "12"));
  terminal->keys({"F5"});
  ASSERT_TRUE(terminal->waitForText(2, 65, "EDIT"));

  // F7 on the study detail: down each part's column.
  terminal->keys({"F7"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "MEASUREMENTS ENTRY"));
  for (const auto& part : kStudy)
    for (const std::string& value : part) enter(value);
  ASSERT_TRUE(terminal->waitForText(20, 35, "STUDY #: 1    TRIAL: 12      PART: 5"));
  const Screen entry = terminal->settled();
  EXPECT_TRUE(entry.has(6, 55, "10.00")) << entry.dump();
  EXPECT_TRUE(entry.has(18, 4, "12")) << entry.dump();
  terminal->keys({"F5"});
  ASSERT_TRUE(terminal->waitForText(2, 65, "EDIT DATA"));
  const std::string study = read("DATA/GIL-1.1");
  ASSERT_EQ(study.size(), 14 * 140u);
  EXPECT_EQ(study.substr(140 + 1, 48), "2.00    4.00    6.00    8.00    10.00   " + std::string(8, ' '));
  EXPECT_EQ(study.substr(13 * 140 + 1, 40), "2.40    3.80    6.10    7.70    9.40    ");
  ASSERT_NO_FATAL_FAILURE(backToOptionMenu(kLinearityTitle));

  // F8. The figures, worked apart from the program in single precision:
  // averages 2.4916666 4.125 6.0249996 7.7083325 9.383333, accuracies
  // -.49166656 -.125 -.02499962 .29166746 .6166668, ranges .4 1.3 .7 .3 .5;
  // slope .1316667, intercept -.7366666, fit .9779068, linearity .7900002,
  // % linearity 13.16667.
  terminal->keys({"F8"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "GAGE LINEARITY REPORT"));
  const Screen report = terminal->settled();
  const std::vector<std::pair<int, std::string>> rows = {
      {13, "║MASTER    2.00       4.00       6.00       8.00      10.00 "},
      {14, "║Part Avg  2.49       4.13       6.02       7.71       9.38 "},
      {15, "║Accuracy -0.49      -0.13      -0.02       0.29       0.62 "},
      {16, "║Range     0.40       1.30       0.70       0.30       0.50 "},
      {18, "║Accuracy =  0.13 * (Master Meas.) - 0.74 "},
      {20, "║Linearity:  0.79         % Linearity:  13.2       Goodness of Fit:  0.98 "}};
  for (const auto& [row, text] : rows) EXPECT_EQ(report.row(row).substr(0, text.size()), text) << report.dump();
  EXPECT_TRUE(report.has(6, 41, "Process (6 Std. Dev.): 6")) << report.dump();

  ASSERT_NO_FATAL_FAILURE(printReport());
  const std::string printout = read("LPT1");
  for (const char* line : {
           "\r\n MASTER    2.00       4.00       6.00       8.00      10.00\r\n",
           "\r\n T  3      2.40       4.20       5.90       7.80       9.50\r\n",
           "\r\n S  8      2.50       3.90       6.10       7.70       9.50\r\n",
           "\r\n   12      2.40       3.80       6.10       7.70       9.40\r\n",
           "\r\n Part Avg  2.49       4.13       6.02       7.71       9.38\r\n",
           "\r\n Accuracy -0.49      -0.13      -0.02       0.29       0.62\r\n",
           "\r\n Range     0.40       1.30       0.70       0.30       0.50\r\n",
           "\r\n Accuracy =  0.13 * (Master Meas.) - 0.74\r\n",
           "\r\n Linearity:  0.79         % Linearity:  13.2       Goodness of Fit:  0.98\f"})
    EXPECT_NE(printout.find(line), std::string::npos) << line << printout;
  EXPECT_EQ(printout.back(), '\f');

  // T: LEDGPOST logs the results; MSR-SLP again, with the same gage and
  // study and its readings.
  ASSERT_NO_FATAL_FAILURE(transferAndResume({"MSR-SLP",
                                             {"ACCURACY = .13 * (Master Meas) - .74         ",
                                              "LINEARITY: .79           %LINEARITY: 13.2    ",
                                              "GOODNESS OF FIT: .98                         ", std::string(45, ' '),
                                              std::string(45, ' ')},
                                             2, 9, "GAGE LINEARITY REPORT"}));
  EXPECT_TRUE(terminal->waitForText(4, 18, "G-7"));
  EXPECT_TRUE(terminal->waitForText(18, 2, "Accuracy =  0.13 * (Master Meas.) - 0.74"));
  // Leaving asks about unsaved data (the gage came back by a retrieve).
  ASSERT_NO_FATAL_FAILURE(leaveToMainMenu(kLinearityTitle));
}

}  // namespace
}  // namespace e2e
