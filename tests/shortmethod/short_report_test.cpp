#include "shortmethod/short_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/program_start.h"
#include "short_screen_rig.h"
#include "workbench/hand_off.h"

namespace shortmethod {
namespace {

using shorttest::framedRow;
using shorttest::Placed;
using shorttest::ShortRig;
using workbench::StudyText;

void report(workbench::StudySession& s) { shortMethodReport(s, dynamic_cast<ShortMethod&>(s.method)); }

// Five operators, three parts, one decimal, worked by hand in single
// precision: ranges .4 .3 .2, average range .3, d2* (3 parts, 5 operators)
// 2.38, one standard deviation .12605, GR&R .64916; tolerance 11.0 - 9.0 = 2,
// % GRR of tolerance 32.458; process 3.0 x 5.15 / 6 = 2.575, % GRR of
// process 25.210.
const std::vector<std::vector<std::string>> kFiveOperators = {
    {"10.1", "10.3", "10.2", "10.0", "10.4"},
    {"9.8", "9.9", "10.0", "9.7", "9.8     "},
    {"10.5", "10.5", "10.6", "10.4", "10.5"},
};

struct ReportRig : ShortRig {
  ReportRig() : ShortRig(5, 3) {
    workbench::Workspace& w = session.workspace;
    describeStudy("9.0", "11.0", "3.0");
    w.gageRecordNumber = 7;
    w.studyPosition = 2;
    w.studyDate = "12-01-2026";
    fill(kFiveOperators);
  }
  void expectRow(int r, const std::vector<Placed>& items) { EXPECT_EQ(row(r), framedRow(items)) << "row " << r; }
};

TEST(ShortReport, FiveOperatorsWithToleranceAndProcess) {
  ReportRig rig;
  EXPECT_FALSE(rig.run("", report));
  EXPECT_EQ(rig.session.screenNumber, 7);
  EXPECT_EQ(rig.text(2, 9, 49), "VARIABLE MEASUREMENT SYSTEM RANGES (SHORT) METHOD");
  EXPECT_EQ(rig.text(2, 65, 10), "12-22-2026");
  EXPECT_EQ(rig.row(3).substr(0, 2), "\xCC\xCD");
  rig.expectRow(4, {{2, "Gage Number:"}, {18, "G-100"}, {41, "Gage Name:"}, {59, "MICROMETER"}});
  rig.expectRow(5, {{2, "Gage Type:"}, {18, "OUTSIDE"}, {41, "Part No./Name:"}, {59, "PN-7"}});
  rig.expectRow(6, {{2, "Process (6 Std. Dev.):"}, {26, "3.0"}, {41, "Characteristic:"}, {59, "DIAMETER"}});
  rig.expectRow(7, {{2, "PART"}, {12, "OPER A"}, {24, "OPER B"}, {36, "OPER C"}, {48, "OPER D"}, {60, "OPER E"},
                    {72, "RANGE"}});
  rig.expectRow(8, {{2, " 1"}, {12, "10.1"}, {24, "10.3"}, {36, "10.2"}, {48, "10.0"}, {60, "10.4"}, {72, " 0.4"}});
  // The cell text as it stands, trailing blanks and all.
  rig.expectRow(9, {{2, " 2"}, {12, "9.8"}, {24, "9.9"}, {36, "10.0"}, {48, "9.7"}, {60, "9.8     "}, {72, " 0.3"}});
  rig.expectRow(10, {{2, " 3"}, {12, "10.5"}, {24, "10.5"}, {36, "10.6"}, {48, "10.4"}, {60, "10.5"}, {72, " 0.2"}});
  for (int r = 11; r <= 17; ++r) rig.expectRow(r, {});
  rig.expectRow(18, {{2, "Process Var. (Adjusted):  2.6"}, {50, "Tolerance:  2.0"}});
  rig.expectRow(19, {{2, "Average Range:  0.3"}, {50, "GR&R:  0.6"}});
  rig.expectRow(20, {{2, "% GRR (Tolerance):  32.46"}, {50, "% GRR (Process Var.):  25.21"}});
  rig.expectRow(21, {{2, "Based on % Tol.: Gage system needs improvement. Make every effort to correct."}});
  EXPECT_EQ(rig.row(22).substr(0, 2), "\xCC\xCD");
  EXPECT_EQ(rig.text(23, 2, 12), "<Esc>  Exit ");
  EXPECT_EQ(rig.text(23, 20, 34), "<P> Print     <T> Transfer Results");
}

TEST(ShortReport, WithoutToleranceOrProcess) {
  ReportRig rig;
  EXPECT_FALSE(rig.run("", report));
  workbench::Workspace& w = rig.session.workspace;
  w.text(StudyText::MinimumSpec) = "";
  w.text(StudyText::Process) = "";
  EXPECT_FALSE(rig.run("", report));
  rig.expectRow(6, {{2, "Process (6 Std. Dev.):"}, {41, "Characteristic:"}, {59, "DIAMETER"}});
  rig.expectRow(18, {{2, "Process Var. (Adjusted): N/A"}, {50, "Tolerance: N/A"}});
  rig.expectRow(19, {{2, "Average Range:  0.3"}, {50, "GR&R:  0.6"}});
  rig.expectRow(20, {});  // neither percentage, nothing of the report before
  rig.expectRow(21, {{2, "Based on % Tol.: N/A"}});  // nothing judged without a tolerance

  w.text(StudyText::Process) = "3.0";
  w.text(StudyText::MinimumSpec) = "11";  // equal specs
  EXPECT_FALSE(rig.run("", report));
  rig.expectRow(20, {{50, "% GRR (Process Var.):  25.21"}});
  rig.expectRow(21, {{2, "Based on % Tol.: N/A"}});
}

TEST(ShortReport, EmptyOrEqualReadingsOpenWithZeroFigures) {
  for (const std::string& reading : {std::string(), std::string("5")}) {
    ReportRig rig;
    rig.fill(std::vector<std::vector<std::string>>(3, std::vector<std::string>(5, reading)));
    EXPECT_FALSE(rig.run("", report)) << reading;
    const std::string zero = reading.empty() ? "." : "0.";  // DataMask "." or "#."
    rig.expectRow(8, {{2, " 1"}, {12, reading}, {24, reading}, {36, reading}, {48, reading}, {60, reading},
                      {72, zero}});
    rig.expectRow(19, {{2, "Average Range: " + zero}, {50, "GR&R: " + zero}});
    rig.expectRow(20, {{2, "% GRR (Tolerance):   0.00"}, {50, "% GRR (Process Var.):   0.00"}});
    rig.expectRow(21, {{2, "Based on % Tol.: Gage System is O.K."}});
  }
}

TEST(ShortReport, NumbersStillShowWhenOperatorAHasNoDigits) {
  ReportRig rig;
  for (int p = 1; p <= 3; ++p) rig.method.grid.cell(p, 1) = "";
  EXPECT_FALSE(rig.run("", report));
  rig.expectRow(8, {{2, " 1"}, {24, "10.3"}, {36, "10.2"}, {48, "10.0"}, {60, "10.4"}, {72, "%10."}});
  rig.expectRow(18, {{2, "Process Var. (Adjusted): %3."}, {50, "Tolerance: %2."}});
  rig.expectRow(19, {{2, "Average Range: %10."}, {50, "GR&R: %22."}});
}

TEST(ShortReport, NeedsAGageAndMeasurements) {
  const struct {
    int gageStatus;
    bool dataLoaded;
    const char* notice;
  } cases[] = {
      {workbench::kGageNew, true, "No Gage in Memory. "},
      {workbench::kGageEdit, false, "No Study Data in Memory for Current Gage."},
  };
  for (const auto& c : cases) {
    ReportRig rig;
    rig.session.workspace.gageStatus = c.gageStatus;
    rig.session.workspace.dataLoaded = c.dataLoaded;
    EXPECT_FALSE(rig.run("", report));
    EXPECT_EQ(rig.text(17, 15, std::string(c.notice).size()), c.notice);
    EXPECT_TRUE(rig.run("x", report));
    EXPECT_NE(rig.session.screenNumber, 7);
  }
}

TEST(ShortReport, KeysOtherThanEscPAndTDoNothing) {
  ReportRig rig;
  EXPECT_FALSE(rig.run("x{F8}{Enter}a", report));
  EXPECT_FALSE(std::filesystem::exists(rig.p.dir.path() / "LPT1"));
  EXPECT_FALSE(std::filesystem::exists(rig.p.dir.path() / workbench::kHandOffFile));
  EXPECT_TRUE(rig.run("{Esc}", report));
}

TEST(ShortReport, EachPPrintsOneReport) {
  ReportRig rig;
  EXPECT_TRUE(rig.run("Pp{Esc}", report));
  const std::vector<std::string> lines = rig.printedLines();
  // Two pages, each ending in a form feed; the report stays on the screen.
  std::size_t pages = 0;
  for (const std::string& line : lines) pages += line == "\f";
  EXPECT_EQ(pages, 2u);
  EXPECT_EQ(lines.size() % 2, 1u);
  EXPECT_EQ(lines[0], lines[lines.size() / 2]);
  // Five operators on paper as on the screen.
  EXPECT_EQ(lines[18], shorttest::printedLine({{2, "PART"}, {12, "OPER A"}, {24, "OPER B"}, {36, "OPER C"},
                                               {48, "OPER D"}, {60, "OPER E"}, {72, "RANGE"}}));
  EXPECT_EQ(lines[21], shorttest::printedLine({{2, " 2"}, {12, "9.8"}, {24, "9.9"}, {36, "10.0"}, {48, "9.7"},
                                               {60, "9.8     "}, {72, " 0.3"}}));
  EXPECT_EQ(rig.text(2, 9, 49), "VARIABLE MEASUREMENT SYSTEM RANGES (SHORT) METHOD");
}

TEST(ShortReport, TransferHandsTheResultLinesToLedgpost) {
  ReportRig rig;
  try {
    rig.run("t", report);
    FAIL() << "LEDGPOST was not started";
  } catch (const console::ProgramStarted& started) {
    EXPECT_EQ(started.name, "LEDGPOST");
  }
  const auto handOff = workbench::decodeHandOff(rig.p.readFile(workbench::kHandOffFile));
  ASSERT_TRUE(handOff.has_value());
  EXPECT_EQ(handOff->resumeFlag, 1);
  EXPECT_EQ(handOff->gageRecordNumber, 7);
  EXPECT_EQ(handOff->studyPosition, 2);
  EXPECT_EQ(handOff->studyDate, "12-01-2026");
  EXPECT_EQ(handOff->dataPath, "DATA");
  EXPECT_EQ(handOff->resultLines[0], "Process Var (Adj.): 2.6        Tol:  2       ");
  EXPECT_EQ(handOff->resultLines[1], "Average Range:      .3        GR&R:  .6      ");
  EXPECT_EQ(handOff->resultLines[2], "% GRR (Tolerance):    32.46                  ");
  EXPECT_EQ(handOff->resultLines[3], "% GRR (Process Var.): 25.21                  ");
  EXPECT_EQ(handOff->resultLines[4], std::string(45, ' '));
}

}  // namespace
}  // namespace shortmethod
