#include "shortmethod/short_result_lines.h"

#include <gtest/gtest.h>

#include "workbench/numbers.h"

namespace shortmethod {
namespace {

using E = ShortElement;

ShortComputation computationOf(int dataDecimals, std::array<float, kShortElementCount> elements) {
  ShortComputation c;
  c.dataDecimals = dataDecimals;
  c.results.elements = elements;
  return c;
}

const float kNA = workbench::notAvailableValue();

TEST(ShortResultLines, TwoDataDecimals) {
  // elements: 1 repeatability, 2 GR&R, 3 tolerance, 4 process, 5 %tol, 6 %process, 7 average range
  const auto lines =
      shortResultLines(computationOf(2, {0.0887f, 0.4567f, 2.0f, 1.716667f, 22.8372f, 26.6039f, 0.1234f}));
  EXPECT_EQ(lines[0], "Process Var (Adj.): 1.72       Tol:  2       ");
  EXPECT_EQ(lines[1], "Average Range:      .12       GR&R:  .46     ");
  EXPECT_EQ(lines[2], "% GRR (Tolerance):    22.84                  ");
  EXPECT_EQ(lines[3], "% GRR (Process Var.): 26.6                   ");
  EXPECT_EQ(lines[4], std::string(45, ' '));
}

TEST(ShortResultLines, NoDataDecimals) {
  // 12.5 rounds to the even 12; GR&R 3.7 goes as 4.
  const auto lines = shortResultLines(computationOf(0, {0.7184f, 3.7f, 40.0f, 12.5f, 9.25f, 29.6f, 1.6f}));
  EXPECT_EQ(lines[0], "Process Var (Adj.): 12         Tol:  40      ");
  EXPECT_EQ(lines[1], "Average Range:      2         GR&R:  4       ");
  EXPECT_EQ(lines[2], "% GRR (Tolerance):    9.25                   ");
  EXPECT_EQ(lines[3], "% GRR (Process Var.): 29.6                   ");
}

TEST(ShortResultLines, NotAvailableFigures) {
  const auto lines = shortResultLines(computationOf(1, {0, 0, kNA, kNA, kNA, kNA, 0}));
  EXPECT_EQ(lines[0], "Process Var (Adj.): N/A        Tol:  N/A     ");
  EXPECT_EQ(lines[1], "Average Range:      0         GR&R:  0       ");
  EXPECT_EQ(lines[2], "% GRR (Tolerance):    N/A                    ");
  EXPECT_EQ(lines[3], "% GRR (Process Var.): N/A                    ");
}

TEST(ShortResultLines, AWideValueIsCutAtTheLineEnd) {
  const auto lines = shortResultLines(computationOf(3, {0, 1234.567f, 1.23456789e8f, 0, 1.25f, 10, 0}));
  for (const std::string& line : lines) EXPECT_EQ(line.size(), 45u);
  EXPECT_EQ(lines[0].substr(37), "1.234568");  // of 1.234568E+08
  EXPECT_EQ(lines[1].substr(37), "1234.567");
}

}  // namespace
}  // namespace shortmethod
