#include "shortmethod/short_printout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shortmethod/short_report.h"
#include "console/screen.h"
#include "methodkit/report_layout.h"
#include "shortmethod/short_report_layout.h"
#include "short_screen_rig.h"
#include "workbench/numbers.h"

namespace shortmethod {
namespace {

using shorttest::Placed;
using shorttest::printedLine;
using shorttest::ShortRig;
using workbench::StudyText;

void report(workbench::StudySession& s) { shortMethodReport(s, dynamic_cast<ShortMethod&>(s.method)); }

// Two operators, two parts, two decimals typed by operator A: ranges .05 and
// .10, average range .075, d2* (2 parts, 2 operators) 1.28, one standard
// deviation .05859, GR&R .30176; tolerance 1.5 - 0.5 = 1, % GRR of tolerance
// 30.176; process .6 x 5.15 / 6 = .515, % GRR of process 58.594.
struct PrintRig : ShortRig {
  PrintRig() : ShortRig(2, 2) {
    describeStudy("0.5", "1.5", "0.6");
    fill({{"1.00", "1.05"}, {"0.90 ", "0.8"}});
  }
  std::vector<std::string> print() {
    EXPECT_TRUE(run("P{Esc}", report));
    return printedLines();
  }
};

TEST(ShortPrintout, PageLineByLine) {
  PrintRig rig;
  const std::vector<std::string> expected = {
      printedLine({{32, "METROLOGY LAB 1"}}),
      printedLine({{60, "DATE: 12-22-2026"}}),
      "",
      printedLine({{23, "VARIABLE MEASUREMENT SYSTEM STUDY"}}),
      printedLine({{23, "---------------------------------"}}),
      "",
      printedLine({{23, "RANGE (SHORT) METHOD"}}),
      "",
      "",
      printedLine({{1, "Gage Number:"}, {18, "G-100"}, {41, "Minimum Spec:"}, {65, "0.5"}}),
      printedLine({{1, "Gage Name:"}, {18, "MICROMETER"}, {41, "Maximum Spec:"}, {65, "1.5"}}),
      printedLine({{1, "Gage Type:"}, {18, "OUTSIDE"}, {41, "Process (6 Std Dev):"}, {65, "0.6"}}),
      printedLine({{1, "Part No./Name:"}, {18, "PN-7"}}),
      printedLine({{1, "Performed By:"}, {18, "J. SMITH"}, {41, "Characteristic:"}, {65, "DIAMETER"}}),
      "",
      "Comment:SHIFT 2",
      "",
      "",
      printedLine({{2, "PART"}, {12, "OPER A"}, {24, "OPER B"}, {72, "RANGE"}}),
      "",
      printedLine({{2, " 1"}, {12, "1.00"}, {24, "1.05"}, {72, "0.05"}}),
      printedLine({{2, " 2"}, {12, "0.90 "}, {24, "0.8"}, {72, "0.10"}}),  // cell texts as they stand
      "",
      "",
      printedLine({{2, "Process Var. (Adjusted): 0.52"}, {50, "Tolerance: 1.00"}}),
      printedLine({{2, "Average Range: 0.08"}, {50, "GR&R: 0.30"}}),
      printedLine({{2, "% GRR (Tolerance):  30.18"}, {50, "% GRR (Process Var.):  58.59"}}),
      "",
      printedLine({{2, "Based on % Tol.: Gage system needs improvement. Make every effort to correct."}}),
      "\f",
      "",  // the form feed's line end is the last byte
  };
  EXPECT_EQ(rig.print(), expected);
}

TEST(ShortPrintout, WithoutToleranceOrProcessNothingIsJudged) {
  const struct {
    const char* minimumSpec;
    const char* process;
    const char* processVariation;
    const char* percentOfProcess;
  } cases[] = {
      {"", "  ", "N/A", "% GRR (Process Var.): N/A"},  // a maximum spec alone gives no tolerance
      {"1.5", "0.6", "0.52", "% GRR (Process Var.):  58.59"},  // equal specs
  };
  for (const auto& k : cases) {
    PrintRig rig;
    workbench::Workspace& w = rig.session.workspace;
    w.text(StudyText::MinimumSpec) = k.minimumSpec;
    w.text(StudyText::Process) = k.process;
    const std::vector<std::string> lines = rig.print();
    SCOPED_TRACE(std::string("minimum '") + k.minimumSpec + "' process '" + k.process + "'");
    ASSERT_EQ(lines.size(), 31u);
    // The tab to the value's place is printed even when there is no value.
    EXPECT_EQ(lines[9], printedLine({{1, "Gage Number:"}, {18, "G-100"}, {41, "Minimum Spec:"}, {65, k.minimumSpec}}));
    EXPECT_EQ(lines[24], printedLine({{2, std::string("Process Var. (Adjusted): ") + k.processVariation},
                                      {50, "Tolerance: N/A"}}));
    EXPECT_EQ(lines[25], printedLine({{2, "Average Range: 0.08"}, {50, "GR&R: 0.30"}}));
    EXPECT_EQ(lines[26], printedLine({{2, "% GRR (Tolerance): N/A"}, {50, k.percentOfProcess}}));
    EXPECT_EQ(lines[28], printedLine({{2, "Based on % Tol.: N/A"}}));
  }
}

// Paper formats the value of a result's 7-digit text, the screen the single
// itself: 1.005f is 1.00499999..., its text 1.005; 2.675f is 2.67499995...
TEST(ShortPrintout, FiguresOnPaperComeFromTheirTexts) {
  ShortComputation c;
  c.dataMask = "#.##";
  c.results[ShortElement::AverageRange] = 1.005f;
  c.results[ShortElement::GageRR] = 1.005f;
  c.results[ShortElement::Tolerance] = 4.0f;
  c.results[ShortElement::ProcessVariation] = 4.0f;
  c.results[ShortElement::PercentOfTolerance] = 2.675f;
  c.results[ShortElement::PercentOfProcess] = 2.675f;
  const ShortCounts counts{2, 1};
  const auto paper = shortReportPrintout({}, ShortMeasurementGrid{}, counts, c);
  ASSERT_EQ(paper.size(), 28u);
  EXPECT_EQ(paper[24], printedLine({{2, "Average Range: 1.01"}, {50, "GR&R: 1.01"}}));
  EXPECT_EQ(paper[25], printedLine({{2, "% GRR (Tolerance):   2.68"}, {50, "% GRR (Process Var.):   2.68"}}));

  console::Screen screen;
  methodkit::drawReportLayout(screen,
                              shortReportLayout({}, ShortMeasurementGrid{}, counts, c, methodkit::Medium::Screen));
  EXPECT_EQ(screen.rowText(19).substr(1, 19), "Average Range: 1.00");
  EXPECT_EQ(screen.rowText(20).substr(1, 25), "% GRR (Tolerance):   2.67");
}

// The heading starts at 40 minus half its length, a half rounded to even.
TEST(ShortPrintout, HeadingIsCentred) {
  const struct {
    std::size_t length;
    std::size_t column;
  } cases[] = {{15, 32}, {19, 30}, {1, 40}, {78, 1}, {80, 1}, {0, 40}};
  for (const auto& k : cases) {
    methodkit::ReportTexts texts;
    texts.reportHeading = std::string(k.length, 'H');
    ShortComputation c;
    c.dataMask = "#";
    const auto lines = shortReportPrintout(texts, ShortMeasurementGrid{}, {2, 1}, c);
    EXPECT_EQ(lines[0], std::string(k.column - 1, ' ') + texts.reportHeading) << k.length;
  }
}

}  // namespace
}  // namespace shortmethod
