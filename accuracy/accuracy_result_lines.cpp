#include "accuracy/accuracy_result_lines.h"

#include "accuracy/accuracy_figures.h"
#include "methodkit/entry_position.h"
#include "methodkit/not_available.h"
#include "workbench/numbers.h"
#include "workbench/result_line.h"

namespace accuracy {

namespace {

using R = AccuracyResults;
using workbench::writeResultValue;

constexpr int kPercentDecimals = 1;

// A value rounded to the data's decimals, or "N/A" for NotAvailableValue.
void writeValue(std::string& line, std::size_t position, float v, int decimals) {
  writeResultValue(line, position, v, decimals, methodkit::available(v));
}

void writePercent(std::string& line, std::size_t position, const R& r, int element) {
  writeResultValue(line, position, r[element], kPercentDecimals, percentShown(r, element));
}

}  // namespace

std::array<std::string, 5> accuracyResultLines(const AccuracyResults& r, const std::string& masterText) {
  const int decimals = r.format.decimals;
  std::array<std::string, 5> lines;
  if (r.source == DataSource::RawData) {
    lines = {workbench::resultLine("MASTER MEAS:           RAW MEAS AVG:"),
             workbench::resultLine("ACCURACY:              % TOLERANCE:"), workbench::resultLine("% VARIATION:"),
             workbench::resultLine(""), workbench::resultLine("")};
    writeResultValue(lines[0], 14, static_cast<float>(workbench::valueOf(masterText)), decimals);
    writeValue(lines[0], 38, r[R::kAverage], decimals);
    writeValue(lines[1], 14, r[R::accuracy(1)], decimals);
    writePercent(lines[1], 38, r, R::percentTolerance(1));
    writePercent(lines[2], 14, r, R::percentVariation(1));
    return lines;
  }
  lines = {workbench::resultLine("OPR    AVG      ACCURACY   %TOL    %VARIATION"), workbench::resultLine(""),
           workbench::resultLine(""), workbench::resultLine(""), workbench::resultLine("GRAND")};
  for (int k = 1; k <= r.operators; ++k) {
    std::string& line = lines[static_cast<std::size_t>(k)];
    workbench::writeIntoResultLine(line, 2, methodkit::operatorLetter(k));
    writeValue(line, 7, r[R::operatorAverage(k)], decimals);
    writeValue(line, 16, r[R::accuracy(k)], decimals);
    writePercent(line, 29, r, R::percentTolerance(k));
    writePercent(line, 39, r, R::percentVariation(k));
  }
  writeValue(lines[4], 7, r[R::kGrandAverage], decimals);
  writeValue(lines[4], 16, r[R::kGrandAccuracy], decimals);
  writePercent(lines[4], 29, r, R::kGrandPercentTolerance);
  writePercent(lines[4], 39, r, R::kGrandPercentVariation);
  return lines;
}

}  // namespace accuracy
