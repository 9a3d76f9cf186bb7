// MSR-NST in a real terminal, from MSR-HUB's Study menu: a gage and its
// nested study of a burst test (3 operators, 5 parts each, 2 readings) typed
// in operator by operator and saved, both report pages shown, the report
// printed to LPT1, the results handed to LEDGPOST, which logs them and
// starts MSR-NST again on the same gage and study.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/suite_directory.h"

namespace e2e {
namespace {

const std::string kNestedTitle = "GAGE R&R NESTED - DESTRUCTIVE TEST        OPTION MENU";

// Per operator, reading 1 of parts 1 to 5, then reading 2 of each: the
// order of the grid's cells.
const std::vector<std::vector<std::string>> kByOperator = {
    {"12.3", "12.9", "12.1", "12.7", "12.4", "12.5", "12.6", "12.0", "12.9", "12.2"},
    {"12.8", "13.0", "12.6", "13.2", "12.9", "13.1", "12.7", "12.9", "13.0", "13.1"},
    {"12.2", "12.5", "12.8", "12.1", "12.6", "12.4", "12.3", "12.6", "12.3", "12.7"},
};

class NestedStudyProgram : public SuiteTest {};

TEST_F(NestedStudyProgram, BurstTestTypedInByOperatorReportedPrintedAndTransferred) {
  // MSR-HUB's Study menu row 11: <F7> Gage R&R Nested (Destructive).
  ASSERT_NO_FATAL_FAILURE(startFromStudyMenu("MSR-NST"));
  ASSERT_NO_FATAL_FAILURE(createFirstGage(kNestedTitle, "b-7", "burst tester", "hydraulic", "DATA/GNS-LIB"));

  // The template: date kept, part number, characteristic, unit and the
  // specification; no historical standard deviation, 6 sd and the counts
  // 3, 5 and 2 kept.
  terminal->keys({"F7"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "STUDY DETAIL"));
  terminal->keys({"Enter"});
  for (const char* value : {"hose 12", "burst", "mpa", "12.0", "14.0"}) enter(value);
  ASSERT_TRUE(terminal->waitForText(9, 2, "Number of Operators (2-10):"));
  terminal->keys({"F5"});
  ASSERT_TRUE(terminal->waitForText(2, 65, "EDIT"));

  terminal->keys({"F7"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "GAGE R&R NESTED - READINGS BY OPERATOR"));
  for (std::size_t o = 0; o < kByOperator.size(); ++o) {
    if (o > 0) {
      terminal->keys({"NPage"});
      ASSERT_TRUE(terminal->waitForText(4, 2, std::string("OPERATOR ") + static_cast<char>('A' + o)));
    }
    for (const std::string& value : kByOperator[o]) enter(value);
  }
  ASSERT_TRUE(terminal->waitForText(10, 28, "12.7"));
  terminal->keys({"F5"});
  ASSERT_TRUE(terminal->waitForText(2, 65, "EDIT DATA"));
  const std::string study = read("DATA/GNS-1.1");
  ASSERT_EQ(study.size(), 13 * 140u);
  EXPECT_EQ(study.substr(140, 20), "010112.3    12.5    ");
  EXPECT_EQ(study.substr(9 * 140, 20), "030112.2    12.4    ");
  ASSERT_NO_FATAL_FAILURE(backToOptionMenu(kNestedTitle));

  terminal->keys({"F8"});
  ASSERT_TRUE(terminal->waitForText(3, 9, "GAGE R&R NESTED - ANALYSIS OF VARIANCE"));
  EXPECT_TRUE(terminal->waitForText(13, 2, "Operator          2    1.504667      0.7523333     6.839394     0.0104"));
  EXPECT_TRUE(terminal->waitForText(19, 2, "Gage R&R % Study Var.:  82.20"));
  terminal->keys({"C"});
  ASSERT_TRUE(terminal->waitForText(3, 9, "GAGE R&R NESTED - COMPONENTS OF VARIATION"));
  EXPECT_TRUE(terminal->waitForText(8, 2, "Reproducibility  0.06423333  48.82    0.253443    1.520658    69.87   76.03"));
  terminal->keys({"Escape"});
  ASSERT_TRUE(terminal->waitForText(3, 9, "GAGE R&R NESTED - ANALYSIS OF VARIANCE"));

  ASSERT_NO_FATAL_FAILURE(printReport());
  const std::string printout = read("LPT1");
  EXPECT_NE(printout.find("\r\nTotal Gage R&R    0.0889      67.57    0.298161    1.788966    82.20   89.45\r\n"),
            std::string::npos)
      << printout;
  EXPECT_EQ(printout.substr(printout.size() - 4), ".\r\n\f");
  // MSR-NST again, with the same gage and study and its readings.
  ASSERT_NO_FATAL_FAILURE(transferAndResume({"MSR-NST",
                                             {"GRR %SV: 82.2         %Tol: 89.45            ",
                                              "Repeat. %SV: 43.3     %Tol: 47.12            ",
                                              "Reprod. %SV: 69.87    %Tol: 76.03            ",
                                              "ndc: 1                Part %SV: 56.95        ",
                                              "Verdict: Gage system needs improvement       "},
                                             3, 9, "GAGE R&R NESTED - ANALYSIS OF VARIANCE"}));
  EXPECT_TRUE(terminal->waitForText(5, 18, "B-7"));
  EXPECT_TRUE(terminal->waitForText(19, 26, "82.20"));
  ASSERT_NO_FATAL_FAILURE(leaveToMainMenu(kNestedTitle));
}

}  // namespace
}  // namespace e2e
