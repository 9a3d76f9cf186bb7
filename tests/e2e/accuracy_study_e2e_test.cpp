// MSR-BIA in a real terminal from long method data: a 2 x 2 x 2 study typed
// into MSR-AVR, then from MSR-HUB's Study menu MSR-BIA, whose F2 takes that
// study's operator averages into an accuracy gage and study; the masters are
// typed in, the report shown and printed, the results handed to LEDGPOST,
// which starts MSR-BIA again on the same gage and study; Esc leads back to
// MSR-HUB. The long method's files stay as MSR-AVR wrote them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/suite_directory.h"

namespace e2e {
namespace {

const std::string kMainMenuTitle = "GAGE ANALYSIS                             MAIN MENU";
const std::string kStudyMenuTitle = "MEASUREMENT SYSTEM ANALYSIS - GAGE CAPABILITY";
const std::string kLongMethodTitle = "GAGE CAPABILITY - LONG METHOD             OPTION MENU";
const std::string kAccuracyTitle = "ACCURACY                                  OPTION MENU";

class AccuracyStudy : public SuiteTest {
 protected:
  std::string longMethodFiles() const {
    return read("DATA/GLN-LIB") + "|" + read("DATA/GLN-1.IDX") + "|" + read("DATA/GLN-1.1");
  }
};

TEST_F(AccuracyStudy, FromLongMethodDataThroughReportPrintAndTransferAndBack) {
  ASSERT_NO_FATAL_FAILURE(startFromStudyMenu("MSR-AVR"));

  // MSR-AVR: gage G-7 and a study of 2 operators, 2 parts, 2 trials,
  // tolerance 1.0 to 1.5, process 0.6.
  ASSERT_NO_FATAL_FAILURE(createFirstGage(kLongMethodTitle, "g-7", "caliper", "digital", "DATA/GLN-LIB"));
  terminal->keys({"F7"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "STUDY DETAIL"));
  terminal->keys({"Enter"});
  for (const char* value : {"p-1", "od", "mm", "1.0", "1.5", "0.6"}) enter(value);
  for (int count = 0; count < 3; ++count) {
    terminal->keys({"DC", "DC"});
    enter("2");
  }
  ASSERT_TRUE(terminal->waitForText(11, 30, "2"));
  terminal->keys({"F5"});
  ASSERT_TRUE(terminal->waitForText(2, 65, "EDIT"));
  // Readings by trial, operator A parts 1 and 2, then B. Part means:
  // A 1.21, 1.31; B 1.23, 1.33. Operator averages A 1.26, B 1.28.
  terminal->keys({"F7"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "LONG METHOD DATA ENTRY"));
  for (const char* value : {"1.20", "1.30", "1.23", "1.33"}) enter(value);
  terminal->keys({"NPage"});
  ASSERT_TRUE(terminal->waitForText(17, 35, "STUDY #: 1    TRIAL: 2"));
  for (const char* value : {"1.22", "1.32", "1.23", "1.33"}) enter(value);
  terminal->keys({"F5"});
  ASSERT_TRUE(terminal->waitForText(2, 65, "EDIT DATA"));
  ASSERT_TRUE(terminal->waitFor([&](const Screen&) { return read("DATA/GLN-1.1").size() == 3 * 140; },
                                "the readings written"));
  ASSERT_NO_FATAL_FAILURE(backToOptionMenu(kLongMethodTitle));
  const std::string longFiles = longMethodFiles();

  // Back in MSR-HUB: the Study menu's F3 starts MSR-BIA.
  terminal->keys({"Escape"});
  ASSERT_TRUE(terminal->waitForText(2, 9, kMainMenuTitle));
  terminal->keys({"F2"});
  ASSERT_TRUE(terminal->waitForText(2, 5, kStudyMenuTitle));
  terminal->keys({"F3"});
  ASSERT_TRUE(terminal->waitForText(2, 9, kAccuracyTitle));
  EXPECT_TRUE(terminal->settled().has(8, 9, "<F2> Use Long Method Data"));

  // F2: the long method's gage, then its study, then the masters 1.20 and 1.30.
  terminal->keys({"F2"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "GAGE LONG METHOD DATA"));
  ASSERT_TRUE(terminal->waitForText(5, 10, "G-7"));
  enter("1");
  ASSERT_TRUE(terminal->waitForText(4, 10, "Study Date"));
  ASSERT_TRUE(terminal->waitForText(5, 23, "P-1"));
  enter("1");
  ASSERT_TRUE(terminal->waitForText(2, 9, "MASTER MEASUREMENTS - Based on Long Method Data"));
  EXPECT_TRUE(terminal->settled().has(4, 2, "PART")) << terminal->screen().dump();
  enter("1.20");
  terminal->type("1.30");
  terminal->keys({"F5"});
  ASSERT_TRUE(terminal->waitForText(2, 65, "EDIT DATA"));
  terminal->keys({"Escape"});
  ASSERT_TRUE(terminal->waitForText(2, 9, kAccuracyTitle));
  EXPECT_EQ(longMethodFiles(), longFiles);
  const std::string study = read("DATA/GAC-1.1");
  ASSERT_EQ(study.size(), 3 * 140u);
  EXPECT_EQ(study.substr(140, 24), "2       1.26    1.28    ");
  EXPECT_EQ(study.substr(280, 24), "2       1.20    1.30    ");
  EXPECT_EQ(read("DATA/GAC-LIB").substr(51, 1), "L");

  // F8. Worked apart from the program: master average 1.25; accuracy A .01,
  // B .03; grand average 1.27, grand accuracy .02; % of the tolerance .5:
  // 2.0, 6.0, 4.0; % of the process .6: 1.7, 5.0, 3.3.
  terminal->keys({"F8"});
  ASSERT_TRUE(terminal->waitForText(3, 9, "ACCURACY REPORT - Based on Long Method Data"));
  const Screen report = terminal->settled();
  EXPECT_EQ(report.row(12), "║Master Avg: 1.25" + std::string(62, ' ') + "║") << report.dump();
  EXPECT_TRUE(report.has(15, 2, "   A         1.26           0.01                2.0              1.7"))
      << report.dump();
  EXPECT_TRUE(report.has(16, 2, "   B         1.28           0.03                6.0              5.0"))
      << report.dump();
  EXPECT_TRUE(report.has(19, 2, "Grand        1.27           0.02                4.0              3.3"))
      << report.dump();

  ASSERT_NO_FATAL_FAILURE(printReport());
  ASSERT_TRUE(terminal->waitForText(2, 9, kAccuracyTitle));
  const std::string printout = read("LPT1");
  for (const char* line : {"\r\nMaster Avg: 1.25\r\n",
                           "\r\n    A         1.26           0.01                2.0              1.7\r\n",
                           "\r\nGrand         1.27           0.02                4.0              3.3\r\n"})
    EXPECT_NE(printout.find(line), std::string::npos) << line << printout;
  // The measurements close the page, the form feed on their line.
  EXPECT_EQ(printout.substr(printout.size() - 25), "\r\n\r\n 1) 1.20     2) 1.30\f") << printout;

  // T: the five result lines to LEDGPOST.
  terminal->keys({"F8"});
  ASSERT_TRUE(terminal->waitForText(3, 9, "ACCURACY REPORT - Based on Long Method Data"));
  // MSR-BIA again on the same gage and study.
  ASSERT_NO_FATAL_FAILURE(transferAndResume({"MSR-BIA",
                                             {"OPR    AVG      ACCURACY   %TOL    %VARIATION",
                                              " A    1.26     .01          2         1.7    ",
                                              " B    1.28     .03          6         5      ", std::string(45, ' '),
                                              "GRAND 1.27     .02          4         3.3    "},
                                             3, 9, "ACCURACY REPORT - Based on Long Method Data"}));
  EXPECT_TRUE(terminal->waitForText(5, 18, "G-7"));
  EXPECT_TRUE(terminal->waitForText(12, 2, "Master Avg: 1.25"));
  terminal->keys({"Escape"});
  ASSERT_TRUE(terminal->waitForText(2, 9, kAccuracyTitle));
  terminal->keys({"Escape"});
  // A gage brought back counts as retrieved: leaving asks first.
  ASSERT_TRUE(terminal->waitFor([](const Screen& s) { return s.row(15).find("Lost") != std::string::npos; },
                                "the warning before leaving"));
  terminal->type("Y");
  ASSERT_TRUE(terminal->waitForText(2, 9, kMainMenuTitle));
  EXPECT_EQ(longMethodFiles(), longFiles);
}

}  // namespace
}  // namespace e2e
