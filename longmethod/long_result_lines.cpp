#include "longmethod/long_result_lines.h"

#include "methodkit/not_available.h"
#include "workbench/numbers.h"
#include "workbench/result_line.h"

namespace longmethod {

namespace {

using methodkit::available;

constexpr const char* kStartingTexts[kLongResultLineCount] = {
    "         5.15STD    %VAR    %TOL    %PROCESS ", "REPEAT", "REPROD", "G R&R", "PART"};
constexpr int kPercentDecimals = 1;

}  // namespace

std::array<std::string, kLongResultLineCount> longResultLines(const LongComputation& computation) {
  const LongResults& r = computation.results;
  const int dataDecimals = computation.averagesAndRanges.dataDecimals;
  std::array<std::string, kLongResultLineCount> lines;
  for (std::size_t i = 0; i < kLongResultLineCount; ++i) lines[i] = workbench::resultLine(kStartingTexts[i]);

  // Column by column over lines 1 to 4, so that a text too long for its
  // column is cut by the column after it.
  const auto writeColumn = [&](std::size_t position, auto valueOf) {
    for (std::size_t k = 1; k <= kVariations.size(); ++k) {
      const auto [value, decimals, isAvailable] = valueOf(kVariations[k - 1]);
      workbench::writeResultValue(lines[k], position, value, decimals, isAvailable);
    }
  };
  struct Figure {
    float value;
    int decimals;
    bool isAvailable;
  };
  writeColumn(kResultSpreadColumn, [&](LongSlot variation) {
    return Figure{r[variation], dataDecimals, available(r[variation])};
  });
  writeColumn(kResultStudyColumn, [&](LongSlot variation) {
    const float v = r[shareSlot(variation, LongShareOf::TotalVariation)];
    return Figure{v, kPercentDecimals, available(v)};
  });
  writeColumn(kResultToleranceColumn, [&](LongSlot variation) {
    const float v = r[shareSlot(variation, LongShareOf::Tolerance)];
    return Figure{v, kPercentDecimals, available(r[kTolerance]) && available(v)};
  });
  writeColumn(kResultProcessColumn, [&](LongSlot variation) {
    const float v = r[shareSlot(variation, LongShareOf::Process)];
    if (variation == kPV && !available(v) && available(r[kProcess]) && available(r[kGageRR]))
      return Figure{0.0f, kPercentDecimals, true};  // the process is smaller than the gage R&R
    return Figure{v, kPercentDecimals, available(r[kProcess]) && available(v)};
  });
  return lines;
}

}  // namespace longmethod
