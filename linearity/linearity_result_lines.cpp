#include "linearity/linearity_result_lines.h"

#include <cmath>

#include "workbench/numbers.h"
#include "workbench/result_line.h"

namespace linearity {

namespace {

constexpr std::size_t kLinePosition = 12;
constexpr std::size_t kPercentPosition = 38;
constexpr std::size_t kFitPosition = 18;
constexpr int kPercentDecimals = 1;

bool available(float v) { return !workbench::isNotAvailable(v); }

}  // namespace

std::array<std::string, kLinearityResultLineCount> linearityResultLines(const LinearityComputation& c) {
  const int d = c.dataFormat.decimals;
  const float slope = c[kSlope];
  const float intercept = c[kIntercept];
  std::array<std::string, kLinearityResultLineCount> lines = {
      workbench::resultLine("ACCURACY ="), workbench::resultLine("LINEARITY:               %LINEARITY:"),
      workbench::resultLine("GOODNESS OF FIT:"), workbench::resultLine(""), workbench::resultLine("")};
  workbench::writeIntoResultLine(
      lines[0], kLinePosition,
      workbench::resultValueText(slope, d, available(slope)) + " * (Master Meas)" +
          (available(intercept) && intercept < 0.0f ? " - " : " + ") +
          workbench::resultValueText(std::fabs(intercept), d, available(intercept)));
  workbench::writeResultValue(lines[1], kLinePosition, c[kLinearity], d, available(c[kLinearity]));
  workbench::writeResultValue(lines[1], kPercentPosition, c[kPercentLinearity], kPercentDecimals,
                              available(c[kPercentLinearity]));
  workbench::writeResultValue(lines[2], kFitPosition, c[kGoodnessOfFit], d, available(c[kGoodnessOfFit]));
  return lines;
}

}  // namespace linearity
