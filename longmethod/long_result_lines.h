#pragma once
// The five result lines a long method study hands to LEDGPOST: a heading
// line and one line each for repeatability, reproducibility, gage R&R and
// part to part, with the 5.15 standard deviations and the percentages of
// the study variation, the tolerance and the process.

#include <array>
#include <string>

#include "longmethod/long_computation.h"

namespace longmethod {

inline constexpr std::size_t kLongResultLineCount = 5;

// Columns (1-based positions) of the figures in lines 1 to 4.
inline constexpr std::size_t kResultSpreadColumn = 11;
inline constexpr std::size_t kResultStudyColumn = 22;
inline constexpr std::size_t kResultToleranceColumn = 30;
inline constexpr std::size_t kResultProcessColumn = 41;

// Lines of exactly 45 characters. The spread is rounded to DataDecimals and
// each percentage to one decimal. A figure that could not be computed is
// "N/A", and so is every percentage of the tolerance without a tolerance
// and of the process without a process. The adjusted share of part to part
// is "0" when the process is smaller than the gage R&R.
std::array<std::string, kLongResultLineCount> longResultLines(const LongComputation& computation);

}  // namespace longmethod
