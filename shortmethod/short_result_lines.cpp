#include "shortmethod/short_result_lines.h"

#include "methodkit/not_available.h"
#include "workbench/result_line.h"

namespace shortmethod {

namespace {

using E = ShortElement;

constexpr const char* kStartingTexts[kShortResultLineCount] = {
    "Process Var (Adj.):            Tol:          ",
    "Average Range:                GR&R:          ",
    "% GRR (Tolerance):                           ",
    "% GRR (Process Var.):                        ",
    "",
};
constexpr std::size_t kLeftValueColumn = 21;
constexpr std::size_t kRightValueColumn = 38;
constexpr std::size_t kPercentColumn = 23;
constexpr int kPercentDecimals = 2;

}  // namespace

std::array<std::string, kShortResultLineCount> shortResultLines(const ShortComputation& computation) {
  const ShortResults& r = computation.results;
  std::array<std::string, kShortResultLineCount> lines;
  for (std::size_t i = 0; i < kShortResultLineCount; ++i) lines[i] = workbench::resultLine(kStartingTexts[i]);
  const auto write = [&](std::size_t line, std::size_t position, E element, int decimals) {
    const float v = r[element];
    workbench::writeResultValue(lines[line], position, v, decimals, methodkit::available(v));
  };
  const int dataDecimals = computation.dataDecimals;
  write(0, kLeftValueColumn, E::ProcessVariation, dataDecimals);
  write(0, kRightValueColumn, E::Tolerance, dataDecimals);
  write(1, kLeftValueColumn, E::AverageRange, dataDecimals);
  write(1, kRightValueColumn, E::GageRR, dataDecimals);
  write(2, kPercentColumn, E::PercentOfTolerance, kPercentDecimals);
  write(3, kPercentColumn, E::PercentOfProcess, kPercentDecimals);
  return lines;
}

}  // namespace shortmethod
