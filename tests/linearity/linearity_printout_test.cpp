// The report's figures on screen and paper, the printed report line by line,
// and the five result lines for LEDGPOST.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "linearity/linearity_printout.h"
#include "linearity/linearity_result_lines.h"

namespace linearity {
namespace {

// columns[p - 1] = master text of part p, then its trial texts.
struct Study {
  LinearityGrid grid;
  LinearityCounts counts;
  LinearityComputation c;
  Study(const std::vector<std::vector<std::string>>& columns, std::string tolerance, std::string process) {
    for (std::size_t p = 0; p < columns.size(); ++p)
      for (std::size_t r = 0; r < columns[p].size(); ++r)
        grid.cell(static_cast<int>(r), static_cast<int>(p + 1)) = columns[p][r];
    counts = {static_cast<int>(columns.size()), static_cast<int>(columns[0].size()) - 1};
    c = computeLinearity(grid, counts, {std::move(tolerance), std::move(process)});
  }
};

const std::vector<std::vector<std::string>> kWorkedExample = {
    {"2", "2.0", "2.2"}, {"4", "4.0", "4.1"}, {"6", "6.0", "6.0"}, {"8", "7.9", "8.0"}, {"10", "9.8", "10.0"}};

std::string pad45(std::string s) {
  s.resize(45, ' ');
  return s;
}

// Result line 1: its starting text with the linearity from position 12 and
// the % linearity from position 38.
std::string line1(const std::string& linearity, const std::string& percent) {
  std::string s = pad45("LINEARITY:               %LINEARITY:");
  s.replace(11, linearity.size(), linearity);
  s.replace(37, percent.size(), percent);
  return s;
}

TEST(LinearityFigures, AccuracyLineSignOfTheIntercept) {
  struct Case {
    std::vector<std::vector<std::string>> columns;
    const char* line;        // screen and paper
    const char* resultLine;  // result line 0
  };
  const Case cases[] = {
      // Slope .025 and intercept -.15 with the mask "##.#".
      {kWorkedExample, "Accuracy =  0.0 * (Master Meas.) - 0.2", "ACCURACY = 0 * (Master Meas) - .2"},
      {{{"2.0", "1.0"}, {"4.0", "2.0"}}, "Accuracy = 0.5 * (Master Meas.) +0.0",  // intercept 0
       "ACCURACY = .5 * (Master Meas) + 0"},
      {{{"1", "0.0"}, {"2", "0.5"}}, "Accuracy = 0.5 * (Master Meas.) +0.5", "ACCURACY = .5 * (Master Meas) + .5"},
      {{{"1", "1.0"}, {"2", "1.5"}}, "Accuracy = 0.5 * (Master Meas.) -0.5", "ACCURACY = .5 * (Master Meas) - .5"},
      {{{"1", "1.5"}, {"2", "2.5"}, {"3", "3.5"}}, "Accuracy = 0.0 * (Master Meas.) -0.5",  // flat
       "ACCURACY = 0 * (Master Meas) - .5"},
      {{{"1", "1.5"}, {"1", "2.5"}}, "Accuracy = N/A * (Master Meas.) + N/A",  // equal masters
       "ACCURACY = N/A * (Master Meas) + N/A"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    const Study s(k.columns, "", "");
    EXPECT_EQ(accuracyLineText(s.c, methodkit::Medium::Screen), k.line);
    EXPECT_EQ(accuracyLineText(s.c, methodkit::Medium::Paper), k.line);
    EXPECT_EQ(linearityResultLines(s.c)[0], pad45(k.resultLine));
  }
}

TEST(LinearityFigures, ThreeDecimalsInOneReadingWidenTheMask) {
  std::vector<std::vector<std::string>> columns = kWorkedExample;
  columns[0][1] = "2.000";
  columns[0][0] = "2.00";
  const Study s(columns, "", "6");
  EXPECT_EQ(s.c.dataFormat.mask, "##.###");
  EXPECT_EQ(accuracyLineText(s.c, methodkit::Medium::Screen), "Accuracy =  0.025 * (Master Meas.) - 0.150");
  EXPECT_EQ(linearityFigure(s.c, methodkit::Medium::Screen), " 0.150");
  EXPECT_EQ(percentLinearityFigure(s.c, methodkit::Medium::Screen), "  2.5");
  EXPECT_EQ(goodnessOfFitFigure(s.c, methodkit::Medium::Screen), " 1.000");
  EXPECT_EQ(partFigure(s.c.accuracies[1], s.c), "-0.100");
  const auto lines = linearityResultLines(s.c);
  EXPECT_EQ(lines[0], pad45("ACCURACY = .025 * (Master Meas) - .15"));
  EXPECT_EQ(lines[1], line1(".15", "2.5"));
  EXPECT_EQ(lines[2], pad45("GOODNESS OF FIT: 1"));
}

TEST(LinearityFigures, NotAvailableOnScreenPaperAndResultLines) {
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> columns;
    const char* tolerance;
    const char* process;
    const char* linearity;
    const char* percent;
    const char* fit;
    const char* lineLinearity;
    const char* linePercent;
    const char* line2;
  };
  const Case cases[] = {
      {"no tolerance, no process", kWorkedExample, "", "", "N/A", "N/A", " 1.0", "N/A", "N/A",
       "GOODNESS OF FIT: 1"},
      {"process 0", kWorkedExample, "", "0", " 0.0", "N/A", " 1.0", "0", "N/A", "GOODNESS OF FIT: 1"},
      {"one part", {{"2", "2.1"}}, "1", "", "N/A", "N/A", "N/A", "N/A", "N/A", "GOODNESS OF FIT: N/A"},
      {"accuracies equal", {{"1", "1.1"}, {"2", "2.1"}}, "1", "", "0.0", "  0.0", "N/A", "0", "0",
       "GOODNESS OF FIT: N/A"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const Study s(k.columns, k.tolerance, k.process);
    for (methodkit::Medium m : {methodkit::Medium::Screen, methodkit::Medium::Paper}) {
      EXPECT_EQ(linearityFigure(s.c, m), k.linearity);
      EXPECT_EQ(percentLinearityFigure(s.c, m), k.percent);
      EXPECT_EQ(goodnessOfFitFigure(s.c, m), k.fit);
    }
    const auto lines = linearityResultLines(s.c);
    EXPECT_EQ(lines[1], line1(k.lineLinearity, k.linePercent));
    EXPECT_EQ(lines[2], pad45(k.line2));
    EXPECT_EQ(lines[3], std::string(45, ' '));
    EXPECT_EQ(lines[4], std::string(45, ' '));
  }
  // Every cell empty: the mask is "." alone.
  const Study empty({{"", ""}, {"", ""}}, "", "");
  EXPECT_EQ(partFigure(empty.c.averages[1], empty.c), ".");
  EXPECT_EQ(linearityResultLines(empty.c)[0], pad45("ACCURACY = N/A * (Master Meas) + N/A"));
}

TEST(LinearityResultLines, NegativeSlopeAndLongTextsCutAtTheLineEnd) {
  const Study negative({{"1", "0.9"}, {"2", "2"}, {"3", "3.1"}}, "", "2");
  auto lines = linearityResultLines(negative.c);
  EXPECT_EQ(lines[0], pad45("ACCURACY = -.1 * (Master Meas) + .2"));
  EXPECT_EQ(lines[1], line1("-.2", "-10"));
  // Seven decimals: the texts run to the end of the line and stop there.
  const Study fine({{"1.0000001", "0.9999999"}, {"2.5000003", "2.4000001"}, {"3", "3.1234567"}}, "", "1234");
  lines = linearityResultLines(fine.c);
  for (const std::string& l : lines) EXPECT_EQ(l.size(), 45u);
  EXPECT_EQ(lines[0], "ACCURACY = -.0320988 * (Master Meas) + .06172");
}

TEST(LinearityPrintout, WorkedExampleLineByLine) {
  const Study s(kWorkedExample, "0.4", "6");
  methodkit::ReportTexts t;
  t.reportHeading = "ACME GAGE LAB";
  t.date = "12-24-2026";
  t.gageNumber = "G-7";
  t.gageName = "MICROMETER";
  t.gageType = "OUTSIDE";
  t.partNumber = "P-100";
  t.characteristic = "DIAMETER";
  t.tolerance = "0.4";
  t.process = "6";
  t.performedBy = "J. SMITH";
  t.comment = "LAB 2";
  const std::vector<std::string> expected = {
      std::string(33, ' ') + "ACME GAGE LAB",  // 40 - 13 / 2 = 33.5, to the even 34
      std::string(59, ' ') + "DATE: 12-24-2026",
      "",
      std::string(22, ' ') + "VARIABLE MEASUREMENT SYSTEM STUDY",
      std::string(22, ' ') + std::string(33, '-'),
      "",
      std::string(22, ' ') + "        LINEARITY REPORT        ",
      "",
      "",
      "Gage Number:     G-7                    Tolerance:             0.4",
      "Gage Name:       MICROMETER",
      "Gage Type:       OUTSIDE                Process (6 Std. Dev.): 6",
      "Part No./Name:   P-100                  Characteristic:        DIAMETER",
      "Performed By:    J. SMITH",
      "",
      "Comment:LAB 2",
      "",
      "",
      "   PART     1          2          3          4          5",
      " MASTER    2.0        4.0        6.0        8.0       10.0",
      "    1      2.0        4.0        6.0        7.9        9.8",
      "    2      2.2        4.1        6.0        8.0       10.0",
      "",
      // 4.05 and 7.95 as singles lie just above and below the half.
      " Part Avg  2.1        4.1        6.0        7.9        9.9",
      " Accuracy -0.1       -0.1        0.0        0.1        0.1",
      " Range     0.2        0.1        0.0        0.1        0.2",
      "",
      " Accuracy =  0.0 * (Master Meas.) - 0.2",
      " Linearity:  0.2          % Linearity:   2.5       Goodness of Fit:  1.0",
  };
  EXPECT_EQ(linearityPrintout(t, s.c, s.grid, s.counts), expected);
}

TEST(LinearityPrintout, TrialsLabelReadsDownTrialsThreeToEight) {
  struct Case {
    int trials;
    const char* letters;  // column 2 of the trial lines
  };
  const Case cases[] = {{1, " "}, {3, "  T"}, {5, "  TRI"}, {12, "  TRIALS    "}};
  for (const Case& k : cases) {
    std::vector<std::string> column(static_cast<std::size_t>(k.trials + 1), "1");
    const Study s({column}, "", "");
    const auto lines = linearityPrintout({}, s.c, s.grid, s.counts);
    std::string letters;
    for (int t = 1; t <= k.trials; ++t) {
      const std::string& line = lines[static_cast<std::size_t>(19 + t)];
      letters += line[1];
      EXPECT_EQ(line.substr(3, 2), (t < 10 ? " " : "") + std::to_string(t));
    }
    EXPECT_EQ(letters, k.letters) << k.trials << " trials";
    EXPECT_EQ(lines[static_cast<std::size_t>(20 + k.trials)], "");
    EXPECT_EQ(lines.back().substr(0, 12), " Linearity: ");
  }
}

}  // namespace
}  // namespace linearity
