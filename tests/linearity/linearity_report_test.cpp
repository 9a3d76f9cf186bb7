#include "linearity/linearity_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/program_start.h"
#include "linearity_rig.h"
#include "workbench/hand_off.h"

namespace linearity {
namespace {

using lineartest::framedRow;
using lineartest::LinearityRig;
using workbench::StudyText;

void report(workbench::StudySession& s) { linearityReport(s, dynamic_cast<const LinearityMethod&>(s.method)); }

// Masters 2 to 10 with part averages 2.1, 4.05, 6.0, 7.95, 9.9, typed with
// two and three decimals: slope .025, intercept -.15, fit 1; over the
// process 6 a linearity of .15 and 2.5 %.
struct WorkedExample : LinearityRig {
  WorkedExample() : LinearityRig(5, 2) {
    fill({{"2.00", "2.000", "2.200"}, {"4.00", "4.000", "4.100"}, {"6.00", "6.000", "6.000"},
          {"8.00", "7.900", "8.000"}, {"10.00", "9.800", "10.000"}});
    auto& w = session.workspace;
    w.text(StudyText::PartNumber) = "P-100";
    w.text(StudyText::Characteristic) = "DIAMETER";
    w.text(StudyText::Tolerance) = "0.4";
    w.text(StudyText::Process) = "6";
    w.text(StudyText::PerformedBy) = "J. SMITH";
    w.text(StudyText::Comment) = "LAB 2";
  }

  std::vector<std::string> printedLines() { return p.printedLines(); }
};

TEST(LinearityReport, WorkedExampleOnTheScreen) {
  WorkedExample rig;
  ASSERT_FALSE(rig.run("", report));
  EXPECT_EQ(rig.session.screenNumber, 7);
  EXPECT_EQ(rig.text(2, 9, 21), "GAGE LINEARITY REPORT");
  EXPECT_EQ(rig.text(2, 65, 10), "12-22-2026");
  const auto& con = rig.p.con;
  EXPECT_EQ(con.row(4), framedRow({{2, "Gage Number:"}, {18, "G-7"}, {41, "Tolerance:"}, {64, "0.4"}}));
  EXPECT_EQ(con.row(5), framedRow({{2, "Gage Name:"}, {18, "MICROMETER"}}));
  EXPECT_EQ(con.row(6), framedRow({{2, "Gage Type:"}, {18, "OUTSIDE"}, {41, "Process (6 Std. Dev.):"}, {64, "6"}}));
  EXPECT_EQ(con.row(7), framedRow({{2, "Part No./Name:"}, {18, "P-100"}, {41, "Characteristic:"}, {64, "DIAMETER"}}));
  EXPECT_EQ(con.row(8), framedRow({}));
  EXPECT_EQ(con.row(9), framedRow({{2, "Comment:LAB 2"}}));
  EXPECT_EQ(con.row(11), framedRow({{4, "PART"}, {13, "1"}, {24, "2"}, {35, "3"}, {46, "4"}, {57, "5"}}));
  EXPECT_EQ(con.row(13), framedRow({{2, "MASTER"}, {11, " 2.000"}, {22, " 4.000"}, {33, " 6.000"}, {44, " 8.000"},
                                    {55, "10.000"}}));
  EXPECT_EQ(con.row(14), framedRow({{2, "Part Avg"}, {11, " 2.100"}, {22, " 4.050"}, {33, " 6.000"}, {44, " 7.950"},
                                    {55, " 9.900"}}));
  EXPECT_EQ(con.row(15), framedRow({{2, "Accuracy"}, {11, "-0.100"}, {22, "-0.050"}, {33, " 0.000"}, {44, " 0.050"},
                                    {55, " 0.100"}}));
  EXPECT_EQ(con.row(16), framedRow({{2, "Range"}, {11, " 0.200"}, {22, " 0.100"}, {33, " 0.000"}, {44, " 0.100"},
                                    {55, " 0.200"}}));
  EXPECT_EQ(con.row(18), framedRow({{2, "Accuracy =  0.025 * (Master Meas.) - 0.150"}}));
  EXPECT_EQ(con.row(20), framedRow({{2, "Linearity:  0.150"}, {27, "% Linearity:   2.5"},
                                    {52, "Goodness of Fit:  1.000"}}));
  EXPECT_EQ(rig.text(22, 2, 1), "\xCD");
  EXPECT_EQ(rig.text(23, 2, 12), "<Esc>  Exit ");
  EXPECT_EQ(rig.text(23, 20, 35), "<P> Print      <T> Transfer Results");
  // Other keys are ignored; Esc returns.
  EXPECT_TRUE(rig.run("X{Enter}{Esc}", report));
  EXPECT_EQ(rig.p.readFile("LPT1"), "");
}

TEST(LinearityReport, NoticesWithoutAGageOrWithoutMeasurements) {
  struct Case {
    int gageStatus;
    bool data;
    const char* notice;
  };
  const Case cases[] = {{workbench::kGageNew, true, "No Gage in Memory."},
                        {workbench::kGageEdit, false, "No Study Data in Memory for Current Gage."}};
  for (const Case& k : cases) {
    WorkedExample rig;
    rig.session.workspace.gageStatus = k.gageStatus;
    rig.session.workspace.dataLoaded = k.data;
    ASSERT_FALSE(rig.run("", report));
    EXPECT_NE(rig.p.con.dump().find(k.notice), std::string::npos) << k.notice;
    EXPECT_NE(rig.session.screenNumber, 7);
    ASSERT_TRUE(rig.run("P", report));
    EXPECT_EQ(rig.p.readFile("LPT1"), "");
  }
}

TEST(LinearityReport, BlankToleranceAndProcessShowNotAvailable) {
  WorkedExample rig;
  rig.session.workspace.text(StudyText::Tolerance) = "";
  rig.session.workspace.text(StudyText::Process) = "  ";
  ASSERT_FALSE(rig.run("P", report));
  EXPECT_EQ(rig.p.con.row(20), framedRow({{2, "Linearity: N/A"}, {27, "% Linearity: N/A"},
                                          {52, "Goodness of Fit:  1.000"}}));
  EXPECT_EQ(rig.printedLines()[28].substr(0, 42), " Linearity: N/A           % Linearity: N/A");
}

// Data that leave the line, the fit or the % linearity without a value show
// "N/A" there on screen, on paper and in the result lines (the figures of
// the other degenerate studies are in the printout tests).
TEST(LinearityReport, DegenerateDataShowNotAvailable) {
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> columns;  // empty: the worked example
    const char* tolerance;
    const char* process;
    const char* accuracyLine;
    const char* linearity;
    const char* percent;
    const char* fit;
    const char* resultLine1;
  };
  const Case cases[] = {
      {"masters equal", {{"2.0", "2.1", "2.2"}, {"2.0", "1.9", "2.0"}}, "0.4", "6",
       "Accuracy = N/A * (Master Meas.) + N/A", "N/A", "N/A", "N/A", "LINEARITY: N/A           %LINEARITY: N/A     "},
      {"every cell empty", {{"", "", ""}, {"", "", ""}}, "0.4", "6", "Accuracy = N/A * (Master Meas.) + N/A", "N/A",
       "N/A", "N/A", "LINEARITY: N/A           %LINEARITY: N/A     "},
      {"tolerance 0", {}, "0", "", "Accuracy =  0.025 * (Master Meas.) - 0.150", " 0.000", "N/A", " 1.000",
       "LINEARITY: 0             %LINEARITY: N/A     "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    WorkedExample rig;
    if (!k.columns.empty()) {
      rig.method.grid.clear();
      rig.setCounts(static_cast<int>(k.columns.size()), 2);
      rig.fill(k.columns);
    }
    rig.session.workspace.text(StudyText::Tolerance) = k.tolerance;
    rig.session.workspace.text(StudyText::Process) = k.process;
    ASSERT_FALSE(rig.run("P", report));
    EXPECT_EQ(rig.p.con.row(18), framedRow({{2, k.accuracyLine}}));
    const std::string linearity = std::string("Linearity: ") + k.linearity;
    const std::string percent = std::string("% Linearity: ") + k.percent;
    const std::string fit = std::string("Goodness of Fit: ") + k.fit;
    EXPECT_EQ(rig.p.con.row(20), framedRow({{2, linearity}, {27, percent}, {52, fit}}));
    const std::vector<std::string> printed = rig.printedLines();
    EXPECT_EQ(printed[printed.size() - 2], " " + std::string(k.accuracyLine));
    EXPECT_EQ(printed.back(), lineartest::pad(" " + linearity, 26) + lineartest::pad(percent, 25) + fit + "\f");
    try {
      rig.run("T", report);
      ADD_FAILURE() << "LEDGPOST was not started";
    } catch (const console::ProgramStarted&) {
    }
    const auto handOff = workbench::decodeHandOff(rig.p.readFile(workbench::kHandOffFile));
    ASSERT_TRUE(handOff.has_value());
    EXPECT_EQ(handOff->resultLines[1], k.resultLine1);
  }
}

TEST(LinearityReport, PrintKeepsTheScreenAndEndsWithTheFormFeedOnTheLastLine) {
  WorkedExample rig;
  ASSERT_FALSE(rig.run("P", report));
  EXPECT_EQ(rig.text(2, 9, 21), "GAGE LINEARITY REPORT");
  const std::vector<std::string> lines = rig.printedLines();
  ASSERT_EQ(lines.size(), 29u);
  EXPECT_EQ(lines[0], std::string(33, ' ') + "ACME GAGE LAB");
  EXPECT_EQ(lines[1], std::string(59, ' ') + "DATE: 12-22-2026");
  EXPECT_EQ(lines[13], "Performed By:    J. SMITH");
  EXPECT_EQ(lines[19], " MASTER    2.000      4.000      6.000      8.000     10.000");
  EXPECT_EQ(lines[21], "    2      2.200      4.100      6.000      8.000     10.000");
  EXPECT_EQ(lines[23], " Part Avg  2.100      4.050      6.000      7.950      9.900");
  EXPECT_EQ(lines[27], " Accuracy =  0.025 * (Master Meas.) - 0.150");
  EXPECT_EQ(lines[28], " Linearity:  0.150        % Linearity:   2.5       Goodness of Fit:  1.000\f");
  // A second print is a page of its own.
  ASSERT_FALSE(rig.run("P", report));
  EXPECT_EQ(rig.printedLines().size(), 57u);
}

TEST(LinearityReport, TransferHandsTheResultLinesToLedgpost) {
  WorkedExample rig;
  rig.session.workspace.studyPosition = 3;
  try {
    rig.run("T", report);
    FAIL() << "LEDGPOST was not started";
  } catch (const console::ProgramStarted& started) {
    EXPECT_EQ(started.name, "LEDGPOST");
  }
  const auto handOff = workbench::decodeHandOff(rig.p.readFile(workbench::kHandOffFile));
  ASSERT_TRUE(handOff.has_value());
  EXPECT_EQ(handOff->resumeFlag, 4);
  EXPECT_EQ(handOff->gageRecordNumber, 1);
  EXPECT_EQ(handOff->studyPosition, 3);
  EXPECT_EQ(handOff->studyDate, "12-01-2026");
  const std::array<std::string, 5> expected = {
      "ACCURACY = .025 * (Master Meas) - .15        ",
      "LINEARITY: .15           %LINEARITY: 2.5     ",
      "GOODNESS OF FIT: 1                           ",
      std::string(45, ' '),
      std::string(45, ' '),
  };
  EXPECT_EQ(handOff->resultLines, expected);
}

}  // namespace
}  // namespace linearity
