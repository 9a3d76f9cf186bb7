/*
 * Drives the report screen, its data table and its ANOVA page with scripted keys, then reads back
 * the virtual screen, the printer file and the hand-off file. The ReportScreen fixture fills a
 * session and a grid; its run() computes the averages and ranges and opens the report. When the
 * keys run out while a page waits for one, console::ScriptEnded ends the run and the screen stays
 * as last drawn, which is what the checks read. A test that alters the study or the workspace does
 * so before run(), which takes both as they then stand.
 */
#include "longmethod/long_report.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/program_start.h"
#include "console/virtual_console.h"
#include "longmethod/range_verification.h"
#include "golden_row.h"
#include "longmethod/long_anova_page.h"
#include "longmethod/long_headline.h"
#include "methodkit/report_texts.h"
#include "manual_long_study.h"
#include "virtual_platform.h"
#include "workbench/hand_off.h"
#include "workbench/screen_colours.h"

namespace longmethod {
namespace {

using workbench::StudyText;

std::string b(std::size_t n) { return std::string(n, ' '); }

// texts[operator - 1][part - 1][trial - 1]
using StudyTexts = std::vector<std::vector<std::vector<std::string>>>;

// Two operators, three parts, two trials, one decimal. Worked by hand from
// the average and range rules in single precision: ranges A .2 .1 .3,
// B .2 0 .1; R-double-bar .15; g = 6, d2* 1.18: EV .6547; X-diff .0833,
// d2* 1.41: AV .1457; R&R .6707; Rp 1.0, d2* 1.91: PV 2.696; TV 2.778;
// ndc 5.67. Tolerance 12.0 - 9.0 = 3; process 1.2 x 5.15 / 6 = 1.03.
const StudyTexts kStudy = {
    {{"10.0", "10.2"}, {"10.5", "10.4"}, {"11.0", "11.3"}},
    {{"10.1", "10.3"}, {"10.6", "10.6"}, {"11.2", "11.1"}},
};

using testsupport::framedRow;
using testsupport::Placed;

// GoogleTest builds a new fixture for each test, so changes to the grid, the workspace or the
// printer file do not carry over between tests. Within one test they do, and several tests below
// rely on that by running the report twice.
class ReportScreen : public ::testing::Test {
 protected:
  // Leaves the session as if a gage and its first study had been opened. The record number 7,
  // position 2 and study date come back in the hand-off test, and the heading comes back in the
  // printouts. The study date differs from 12-22-2026, the date the pages show, so a mix-up of the
  // two would be noticed.
  ReportScreen() {
    session.colours = workbench::screenColoursFor("");
    session.config.reportHeading = "METROLOGY LAB 1";
    auto& w = session.workspace;
    w.gageRecordNumber = 7;
    w.gageStatus = workbench::kGageEdit;
    w.gageNumber = "G-100";
    w.gageName = "MICROMETER";
    w.gageType = "OUTSIDE";
    w.studyNumberText = "1";
    w.studyNumber = 1;
    w.studyPosition = 2;
    w.studyDate = "12-01-2026";
    w.text(StudyText::PartNumber) = "PN-7";
    w.text(StudyText::Characteristic) = "DIAMETER";
    w.text(StudyText::MinimumSpec) = "9.0";
    w.text(StudyText::MaximumSpec) = "12.0";
    w.text(StudyText::Process) = "1.2";
    w.text(StudyText::PerformedBy) = "J. SMITH";
    w.text(StudyText::Comment) = "SHIFT 2";
    setStudy(kStudy);
  }

  // Takes the counts from the first operator and the first part, so the texts must be rectangular
  // and must not be empty. Cells beyond the new counts keep what an earlier study left there:
  // after kStudy, a study of two parts leaves part 3 in the grid, outside the counts.
  void setStudy(const StudyTexts& texts) {
    const int operators = static_cast<int>(texts.size());
    const int parts = static_cast<int>(texts[0].size());
    const int trials = static_cast<int>(texts[0][0].size());
    auto& w = session.workspace;
    w.setCount(StudyText::Operators, operators);
    w.setCount(StudyText::Parts, parts);
    w.setCount(StudyText::Trials, trials);
    // The grid counts from 1 and takes the part first, the texts count from 0 and take the
    // operator first: texts[1][0][1] goes to cell(1, 2, 2).
    for (int o = 1; o <= operators; ++o)
      for (int part = 1; part <= parts; ++part)
        for (int t = 1; t <= trials; ++t)
          method.grid.cell(part, o, t) = texts[static_cast<std::size_t>(o - 1)]
                                              [static_cast<std::size_t>(part - 1)]
                                              [static_cast<std::size_t>(t - 1)];
  }

  // Runs the report with the keys; true when it returned (Esc) before the
  // script was used up.
  bool run(const std::string& script) {
    p.con.type(script);
    // Only ScriptEnded is caught. The ProgramStarted of a transfer passes through to the test that
    // expects it.
    try {
      // The averages and ranges of a verification that changed nothing.
      const StudyCounts counts = studyCounts(session);
      showLongReport(session, method,
                     computeLongAveragesAndRanges(method.grid, counts, prepareLongDataMask(method.grid, counts)));
      return true;
    } catch (const console::ScriptEnded&) {
      // For most tests this is the wanted end: the page was drawn and was waiting for the next
      // key.
      return false;
    }
  }

  // Compares the whole row with its frame, so text left over between or after the listed items
  // fails the check. An empty list stands for a row with nothing inside the frame.
  void expectRow(int row, const std::vector<Placed>& items) {
    EXPECT_EQ(p.con.row(row), framedRow(items)) << "row " << row;
  }

  // The table rows 14-17 and the summary rows 18, 20 and 21.
  struct Figures {
    // Must hold four rows, in the order repeatability, reproducibility, gage R & R, part to part:
    // expectFigures() indexes 0 to 3 without a check.
    std::vector<std::vector<Placed>> tableRows;
    std::string verdict;
    std::vector<Placed> summary;
    std::vector<Placed> categories;
  };
  void expectFigures(const Figures& f) {
    for (int k = 0; k < 4; ++k) expectRow(14 + k, f.tableRows[static_cast<std::size_t>(k)]);
    expectRow(18, {{2, "Based on % Tol.: " + f.verdict}});
    expectRow(19, {});
    expectRow(20, f.summary);
    expectRow(21, f.categories);
  }

  std::vector<std::string> printedLines() { return p.printedLines(); }

  // The order of these members matters: the session is built from the platform and the method, so
  // both must be declared before it. They are then also destroyed after it.
  testsupport::VirtualPlatform p;
  LongMethod method;
  workbench::StudySession session{p.platform, longMethodProgram(), method};
};

const char* const kAcceptable = "(Acceptable).                           ";

TEST_F(ReportScreen, WithToleranceAndProcess) {
  // No keys at all: the report is drawn and the first wait for a key ends the run, hence false.
  EXPECT_FALSE(run(""));
  EXPECT_EQ(session.screenNumber, 7);
  EXPECT_EQ(p.con.text(2, 9, 33), "VARIABLE MEASUREMENT SYSTEM STUDY");
  EXPECT_EQ(p.con.text(3, 9, 32), " AVERAGE AND RANGE (LONG) METHOD");
  EXPECT_EQ(p.con.text(2, 65, 10), "12-22-2026");
  expectRow(5, {{2, "Gage Number:"}, {18, "G-100"}, {41, "Minimum Spec:"}, {64, "9.0"}});
  expectRow(6, {{2, "Gage Name:"}, {18, "MICROMETER"}, {41, "Maximum Spec:"}, {64, "12.0"}});
  expectRow(7, {{2, "Gage Type:"}, {18, "OUTSIDE"}, {41, "Process (6 Std. Dev.):"}, {64, "1.2"}});
  expectRow(8, {{2, "Part No./Name:"}, {18, "PN-7"}, {41, "Characteristic:"}, {64, "DIAMETER"}});
  expectRow(9, {});
  expectRow(10, {{2, "Comment:SHIFT 2"}});
  expectRow(12, {{20, "5.15"}, {35, "% VAR."}, {50, " %"}, {65, "% PROCESS"}});
  expectRow(13, {{20, "STD. DEV"}, {35, "STUDY"}, {50, "TOL."}, {65, "(ADJUSTED)"}});
  // Traced for repeatability, EV .6547: over TV 2.778 it is 23.6 %, over the tolerance of 3 it is
  // 21.8 %, over the process of 1.03 it is 63.6 %. Part to part against the process does not use
  // PV: the R&R is taken out of the process, sqrt(1.03^2 - .6707^2) = .782, and .782 / 1.03 is
  // 75.9 %.
  expectFigures({{{{2, "Repeatability"}, {19, " 0.7"}, {35, " 23.6"}, {49, " 21.8"}, {67, " 63.6"}},
                  {{2, "Reproducibility"}, {19, " 0.1"}, {35, "  5.2"}, {49, "  4.9"}, {67, " 14.1"}},
                  {{2, "Gage R & R"}, {19, " 0.7"}, {35, " 24.1"}, {49, " 22.4"}, {67, " 65.1"}},
                  {{2, "Part to Part"}, {19, " 2.7"}, {35, " 97.0"}, {49, " 89.9"}, {67, " 75.9"}}},
                 "Gage may be acceptable based upon importance of application.",
                 {{2, "Tolerance:"}, {13, "  3.0"}, {25, "Process (Adjusted):"}, {45, " 1.0"},
                  {55, "Study Var.:"}, {68, " 2.8"}},
                 {{2, "No. Distinct Categories:"}, {27, std::string(" 5.7 ") + kAcceptable}}});
  // The figure " 0.7" starts at column 19 with a blank, so column 20 holds its first digit.
  const console::Cell& figure = p.con.cell(14, 20);
  EXPECT_EQ(std::pair(int{figure.fg}, int{figure.bg}), std::pair(15, 9));
}

// The lab overview's headline of the study is the screen's: its % R&R of
// the tolerance and of the study variation and its categories, as shown on
// rows 16 and 21, and the standing of the verdict on row 18.
TEST_F(ReportScreen, HeadlineHoldsTheFiguresAndTheVerdictTheScreenShows) {
  // The second pass reuses the session with the minimum specification removed, so the same grid is
  // judged once with a tolerance and once without.
  for (const bool tolerance : {true, false}) {
    SCOPED_TRACE(tolerance);
    if (!tolerance) session.workspace.text(StudyText::MinimumSpec) = "";
    EXPECT_FALSE(run(""));
    // The headline is computed from the grid and the specifications on its own path, not read from
    // the screen; the test ties the two paths together.
    const methodkit::Headline h = longHeadline(
        computeLongStudy(method.grid, studyCounts(session), methodkit::specificationTexts(session)));
    // Cuts a figure out of row 16 and strips the blanks around it: six columns from 35 hold " 24.1
    // " and give "24.1". A field of blanks only makes substr throw, which fails the test.
    const auto shown = [&](int column, int width) {
      std::string t = p.con.text(16, column, width);
      return t.substr(t.find_first_not_of(' '), t.find_last_not_of(' ') - t.find_first_not_of(' ') + 1);
    };
    ASSERT_EQ(h.figures.size(), 3u);
    EXPECT_EQ(h.figures[1].text, shown(35, 6));
    // The categories field starts at column 27 with a blank, so the three characters of "5.7"
    // stand at 28 to 30.
    EXPECT_EQ(h.figures[2].text, p.con.text(21, 28, 3));
    if (tolerance) {
      EXPECT_EQ(h.figures[0].text, shown(49, 6));
      // The R&R takes 22.4 % of the tolerance, which falls in the middle verdict.
      EXPECT_EQ(h.standing, methodkit::Standing::Marginal);
      EXPECT_EQ(h.reason, "Gage may be acceptable based upon importance of application.");
      EXPECT_NE(p.con.row(18).find(h.reason), std::string::npos);
    } else {
      EXPECT_EQ(h.figures[0].text, "N/A");
      // A missing tolerance leaves the verdict open, although the other two figures are still
      // there.
      EXPECT_EQ(h.standing, methodkit::Standing::NotAvailable);
      EXPECT_NE(h.reason.find("no tolerance"), std::string::npos);
    }
  }
}

TEST_F(ReportScreen, WithoutToleranceAndProcessAfterAStudyThatHadThem) {
  // This first run fills the % TOL. and % PROCESS columns. Without it the later check could not
  // tell a cleared column from one that had never been written.
  EXPECT_FALSE(run(""));
  auto& w = session.workspace;
  // The maximum of 12.0 stays: one limit alone gives no tolerance, so the line reads N/A. The %
  // VAR. figures do not change, as they rest on the readings alone.
  w.text(StudyText::MinimumSpec) = "";
  w.text(StudyText::Process) = "";
  EXPECT_FALSE(run(""));
  expectRow(5, {{2, "Gage Number:"}, {18, "G-100"}, {41, "Minimum Spec:"}});
  expectRow(7, {{2, "Gage Type:"}, {18, "OUTSIDE"}, {41, "Process (6 Std. Dev.):"}});
  // Nothing of the study before shows through.
  expectFigures({{{{2, "Repeatability"}, {19, " 0.7"}, {35, " 23.6"}},
                  {{2, "Reproducibility"}, {19, " 0.1"}, {35, "  5.2"}},
                  {{2, "Gage R & R"}, {19, " 0.7"}, {35, " 24.1"}},
                  {{2, "Part to Part"}, {19, " 2.7"}, {35, " 97.0"}}},
                 "N/A",
                 {{2, "Tolerance:"}, {13, "N/A"}, {25, "Process (Adjusted):"}, {45, "N/A"},
                  {55, "Study Var.:"}, {68, " 2.8"}},
                 {{2, "No. Distinct Categories:"}, {27, std::string(" 5.7 ") + kAcceptable}}});
}

TEST_F(ReportScreen, ProcessBelowTheGageRRShowsDashesForPartToPart) {
  session.workspace.text(StudyText::Process) = "0.6";  // 0.515 against an R&R of .67
  EXPECT_FALSE(run(""));
  // .515^2 - .6707^2 is negative, so no part variation is left to take a root of, and dashes stand
  // in its place. The R&R row still shows its ratio, .6707 / .515 = 130.2 %.
  EXPECT_EQ(p.con.text(17, 67, 5), "-----");
  EXPECT_EQ(p.con.text(16, 67, 5), "130.2");
}

TEST_F(ReportScreen, StudiesThatCannotBeComputedOpenWithNotAvailable) {
  struct Case {
    const char* name;
    StudyTexts texts;
    Figures figures;
  };
  const std::vector<Placed> noFigures;
  // In the second case EV 1.006 is 33.5 % of the tolerance and 97.7 % of the process. Part to part
  // has no PV and reads N/A in three columns, yet its process figure exists, because it needs only
  // the process and the R&R: sqrt(1 - .977^2) is about 21.5 %. The N/A of TV empties the % VAR.
  // column of figures in all four rows.
  const std::vector<Case> cases = {
      {"every part deleted",
       {{{"DELETED", "DELETED"}, {"DELETED", "DELETED"}}, {{"DELETED", "DELETED"}, {"DELETED", "DELETED"}}},
       {{{{2, "Repeatability"}, {19, "N/A"}, {35, "N/A"}, {49, "N/A"}, {67, "N/A"}},
         {{2, "Reproducibility"}, {19, "N/A"}, {35, "N/A"}, {49, "N/A"}, {67, "N/A"}},
         {{2, "Gage R & R"}, {19, "N/A"}, {35, "N/A"}, {49, "N/A"}, {67, "N/A"}},
         {{2, "Part to Part"}, {19, "N/A"}, {35, "N/A"}, {49, "N/A"}, {67, "N/A"}}},
        "N/A",
        // No part gives the data a digit: the mask is "." (the process of 1.03
        // is too wide for it) and the tolerance's "#.".
        {{2, "Tolerance:"}, {13, "3."}, {25, "Process (Adjusted):"}, {45, "%1."}, {55, "Study Var.:"},
         {68, "N/A"}},
        {{2, "No. Distinct Categories:"}, {27, "N/A"}}}},
      // d2*(1, 1) does not exist, so there is no part variation; EV and AV
      // still are: ranges .2 and .3, d2*(2, 2) 1.28, EV 1.006, v < 0.
      {"one part left",
       {{{"10.0", "10.2"}, {"DELETED", "DELETED"}}, {{"10.1", "10.4"}, {"DELETED", "DELETED"}}},
       {{{{2, "Repeatability"}, {19, " 1.0"}, {35, "N/A"}, {49, " 33.5"}, {67, " 97.7"}},
         {{2, "Reproducibility"}, {19, " 0.0"}, {35, "N/A"}, {49, "  0.0"}, {67, "  0.0"}},
         {{2, "Gage R & R"}, {19, " 1.0"}, {35, "N/A"}, {49, " 33.5"}, {67, " 97.7"}},
         {{2, "Part to Part"}, {19, "N/A"}, {35, "N/A"}, {49, "N/A"}, {67, " 21.5"}}},
        "Gage system needs improvement. Make every effort to correct.",
        {{2, "Tolerance:"}, {13, "  3.0"}, {25, "Process (Adjusted):"}, {45, " 1.0"}, {55, "Study Var.:"},
         {68, "N/A"}},
        {{2, "No. Distinct Categories:"}, {27, "N/A"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setStudy(c.texts);
    // Returning on Esc does not clear the page, so the figures can still be read afterwards.
    EXPECT_TRUE(run("{Esc}"));  // drawn, and left as any report is
    expectFigures(c.figures);
  }
}

TEST_F(ReportScreen, FiguresOfTheToleranceLineKeepToTheirColumns) {
  // Five integer digits in one reading, six decimals in another: the
  // DataMask "#####.######" is wider than the room before the next label
  // (and the tolerance's mask one wider still). Each figure is then written
  // without its leading blanks, right-aligned before the next label.
  setStudy({{{"12345.5", "12345.6"}, {"1.234567", "1.234568"}}, {{"12345.4", "12345.5"}, {"1.234566", "1.234569"}}});
  EXPECT_TRUE(run("{Esc}"));
  // Positions in the string count from 0 and columns from 1, so substr(1, 23) covers columns 2 to
  // 24 and position 0 is the left frame.
  const std::string row = p.con.row(20);
  EXPECT_EQ(row.substr(1, 23), "Tolerance:    3.000000 ");
  EXPECT_EQ(row.substr(24, 30), "Process (Adjusted):  1.030000 ");
  EXPECT_EQ(row.substr(54, 13), "Study Var.:  ");
  // The figure has 12 characters and fills columns 68 to 79, up against the frame at 80. At this
  // size a single moves in steps of 1/256: 55/256 is .21484375, shown as .214844, so a change in
  // the order of the arithmetic can show up here.
  EXPECT_EQ(row.substr(67, 13), "45087.214844\xBA");  // the frame stays
}

// F8 prepares the DataMask once. Here operator A's first trial of part 1 is
// the only reading with three decimals, and part 1's range is above the
// UCL; once it is deleted on the verification screen, the report still
// rests on the ranges the verification showed, rounded to three decimals
// (R-double-bar .0375), and writes its figures with ##.###. Worked by hand
// in single precision: EV .0375 / 1.21 x 5.15 = .1596, AV 0, Rp .2225,
// PV 1.1053, TV 1.1164, ndc 9.77; tolerance 1, process .515.
TEST_F(ReportScreen, FiguresRestOnTheRangesTheVerificationShowed) {
  // This test enters through longMethodReport, because the verification screen has to come first;
  // run() would skip it by calling showLongReport directly.
  auto& w = session.workspace;
  w.dataLoaded = true;
  w.text(StudyText::MinimumSpec) = "10";
  w.text(StudyText::MaximumSpec) = "11";
  w.text(StudyText::Process) = "0.6";
  // The report as F7 opens it, and again after R.
  for (const char* keys : {"D{PgDn}{F7}", "D{PgDn}{F7}R"}) {
    SCOPED_TRACE(keys);
    // Must be set again for each pass, since the keys of the pass before have deleted part 1 from
    // the grid.
    setStudy({{{"10.125", "12.0"}, {"10.1", "10.14"}, {"10.5", "10.52"}},
              {{"10.1", "10.15"}, {"10.2", "10.23"}, {"10.4", "10.46"}}});
    p.con.type(keys);
    // The script ends while the report waits for a key, so the exception is the expected way out.
    EXPECT_THROW(longMethodReport(session, method), console::ScriptEnded);
    ASSERT_EQ(session.screenNumber, 7);
    // Operator B's readings of part 1 were within limits, but the part is deleted for both
    // operators. Four ranges remain: .04, .02, .03 and .06, whose mean is .0375.
    ASSERT_EQ(method.grid.cell(1, 2, 2), "DELETED");
    // After the deletion no reading has more than two decimals. The three decimals in " 0.160"
    // therefore show that the mask of the full study is still in use.
    expectFigures({{{{2, "Repeatability"}, {19, " 0.160"}, {35, " 14.3"}, {49, " 16.0"}, {67, " 31.0"}},
                    {{2, "Reproducibility"}, {19, " 0.000"}, {35, "  0.0"}, {49, "  0.0"}, {67, "  0.0"}},
                    {{2, "Gage R & R"}, {19, " 0.160"}, {35, " 14.3"}, {49, " 16.0"}, {67, " 31.0"}},
                    {{2, "Part to Part"}, {19, " 1.105"}, {35, " 99.0"}, {49, "110.5"}, {67, " 95.1"}}},
                   "Gage may be acceptable based upon importance of application.",
                   {{2, "Tolerance:"}, {13, "  1.000"}, {25, "Process (Adjusted):"}, {45, " 0.515"},
                    {55, "Study Var.:"}, {68, " 1.116"}},
                   {{2, "No. Distinct Categories:"}, {27, std::string(" 9.8 ") + kAcceptable}}});
  }
}

TEST_F(ReportScreen, DataTablePagesByOperatorAndShowsADeletedPart) {
  // Part 2 is deleted for both operators and must drop out of the averages: operator A's mean is
  // (10.1 + 11.15) / 2 = 10.625, shown as 10.6, and the mean range is (.2 + .3) / 2.
  setStudy({{{"10.0", "10.2"}, {"DELETED", "DELETED"}, {"11.0", "11.3"}},
             {{"10.1", "10.3"}, {"DELETED", "DELETED"}, {"11.2", "11.1"}}});
  struct Case {
    const char* keys;
    char op;
    std::vector<std::vector<Placed>> parts;
    std::vector<Placed> averages;
  };
  // M(3, A) is 11.1499996..., so it shows as 11.1; RB(A) is exactly .25.
  const std::vector<std::vector<Placed>> operatorA = {
      {{2, " 1"}, {12, "10.0"}, {24, "10.2"}, {60, "10.1"}, {70, " 0.2"}},
      {{2, " 2"}, {12, "DELETED"}, {24, "DELETED"}, {60, "-------"}, {70, "-------"}},
      {{2, " 3"}, {12, "11.0"}, {24, "11.3"}, {60, "11.1"}, {70, " 0.3"}}};
  const std::vector<std::vector<Placed>> operatorB = {
      {{2, " 1"}, {12, "10.1"}, {24, "10.3"}, {60, "10.2"}, {70, " 0.2"}},
      {{2, " 2"}, {12, "DELETED"}, {24, "DELETED"}, {60, "-------"}, {70, "-------"}},
      {{2, " 3"}, {12, "11.2"}, {24, "11.1"}, {60, "11.1"}, {70, " 0.1"}}};
  const std::vector<Placed> averagesA = {{2, "AVG. MEAS:"}, {13, "10.6"}, {30, "AVG. RANGE:"}, {42, " 0.3"}};
  const std::vector<Placed> averagesB = {{2, "AVG. MEAS:"}, {13, "10.7"}, {30, "AVG. RANGE:"}, {42, " 0.2"}};
  // The table opens at operator A. PgDn at the last operator and PgUp at the first change nothing,
  // and the key after F1 brings the table back with the same operator.
  const Case cases[] = {
      {"D", 'A', operatorA, averagesA},
      {"D{PgDn}", 'B', operatorB, averagesB},
      {"D{PgDn}{PgDn}", 'B', operatorB, averagesB},  // B is the last operator
      {"D{PgDn}{PgUp}{PgUp}", 'A', operatorA, averagesA},
      {"D{F1}x", 'A', operatorA, averagesA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_FALSE(run(c.keys));
    EXPECT_EQ(session.screenNumber, 8);
    EXPECT_EQ(p.con.text(2, 9, 46), "VARIABLE MEASUREMENT SYSTEM STUDY - Data Table");
    EXPECT_EQ(p.con.text(2, 65, 10), "12-22-2026");
    expectRow(5, {{2, "PART"}, {12, "TRIAL  1"}, {24, "TRIAL  2"}, {60, "AVERAGE"}, {71, "RANGE"}});
    // Parts 1 to 3 stand on rows 6 to 8, so row 9 must be empty.
    for (int part = 1; part <= 3; ++part) expectRow(5 + part, c.parts[static_cast<std::size_t>(part - 1)]);
    expectRow(9, {});
    expectRow(18, c.averages);
    expectRow(21, {{2, "GAGE #: G-100"}, {35, std::string("OPERATOR: ") + c.op}});
  }
}

TEST_F(ReportScreen, KeysOfTheDataTable) {
  // R goes back to the report, Esc leaves the report as well.
  EXPECT_FALSE(run("DR"));
  EXPECT_EQ(session.screenNumber, 7);
  EXPECT_EQ(p.con.text(14, 2, 13), "Repeatability");
  // One Esc is enough to leave both the table and the report; if it led only back to the report,
  // the run would end for want of a key and return false.
  EXPECT_TRUE(run("D{PgDn}{Esc}"));
  // Shows that the Esc itself was read and that no key was left over.
  EXPECT_TRUE(p.con.scriptUsedUp());
  EXPECT_EQ(p.readFile("LPT1"), "");
}

TEST_F(ReportScreen, PrintingTheDataTableKeepsItShownThenPPrintsTheReport) {
  // The first P prints the table and the second the report, while the table for operator B stays
  // on the screen.
  EXPECT_FALSE(run("D{PgDn}PP"));
  EXPECT_EQ(p.con.text(2, 9, 46), "VARIABLE MEASUREMENT SYSTEM STUDY - Data Table");
  EXPECT_EQ(p.con.text(21, 35, 11), "OPERATOR: B");
  const std::vector<std::string> lines = printedLines();
  // 28 lines of data table, 30 of report and the closing form feed. An index into the report is
  // its own index plus 28: 48 is its repeatability line, 56 its tolerance line.
  ASSERT_EQ(lines.size(), 28u + 30u + 1u);
  // The data table: every operator, whichever the screen showed.
  EXPECT_EQ(lines[7], b(34) + "OPERATOR A");
  EXPECT_EQ(lines[11], b(1) + " 1" + b(8) + "10.0" + b(8) + "10.2" + b(32) + "10.1" + b(6) + " 0.2");
  EXPECT_EQ(lines[18], b(34) + "OPERATOR B");
  // The ranges of operator B are .2, 0 and .1. The part with a range of 0 counts, so the mean is
  // .1 and not .15.
  EXPECT_EQ(lines[26], " AVG. MEAS:" + b(1) + "10.7" + b(13) + "AVG. RANGE:" + b(1) + " 0.1");
  // Its form feed starts the line after it: then the report.
  EXPECT_EQ(lines[28], "\f" + b(31) + "METROLOGY LAB 1");
  EXPECT_EQ(lines[34], b(22) + "AVERAGE AND RANGE (LONG) METHOD");
  // The label starts at column 1 on paper and at column 2 on the screen, but the figures stand at
  // 19, 35, 49 and 67 on both.
  EXPECT_EQ(lines[48], "Repeatability" + b(5) + " 0.7" + b(12) + " 23.6" + b(9) + " 21.8" + b(13) + " 63.6");
  EXPECT_EQ(lines[56], "Tolerance:" + b(2) + "  3.0" + b(7) + "Process (Adjusted):" + b(1) + " 1.0" + b(6) +
                           "Study Var.:" + b(2) + " 2.8");
  EXPECT_EQ(lines.back(), "\f");
}

// T hands over the average and range result lines, from the ANOVA page too.
TEST_F(ReportScreen, TransferHandsTheResultLinesToLedgpost) {
  for (const char* keys : {"T", "AT"}) {
    SCOPED_TRACE(keys);
    // A transfer does not return: it ends in ProgramStarted, which run() lets through. Reaching
    // FAIL means that the key did nothing or only left the report.
    try {
      run(keys);
      FAIL() << "LEDGPOST was not started";
    } catch (const console::ProgramStarted& started) {
      EXPECT_EQ(started.name, "LEDGPOST");
    }
    const auto handOff = workbench::decodeHandOff(p.readFile(workbench::kHandOffFile));
    // Stops the test before handOff is dereferenced without a value.
    ASSERT_TRUE(handOff.has_value());
    EXPECT_EQ(handOff->resumeFlag, 2);
    EXPECT_EQ(handOff->gageRecordNumber, 7);
    EXPECT_EQ(handOff->studyPosition, 2);
    EXPECT_EQ(handOff->studyDate, "12-01-2026");
    // Here the figures are rounded to one decimal but drop a leading or trailing zero: .7 for 0.7
    // and 97 for 97.0. Blanks make up for the missing characters, so the lines keep a length of
    // 45, the same as the heading.
    const std::array<std::string, 5> expected = {
        "         5.15STD    %VAR    %TOL    %PROCESS ",
        "REPEAT" + b(4) + ".7" + b(9) + "23.6" + b(4) + "21.8" + b(7) + "63.6" + b(1),
        "REPROD" + b(4) + ".1" + b(9) + "5.2" + b(5) + "4.9" + b(8) + "14.1" + b(1),
        "G R&R" + b(5) + ".7" + b(9) + "24.1" + b(4) + "22.4" + b(7) + "65.1" + b(1),
        "PART" + b(6) + "2.7" + b(8) + "97" + b(6) + "89.9" + b(7) + "75.9" + b(1),
    };
    EXPECT_EQ(handOff->resultLines, expected);
    // Empties the file so that the second pass cannot succeed on what the first one wrote.
    p.writeFile(workbench::kHandOffFile, "");
  }
}

// ---------------------------------------------------------------------------
// The ANOVA page

// The reference manual's study as the grid holds it, with its tolerance.
StudyTexts manualStudyTexts() {
  // The manual's table is ordered operator, trial, part, and setStudy() wants operator, part,
  // trial; the last two indexes change places in the loop below.
  StudyTexts t(3, std::vector<std::vector<std::string>>(10, std::vector<std::string>(3)));
  for (std::size_t o = 0; o < 3; ++o)
    for (std::size_t part = 0; part < 10; ++part)
      for (std::size_t trial = 0; trial < 3; ++trial) t[o][part][trial] = testsupport::kManualLongStudy[o][trial][part];
  return t;
}

TEST_F(ReportScreen, AnovaPageOfTheManualStudyGivesItsPublishedFigures) {
  // The manual's ANOVA table: SS 88.3619, 3.1673, .3590, 2.7589, 94.6471;
  // MS 9.81799, 1.58363, .01994, .04598; F 492.29, 79.41, .434. Pooled:
  // variances .039973, .051455, 1.086447; % study variation 18.4, 20.9,
  // 27.9, 96.0; % contribution 3.4, 4.4, 7.8, 92.2; ndc 4. The tolerance is
  // 3: 5.15 x .302373 / 3 is 51.9 %.
  setStudy(manualStudyTexts());
  EXPECT_FALSE(run("A"));
  EXPECT_EQ(session.screenNumber, kAnovaScreen);
  expectRow(2, {{9, "VARIABLE MEASUREMENT SYSTEM STUDY - ANOVA"}, {65, "12-22-2026"}});
  // The interaction's P of 0.9741 is above 0.05, so it is pooled into repeatability: .3589822 +
  // 2.758933 = 3.117916 on 18 + 60 = 78 degrees of freedom, mean square .03997328. The F of Part
  // is therefore 9.817993 / .03997328 = 245.6 in the second table, where the first divides by the
  // interaction's .01994346 and gets 492.3. The contributions add up to 100; the % STUDY figures
  // do not, being ratios of standard deviations. Categories are cut to a whole number: 1.41 x
  // sqrt(1.086447 / .09142854) is 4.86 and shows as 4.
  const std::vector<std::vector<Placed>> rows = {
      {{2, "SOURCE"}, {19, "DF"}, {25, "SS"}, {38, "MS"}, {51, "F"}, {63, "P"}},
      {{2, "Part"}, {19, " 9"}, {24, " 88.36193"}, {37, " 9.817993"}, {50, " 492.2914"}, {63, "0.0000"}},
      {{2, "Operator"}, {19, " 2"}, {24, " 3.167262"}, {37, " 1.583631"}, {50, " 79.40605"}, {63, "0.0000"}},
      {{2, "Oper. x Part"}, {19, "18"}, {24, " 0.3589822"}, {37, " 0.01994346"}, {50, " 0.433721"}, {63, "0.9741"}},
      {{2, "Repeatability"}, {19, "60"}, {24, " 2.758933"}, {37, " 0.04598222"}},
      {{2, "Total"}, {19, "89"}, {24, " 94.64711"}},
      {{2, "WITHOUT INTERACTION: Oper. x Part P 0.9741 > alpha 0.05, pooled"}},
      {{2, "Part"}, {19, " 9"}, {24, " 88.36193"}, {37, " 9.817993"}, {50, " 245.6139"}, {63, "0.0000"}},
      {{2, "Operator"}, {19, " 2"}, {24, " 3.167262"}, {37, " 1.583631"}, {50, " 39.61724"}, {63, "0.0000"}},
      {{2, "Repeatability"}, {19, "78"}, {24, " 3.117916"}, {37, " 0.03997328"}},
      {{2, "COMPONENT"}, {20, "VARIANCE"}, {33, "% CONTRIB."}, {45, "5.15 STD. DEV"}, {60, "% STUDY"}, {70, "% TOL."}},
      {{2, "Total Gage R&R"}, {19, " 0.09142854"}, {35, "  7.8"}, {45, " 1.5572"}, {61, " 27.9"}, {70, " 51.9"}},
      {{2, "Repeatability"}, {19, " 0.03997328"}, {35, "  3.4"}, {45, " 1.0297"}, {61, " 18.4"}, {70, " 34.3"}},
      {{2, "Reproducibility"}, {19, " 0.05145526"}, {35, "  4.4"}, {45, " 1.1682"}, {61, " 20.9"}, {70, " 38.9"}},
      {{2, "Part to Part"}, {19, " 1.086447"}, {35, " 92.2"}, {45, " 5.3680"}, {61, " 96.0"}, {70, "178.9"}},
      {{2, "Total Variation"}, {19, " 1.177875"}, {35, "100.0"}, {45, " 5.5893"}, {61, "100.0"}, {70, "186.3"}},
      {{2, "No. Distinct Categories: 4"}},
      {{2, "ANOVA minus Avg. & Range:"}, {28, "EV"}, {31, "-0.0097"}, {43, "AV"}, {46, "-0.0156"}, {58, "R&R"},
       {62, "-0.0181"}},
  };
  // The list holds consecutive screen rows starting at row 4, so an entry added in the middle
  // moves the expected place of those after it.
  for (std::size_t i = 0; i < rows.size(); ++i) expectRow(4 + static_cast<int>(i), rows[i]);
  expectRow(23, {{2, "<Esc>  Exit "}, {20, "<P> Print   <T> Transfer Results"}});
}

TEST_F(ReportScreen, AnovaPageKeepsAnInteractionBelowAlpha) {
  // Operator B reads part 1 high and part 2 low: the interaction's F is
  // 206 on 2 and 6 degrees of freedom, and it stays in reproducibility.
  setStudy({{{"1.0", "1.1"}, {"2.0", "2.1"}, {"3.0", "3.1"}}, {{"1.9", "2.0"}, {"1.0", "1.1"}, {"3.0", "3.05"}}});
  // Without a tolerance the % TOL. heading stays and the figures under it are left empty.
  session.workspace.text(StudyText::MinimumSpec) = "";
  EXPECT_FALSE(run("A"));
  // With the interaction kept, the page has no second table and the components move up to row 11,
  // with two extra rows that split reproducibility. The operator's mean square, .0052, is below
  // the interaction's, about .90, so its variance would be negative and is shown as 0;
  // reproducibility is then the interaction's .4491667 alone. The categories, 1.41 x sqrt(.5375 /
  // .4535417) = 1.53, show as 1.
  const std::vector<std::vector<Placed>> rows = {
      {{2, "WITH INTERACTION: Oper. x Part P 0.0000 <= alpha 0.05, kept"}},
      {{2, "COMPONENT"}, {20, "VARIANCE"}, {33, "% CONTRIB."}, {45, "5.15 STD. DEV"}, {60, "% STUDY"}, {70, "% TOL."}},
      {{2, "Total Gage R&R"}, {19, " 0.4535417"}, {35, " 45.8"}, {45, "3.468"}, {61, " 67.6"}},
      {{2, "Repeatability"}, {19, " 0.004375"}, {35, "  0.4"}, {45, "0.341"}, {61, "  6.6"}},
      {{2, "Reproducibility"}, {19, " 0.4491667"}, {35, " 45.3"}, {45, "3.452"}, {61, " 67.3"}},
      {{2, "Operator"}, {19, " 0"}, {35, "  0.0"}, {45, "0.000"}, {61, "  0.0"}},
      {{2, "Oper. x Part"}, {19, " 0.4491667"}, {35, " 45.3"}, {45, "3.452"}, {61, " 67.3"}},
      {{2, "Part to Part"}, {19, " 0.5375"}, {35, " 54.2"}, {45, "3.776"}, {61, " 73.6"}},
      {{2, "Total Variation"}, {19, " 0.9910417"}, {35, "100.0"}, {45, "5.127"}, {61, "100.0"}},
      {},
      {{2, "No. Distinct Categories: 1"}},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) expectRow(10 + static_cast<int>(i), rows[i]);
  // Row 7 is the interaction's row in the first table; its P rounds to zero at four decimals.
  EXPECT_EQ(p.con.text(7, 63, 6), "0.0000");
}

TEST_F(ReportScreen, AnovaPageOfAStudyWithABlankCellIsNotAvailable) {
  // The report page takes the blank as 0, as it always has; the ANOVA does
  // not take it for a reading.
  setStudy({{{"10.0", "10.2"}, {"10.5", "10.4"}, {"11.0", "11.3"}},
            {{"10.1", "10.3"}, {"10.6", "        "}, {"11.2", "11.1"}}});
  EXPECT_FALSE(run("A"));
  // These columns are those of the headings. Computed figures in SS and the columns after it start
  // one column earlier with a leading blank, such as " 88.36193" at 24 over an N/A at 25.
  const std::vector<Placed> noTable = {{19, "N/A"}, {25, "N/A"}, {38, "N/A"}, {51, "N/A"}, {63, "N/A"}};
  for (int row = 5; row <= 9; ++row) {
    // The label is read back from the screen itself, so this loop checks the N/A figures and the
    // empty rest of the row, not the label.
    std::vector<Placed> items = {{2, p.con.text(row, 2, 15)}};
    items.insert(items.end(), noTable.begin(), noTable.end());
    expectRow(row, items);
  }
  // The message names the first operand of the trouble by part, operator letter and trial; the
  // blank was set at texts[1][1][1].
  expectRow(10, {{2, "N/A: blank cell part 2, operator B, trial 2"}});
  // No pooled table can follow, so its rows are empty, but the components keep the places they
  // have on a pooled page.
  for (int row = 11; row <= 13; ++row) expectRow(row, {});
  expectRow(15, {{2, "Total Gage R&R"}, {20, "N/A"}, {35, "N/A"}, {45, "N/A"}, {61, "N/A"}});
  expectRow(19, {{2, "Total Variation"}, {20, "N/A"}, {35, "N/A"}, {45, "N/A"}, {61, "N/A"}});
  expectRow(20, {{2, "No. Distinct Categories: N/A"}});
  // The average and range method still has figures for this study, but a difference needs both
  // sides, so all three read N/A.
  expectRow(21, {{2, "ANOVA minus Avg. & Range:"}, {28, "EV"}, {31, "N/A"}, {43, "AV"}, {46, "N/A"}, {58, "R&R"},
                 {62, "N/A"}});
}

TEST_F(ReportScreen, AnovaPageKeysReturnToTheReportAndPrintThePage) {
  // A from the report's legend; Esc goes back to the report page (a key of
  // the report page does nothing on the ANOVA page), a second Esc leaves
  // the report.
  EXPECT_FALSE(run(""));
  EXPECT_EQ(p.con.text(23, 71, 9), "<A> ANOVA");
  // In the second script x, D and A must be ignored on the ANOVA page. Had D opened the data
  // table, the Esc would have left the report altogether and run() would have returned true.
  for (const char* keys : {"A{Esc}", "AxDA{Esc}"}) {
    SCOPED_TRACE(keys);
    EXPECT_FALSE(run(keys));
    EXPECT_EQ(session.screenNumber, 7);
    EXPECT_EQ(p.con.text(3, 9, 32), " AVERAGE AND RANGE (LONG) METHOD");
    EXPECT_EQ(p.con.text(14, 2, 13), "Repeatability");
  }
  EXPECT_TRUE(run("A{Esc}{Esc}"));
  // None of the runs so far contained a P, so the printer file must still be empty; this also
  // makes the line count below that of a single page.
  EXPECT_EQ(p.readFile("LPT1"), "");

  // P prints the page as the screen shows it, under the report's head.
  EXPECT_FALSE(run("AP"));
  EXPECT_EQ(session.screenNumber, kAnovaScreen);
  // For kStudy the interaction's P of 0.7065 leads to pooling: .01166667 + .095 = .1066667 on 2 +
  // 6 = 8 degrees of freedom. The last figures compare the two methods, EV .595 - .6547 = -.060,
  // AV .182 - .1457 = .036 and R&R .622 - .6707 = -.049. The form feed is a line of its own at the
  // end because nothing is printed after it.
  const std::vector<std::string> expected = {
      b(31) + "METROLOGY LAB 1",
      b(59) + "DATE: 12-22-2026",
      "",
      b(22) + "VARIABLE MEASUREMENT SYSTEM STUDY",
      b(22) + "---------------------------------",
      "",
      b(22) + "TWO-WAY ANALYSIS OF VARIANCE (ANOVA)",
      "",
      "",
      "Gage Number:" + b(5) + "G-100" + b(18) + "Minimum Spec:" + b(10) + "9.0",
      "Gage Name:" + b(7) + "MICROMETER" + b(13) + "Maximum Spec:" + b(10) + "12.0",
      "Gage Type:" + b(7) + "OUTSIDE" + b(16) + "Process (6 Std. Dev.): 1.2",
      "Part No./Name:" + b(3) + "PN-7" + b(19) + "Characteristic:" + b(8) + "DIAMETER",
      "Performed By:" + b(4) + "J. SMITH",
      "",
      "Comment:SHIFT 2",
      "",
      "",
      "SOURCE" + b(12) + "DF" + b(4) + "SS" + b(11) + "MS" + b(11) + "F" + b(11) + "P",
      "Part" + b(15) + "2" + b(4) + "2.041667" + b(5) + "1.020833" + b(5) + "175" + b(9) + "0.0057",
      "Operator" + b(11) + "1" + b(4) + "0.02083333" + b(3) + "0.02083333" + b(3) + "3.571429" + b(4) + "0.1994",
      "Oper. x Part" + b(7) + "2" + b(4) + "0.01166667" + b(3) + "0.005833333" + b(2) + "0.368421" + b(4) + "0.7065",
      "Repeatability" + b(6) + "6" + b(4) + "0.095" + b(8) + "0.01583333",
      "Total" + b(13) + "11" + b(4) + "2.169167",
      "WITHOUT INTERACTION: Oper. x Part P 0.7065 > alpha 0.05, pooled",
      "Part" + b(15) + "2" + b(4) + "2.041667" + b(5) + "1.020833" + b(5) + "76.5625" + b(5) + "0.0000",
      "Operator" + b(11) + "1" + b(4) + "0.02083333" + b(3) + "0.02083333" + b(3) + "1.5625" + b(6) + "0.2466",
      "Repeatability" + b(6) + "8" + b(4) + "0.1066667" + b(4) + "0.01333333",
      "",
      "COMPONENT" + b(10) + "VARIANCE" + b(5) + "% CONTRIB." + b(2) + "5.15 STD. DEV  % STUDY" + b(3) + "% TOL.",
      "Total Gage R&R" + b(5) + "0.01458333" + b(7) + "5.5" + b(6) + "0.622" + b(11) + "23.4" + b(5) + "20.7",
      "Repeatability" + b(6) + "0.01333333" + b(7) + "5.0" + b(6) + "0.595" + b(11) + "22.4" + b(5) + "19.8",
      "Reproducibility" + b(4) + "0.00125" + b(10) + "0.5" + b(6) + "0.182" + b(12) + "6.8" + b(6) + "6.1",
      "Part to Part" + b(7) + "0.251875" + b(8) + "94.5" + b(6) + "2.585" + b(11) + "97.2" + b(5) + "86.2",
      "Total Variation" + b(4) + "0.2664583" + b(6) + "100.0" + b(6) + "2.658" + b(10) + "100.0" + b(5) + "88.6",
      "",
      "No. Distinct Categories: 5",
      "ANOVA minus Avg. & Range: EV -0.060" + b(7) + "AV  0.036" + b(6) + "R&R -0.049",
      "\f",
  };
  const std::vector<std::string> lines = printedLines();
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

}  // namespace
}  // namespace longmethod
