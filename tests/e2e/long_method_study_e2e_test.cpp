// MSR-AVR in a real terminal, a whole study by the average and range method:
// a gage and a 2 x 2 x 2 study typed in and saved, the ranges verified, the
// report shown and printed to LPT1, the results handed to LEDGPOST, which
// logs them and starts MSR-AVR again on the same gage and study; and a
// study cleared on STUDY DETAIL takes its readings with it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/e2e/suite_directory.h"

namespace e2e {
namespace {

const std::string kLongMethodTitle = "GAGE CAPABILITY - LONG METHOD             OPTION MENU";

// The printed figures of the 2 x 2 x 2 study below.
const char* const kPrintedFigures[] = {
    "\r\nRepeatability     0.05             15.6          10.6              10.3\r\n",
    "\r\nReproducibility   0.01              1.9           1.3               1.3\r\n",
    "\r\nGage R & R        0.05             15.7          10.7              10.4\r\n",
    "\r\nPart to Part      0.34             98.8          67.6              99.5\r\n",
    "\r\nBased on % Tol.: Gage may be acceptable based upon importance of application.\r\n",
    "\r\nTolerance:   0.50       Process (Adjusted): 0.51      Study Var.:  0.34\r\n",
    "\r\nNo. Distinct Categories:  8.9 (Acceptable).                           \r\n"};

bool rowHas(const Screen& screen, int row, std::string_view text) {
  return screen.row(row).find(text) != std::string::npos;
}

class LongMethodStudy : public SuiteTest {
 protected:
  ::testing::AssertionResult waitForRowWith(int row, std::string_view text) {
    return terminal->waitFor([&](const Screen& s) { return rowHas(s, row, text); }, text);
  }

  // From the option menu, STUDY DETAIL of the first study: the date kept,
  // part p-1, characteristic, unit, the specification and the process, 2
  // operators, the given parts, 2 trials; saved with F5.
  void typeFirstStudy(const char* parts) {
    terminal->keys({"F7"});
    ASSERT_TRUE(terminal->waitForText(2, 9, "STUDY DETAIL"));
    terminal->keys({"Enter"});
    for (const char* value : {"p-1", "od", "mm", "1.0", "1.5", "0.6"}) enter(value);
    for (const char* count : {"2", parts, "2"}) {
      terminal->keys({"DC", "DC"});
      enter(count);
    }
    ASSERT_TRUE(terminal->waitForText(11, 30, "2"));
    terminal->keys({"F5"});
    ASSERT_TRUE(terminal->waitForText(2, 65, "EDIT"));
  }

  // F8 on the study in memory: the ranges of A and B verified, F7 to the
  // report, P to LPT1; returns the printout.
  std::string verifyReportAndPrint() {
    terminal->keys({"F8"});
    EXPECT_TRUE(terminal->waitForText(2, 9, "VERIFY RANGES AGAINST DERIVED UCL"));
    EXPECT_TRUE(waitForRowWith(18, "OPERATOR: A"));
    EXPECT_TRUE(rowHas(terminal->settled(), 7, "0.01      OK")) << terminal->screen().dump();
    terminal->keys({"NPage"});
    EXPECT_TRUE(waitForRowWith(18, "OPERATOR: B"));
    terminal->keys({"F7"});
    EXPECT_TRUE(terminal->waitForText(3, 9, " AVERAGE AND RANGE (LONG) METHOD"));
    const Screen report = terminal->settled();
    EXPECT_TRUE(report.has(14, 2, "Repeatability")) << report.dump();
    EXPECT_TRUE(report.has(20, 2, "Tolerance:  0.50")) << report.dump();
    terminal->keys({"P"});
    EXPECT_TRUE(terminal->waitFor([&](const Screen&) { return read("LPT1").find('\f') != std::string::npos; },
                                  "the report printed"));
    return read("LPT1");
  }
};

TEST_F(LongMethodStudy, TypedInVerifiedReportedPrintedAndTransferred) {
  start("MSR-AVR");
  ASSERT_TRUE(terminal->waitForText(2, 9, kLongMethodTitle));

  ASSERT_NO_FATAL_FAILURE(createFirstGage(kLongMethodTitle, "g-7", "caliper", "digital", "DATA/GLN-LIB"));

  // The template: 2 operators, 2 parts, 2 trials.
  ASSERT_NO_FATAL_FAILURE(typeFirstStudy("2"));

  // F7 on the study detail: the data entry grid, trial 1 then trial 2.
  terminal->keys({"F7"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "LONG METHOD DATA ENTRY"));
  for (const char* value : {"1.20", "1.30", "1.22", "1.31"}) enter(value);
  terminal->keys({"NPage"});
  ASSERT_TRUE(terminal->waitForText(17, 35, "STUDY #: 1    TRIAL: 2"));
  for (const char* value : {"1.21", "1.32", "1.23", "1.30"}) enter(value);
  terminal->keys({"F5"});
  ASSERT_TRUE(terminal->waitForText(2, 65, "EDIT DATA"));
  const std::string study = read("DATA/GLN-1.1");
  ASSERT_EQ(study.size(), 3 * 140u);
  EXPECT_EQ(study.substr(140 + 1, 16), "1.20    1.22    ");
  EXPECT_EQ(study.substr(140 + 41, 16), "1.21    1.23    ");
  EXPECT_EQ(study.substr(280 + 1, 16), "1.30    1.31    ");
  ASSERT_NO_FATAL_FAILURE(backToOptionMenu(kLongMethodTitle));

  // F8: every range of A and of B within the UCL, then the report.
  const std::string printout = verifyReportAndPrint();
  ASSERT_FALSE(HasFailure());
  EXPECT_NE(printout.find("QUALITY ASSURANCE - GAGE LABORATORY"), std::string::npos);
  EXPECT_EQ(printout.back(), '\f');
  // The figures, worked apart from the program in single precision: ranges
  // .01 .02 / .01 .01, R-double-bar .0125, d2*(4, 2) 1.21, EV .0532;
  // X-diff .005, AV .0065; Rp .095, d2*(1, 2) 1.41, PV .3379; TV .3421;
  // tolerance .5, process .6 x 5.15 / 6 = .515; ndc 8.89.
  for (const char* line : kPrintedFigures) EXPECT_NE(printout.find(line), std::string::npos) << line << printout;

  // T: LEDGPOST takes the results and logs them; MSR-AVR again, with the
  // same gage and study in memory.
  ASSERT_NO_FATAL_FAILURE(transferAndResume({"MSR-AVR",
                                             {"         5.15STD    %VAR    %TOL    %PROCESS ",
                                              "REPEAT    .05        15.6    10.6       10.3 ",
                                              "REPROD    .01        1.9     1.3        1.3  ",
                                              "G R&R     .05        15.7    10.7       10.4 ",
                                              "PART      .34        98.8    67.6       99.5 "},
                                             2, 9, "VERIFY RANGES AGAINST DERIVED UCL"}));
  EXPECT_TRUE(terminal->waitForText(18, 2, "GAGE #: G-7"));
  EXPECT_TRUE(terminal->waitForText(7, 12, "1.20"));
}

// The same study from a CSV file by msr-report, run in the suite directory:
// MSR-AVR retrieves it and reports and prints the figures of the typed one.
TEST_F(LongMethodStudy, ImportedFromCsvOpensAndReportsAsTyped) {
  {
    std::ofstream csv(suite() / "readings.csv", std::ios::binary);
    csv << "part,operator,trial,reading\n1,A,1,1.20\n2,A,1,1.30\n1,B,1,1.22\n2,B,1,1.31\n"
           "1,A,2,1.21\n2,A,2,1.32\n1,B,2,1.23\n2,B,2,1.30\n";
  }
  const std::string command = "cd '" + suite().string() +
                              "' && ./msr-report import AVR g-7 readings.csv --new-gage caliper digital"
                              " --part-number p-1 --characteristic od --unit mm --min-spec 1.0 --max-spec 1.5"
                              " --process 0.6 > imported.txt";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(read("imported.txt"), "1\n");
  const std::string study = read("DATA/GLN-1.1");
  ASSERT_EQ(study.size(), 3 * 140u);
  EXPECT_EQ(study.substr(140 + 1, 16), "1.20    1.22    ");
  EXPECT_EQ(study.substr(280 + 41, 16), "1.32    1.30    ");

  start("MSR-AVR");
  ASSERT_TRUE(terminal->waitForText(2, 9, kLongMethodTitle));
  terminal->keys({"F4"});
  ASSERT_TRUE(terminal->waitForText(5, 2, " 1      G-7"));
  terminal->type("1");
  terminal->keys({"Enter"});
  ASSERT_TRUE(terminal->waitForText(2, 9, kLongMethodTitle));
  const std::string printout = verifyReportAndPrint();
  ASSERT_FALSE(HasFailure());
  for (const char* line : kPrintedFigures) EXPECT_NE(printout.find(line), std::string::npos) << line << printout;
}

TEST_F(LongMethodStudy, StudyClearedOnStudyDetailLeavesNoReadingsForTheNextStudy) {
  start("MSR-AVR");
  ASSERT_TRUE(terminal->waitForText(2, 9, kLongMethodTitle));
  terminal->keys({"F1"});
  ASSERT_TRUE(terminal->waitForText(4, 2, "Gage Number:"));
  terminal->type("g-9");
  terminal->keys({"Escape"});
  ASSERT_TRUE(terminal->waitForText(2, 9, kLongMethodTitle));
  terminal->keys({"F5"});
  ASSERT_TRUE(terminal->waitFor([&](const Screen&) { return read("DATA/GLN-LIB").size() == 75; },
                                "the gage and its first study written"));

  // Study 1: 2 operators, 1 part, 2 trials, its readings saved.
  ASSERT_NO_FATAL_FAILURE(typeFirstStudy("1"));
  terminal->keys({"F7"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "LONG METHOD DATA ENTRY"));
  for (const char* value : {"1.20", "1.30"}) enter(value);
  terminal->keys({"NPage"});
  ASSERT_TRUE(terminal->waitForText(17, 35, "STUDY #: 1    TRIAL: 2"));
  for (const char* value : {"1.21", "1.31"}) enter(value);
  terminal->keys({"F5"});
  ASSERT_TRUE(terminal->waitForText(2, 65, "EDIT DATA"));
  const std::string first = read("DATA/GLN-1.1");
  ASSERT_EQ(first.size(), 2 * 140u);
  terminal->keys({"Escape"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "STUDY DETAIL"));

  // F9 answered Y, then a new study typed and saved.
  terminal->keys({"F9"});
  ASSERT_TRUE(terminal->waitFor([&](const Screen& s) { return rowHas(s, 9, "Study will be Cleared from Memory."); },
                                "the clear warning"));
  terminal->type("Y");
  ASSERT_TRUE(terminal->waitFor([&](const Screen& s) { return !rowHas(s, 4, "P-1"); }, "the study texts cleared"));
  terminal->keys({"Enter"});
  enter("p-2");
  for (int field = 0; field < 5; ++field) terminal->keys({"Enter"});
  for (const char* count : {"2", "1", "2"}) enter(count);
  ASSERT_TRUE(terminal->waitForText(11, 30, "2"));
  terminal->keys({"F5"});
  ASSERT_TRUE(terminal->waitFor([&](const Screen&) { return read("DATA/GLN-1.2").size() == 140; },
                                "the new study written"));

  // Its data entry starts empty, and F5 writes no reading of study 1.
  terminal->keys({"F7"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "LONG METHOD DATA ENTRY"));
  const Screen entry = terminal->settled();
  EXPECT_TRUE(entry.has(2, 65, "ENTER DATA")) << entry.dump();
  EXPECT_FALSE(rowHas(entry, 5, "1.20")) << entry.dump();
  terminal->keys({"F5"});
  ASSERT_TRUE(terminal->waitFor([&](const Screen&) { return read("DATA/GLN-1.2").size() == 2 * 140u; },
                                "the new study's data record written"));
  EXPECT_EQ(read("DATA/GLN-1.2").substr(140 + 1, 120), std::string(120, ' '));
  EXPECT_EQ(read("DATA/GLN-1.1"), first);
}

}  // namespace
}  // namespace e2e
