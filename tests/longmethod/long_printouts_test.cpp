#include "longmethod/long_printouts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/device_fault.h"
#include "longmethod/long_method_program.h"
#include "virtual_platform.h"
#include "workbench/numbers.h"

namespace longmethod {
namespace {

using workbench::notAvailableValue;

std::string b(std::size_t n) { return std::string(n, ' '); }

const float kNA = notAvailableValue();

LongComputation withSlots(std::string mask, const std::vector<std::pair<std::size_t, float>>& slots,
                          LongVerdicts verdicts = {}) {
  LongComputation c;
  c.averagesAndRanges.dataMask = std::move(mask);
  c.results.slots.fill(kNA);
  c.results.slots[0] = 0.0f;
  for (const auto& [slot, value] : slots) c.results.slots[slot] = value;
  c.verdicts = verdicts;
  return c;
}

// A study with tolerance and process. Several values print differently from
// their decimal text than from the stored single: 2.675f is 2.67499995...,
// 66.45f is 66.4499969..., 0.35f is 0.349999994...; 0.145f (0.144999996...)
// stands on the tolerance line, which is formatted from the stored value.
std::vector<std::pair<std::size_t, float>> fullSlots() {
  return {{kEV, 2.675f},
          {kAV, 0.5f},
          {kGageRR, 2.72f},
          {kPV, 3.1f},
          {kEVPercentTV, 65.43f},
          {kAVPercentTV, 12.2f},
          {kGageRRPercentTV, 66.45f},
          {kPVPercentTV, 75.01f},
          {kEVPercentTolerance, 1234.56f},  // too wide for ###.#
          {kAVPercentTolerance, 5.0f},
          {kGageRRPercentTolerance, 25.0f},
          {kPVPercentTolerance, 0.04f},
          {kEVPercentProcess, 10.0f},
          {kAVPercentProcess, 2.0f},
          {kGageRRPercentProcess, 10.5f},
          {kPVPercentProcessAdjusted, kNA},  // the process is below the R&R
          {kTV, 4.1234f},
          {kTolerance, 0.25f},
          {kProcess, 0.145f},
          {kDistinctCategories, 0.35f}};
}

LongReportTexts headerTexts() {
  LongReportTexts t;
  t.reportHeading = "METROLOGY LAB 1";  // 15 characters: 40 - 7.5 = 32.5, to the even 32
  t.date = "12-22-2026";
  t.gageNumber = "G-100";
  t.gageName = "MICROMETER";
  t.gageType = "OUTSIDE 0-1";
  t.partNumber = "PN-7";
  t.characteristic = "DIAMETER";
  t.minimumSpec = "1.00";
  t.maximumSpec = "1.25";
  t.process = "0.06";
  t.performedBy = "J. SMITH";
  t.comment = "SHIFT 2";
  return t;
}

void expectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
}

TEST(PrintedReport, EveryItemAtItsColumn) {
  const LongComputation c =
      withSlots("#.##", fullSlots(), {GageVerdict::MayBeAcceptable, CategoriesVerdict::AllNoise});
  expectLines(longReportPrintout(headerTexts(), c),
              {
                  b(31) + "METROLOGY LAB 1",
                  b(59) + "DATE: 12-22-2026",
                  "",
                  b(22) + "VARIABLE MEASUREMENT SYSTEM STUDY",
                  b(22) + std::string(33, '-'),
                  "",
                  b(22) + "AVERAGE AND RANGE (LONG) METHOD",
                  "",
                  "",
                  "Gage Number:" + b(5) + "G-100" + b(18) + "Minimum Spec:" + b(10) + "1.00",
                  "Gage Name:" + b(7) + "MICROMETER" + b(13) + "Maximum Spec:" + b(10) + "1.25",
                  "Gage Type:" + b(7) + "OUTSIDE 0-1" + b(12) + "Process (6 Std. Dev.):" + b(1) + "0.06",
                  "Part No./Name:" + b(3) + "PN-7" + b(19) + "Characteristic:" + b(8) + "DIAMETER",
                  "Performed By: " + b(3) + "J. SMITH",
                  "",
                  "Comment:SHIFT 2",
                  "",
                  "",
                  b(19) + "5.15" + b(11) + "% VAR." + b(9) + " %" + b(13) + "% PROCESS",
                  b(19) + "STD. DEV" + b(7) + "STUDY" + b(10) + "TOL." + b(11) + "(ADJUSTED)",
                  "Repeatability" + b(5) + "2.68" + b(12) + " 65.4" + b(9) + "%1234.6" + b(11) + " 10.0",
                  "Reproducibility" + b(3) + "0.50" + b(12) + " 12.2" + b(9) + "  5.0" + b(13) + "  2.0",
                  "Gage R & R" + b(8) + "2.72" + b(12) + " 66.5" + b(9) + " 25.0" + b(13) + " 10.5",
                  "Part to Part" + b(6) + "3.10" + b(12) + " 75.0" + b(9) + "  0.0" + b(13) + "-----",
                  "",
                  "",
                  "Based on % Tol.: Gage may be acceptable based upon importance of application.",
                  "",
                  "Tolerance:" + b(2) + " 0.25" + b(7) + "Process (Adjusted):" + b(1) + "0.14" + b(6) +
                      "Study Var.:" + b(2) + "4.12",
                  "No. Distinct Categories:" + b(1) + " 0.4 " + "(No value - all noise)" + b(16),
              });
}

TEST(PrintedReport, WithoutToleranceAndProcessTheirColumnsStayEmpty) {
  auto slots = fullSlots();
  slots.push_back({kTolerance, kNA});
  slots.push_back({kProcess, kNA});
  const auto lines = longReportPrintout(headerTexts(), withSlots("#.##", slots));
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines[20], "Repeatability" + b(5) + "2.68" + b(12) + " 65.4");
  EXPECT_EQ(lines[23], "Part to Part" + b(6) + "3.10" + b(12) + " 75.0");
  EXPECT_EQ(lines[26], "Based on % Tol.: N/A");
  EXPECT_EQ(lines[28], "Tolerance:" + b(2) + "N/A" + b(9) + "Process (Adjusted):" + b(1) + "N/A" + b(7) +
                           "Study Var.:" + b(2) + "4.12");
}

TEST(PrintedReport, FiguresNotComputedReadNotAvailable) {
  // Nothing could be computed but the process; without a study variation
  // the "% VAR." column stays empty.
  LongReportTexts texts = headerTexts();
  texts.reportHeading.clear();
  const auto lines = longReportPrintout(texts, withSlots("#.##", {{kProcess, 0.145f}}));
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines[0], b(39));
  const char* labels[] = {"Repeatability", "Reproducibility", "Gage R & R", "Part to Part"};
  for (std::size_t k = 0; k < 4; ++k) {
    const std::string label = labels[k];
    EXPECT_EQ(lines[20 + k], label + b(18 - label.size()) + "N/A" + b(45) + "N/A") << label;
  }
  EXPECT_EQ(lines[26], "Based on % Tol.: N/A");
  EXPECT_EQ(lines[28], "Tolerance:" + b(2) + "N/A" + b(9) + "Process (Adjusted):" + b(1) + "0.14" + b(6) +
                           "Study Var.:" + b(2) + "N/A");
  EXPECT_EQ(lines[29], "No. Distinct Categories:" + b(1) + "N/A");
}

TEST(PrintedReport, AFigureTooWideForItsPlaceKeepsToItsColumns) {
  // "##.##" has no room for 110000000: the figure gives up a decimal so that
  // it ends before "Process (Adjusted):", which keeps its column.
  auto slots = fullSlots();
  slots.push_back({kTolerance, 110000000.0f});
  const auto lines = longReportPrintout(headerTexts(), withSlots("#.##", slots));
  EXPECT_EQ(lines.at(28), "Tolerance:" + b(2) + "110000000.0" + b(1) + "Process (Adjusted):" + b(1) +
                              "0.14" + b(6) + "Study Var.:" + b(2) + "4.12");
}

TEST(PrintedDataTable, EveryOperatorOnOnePage) {
  LongComputation c;
  LongAveragesAndRanges& s = c.averagesAndRanges;
  s.dataMask = "##.#";
  const StudyCounts counts{2, 3, 2};
  LongMeasurementGrid grid;
  const char* texts[2][3][2] = {{{"10.1", "10.3"}, {"DELETED", "DELETED"}, {" 9.8", "9.9     "}},
                                {{"10.2", "10.0"}, {"DELETED", "DELETED"}, {"9.7", "9.6"}}};
  for (int o = 1; o <= 2; ++o)
    for (int p = 1; p <= 3; ++p)
      for (int t = 1; t <= 2; ++t) grid.cell(p, o, t) = texts[o - 1][p - 1][t - 1];
  auto set = [&](int p, int o, float mean, float range) {
    s.partOperatorMeans[static_cast<std::size_t>(p)][static_cast<std::size_t>(o)] = mean;
    s.rangeMatrix[static_cast<std::size_t>(p)][static_cast<std::size_t>(o)] = range;
  };
  set(1, 1, 10.2f, 0.2f);
  set(2, 1, kNA, kNA);
  set(3, 1, 9.85f, 0.1f);
  set(1, 2, 123.4f, 0.2f);  // too wide for ##.#
  set(2, 2, kNA, kNA);
  set(3, 2, 9.65f, 0.1f);
  s.operatorAverages = {0.0f, 10.0f, 9.9f, 0.0f};
  s.averageRanges = {0.0f, 0.25f, kNA, 0.0f};

  LongReportTexts header = headerTexts();
  const std::string heading = " PART" + b(6) + "TRIAL  1 " + b(3) + "TRIAL  2 " + b(27) + "AVERAGE" + b(4) + "RANGE";
  const std::string deleted = b(1) + " 2" + b(8) + "DELETED" + b(5) + "DELETED" + b(29) + "-------" + b(3) + "-------";
  expectLines(longDataTablePrintout(header, c, grid, counts),
              {
                  b(31) + "METROLOGY LAB 1",
                  b(59) + "DATE: 12-22-2026",
                  "",
                  b(22) + "VARIABLE MEASUREMENT SYSTEM STUDY",
                  b(22) + std::string(33, '-'),
                  "",
                  "",
                  b(34) + "OPERATOR A",
                  b(34) + "----------",
                  "",
                  heading,
                  b(1) + " 1" + b(8) + "10.1" + b(8) + "10.3" + b(32) + "10.2" + b(6) + " 0.2",
                  deleted,
                  b(1) + " 3" + b(8) + " 9.8" + b(8) + "9.9" + b(33) + " 9.9" + b(6) + " 0.1",
                  "",
                  " AVG. MEAS:" + b(1) + "10.0" + b(13) + "AVG. RANGE:" + b(1) + " 0.3",
                  "",
                  "",
                  b(34) + "OPERATOR B",
                  b(34) + "----------",
                  "",
                  heading,
                  b(1) + " 1" + b(8) + "10.2" + b(8) + "10.0" + b(32) + "%123.4" + b(4) + " 0.2",
                  deleted,
                  b(1) + " 3" + b(8) + "9.7" + b(9) + "9.6" + b(33) + " 9.6" + b(6) + " 0.1",
                  "",
                  " AVG. MEAS:" + b(1) + " 9.9" + b(13) + "AVG. RANGE:" + b(1) + "N/A",
                  "",
              });
}

}  // namespace
}  // namespace longmethod
