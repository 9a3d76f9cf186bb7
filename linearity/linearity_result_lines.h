#pragma once
// The five result lines a linearity study hands to LEDGPOST: the line of
// accuracy against master measurement, the linearity and % linearity, and
// the goodness of fit.

#include <array>
#include <string>

#include "linearity/linearity_computation.h"

namespace linearity {

inline constexpr std::size_t kLinearityResultLineCount = 5;

// Lines of exactly 45 characters. Slope, intercept, linearity and goodness
// of fit are rounded to DataDecimals, the % linearity to one decimal; a
// figure that could not be computed is "N/A".
std::array<std::string, kLinearityResultLineCount> linearityResultLines(const LinearityComputation& c);

}  // namespace linearity
