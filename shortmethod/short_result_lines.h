#pragma once
// The five 45-character result lines MSR-RNG hands to LEDGPOST on
// "<T> Transfer Results".

#include <array>
#include <string>

#include "shortmethod/short_computation.h"

namespace shortmethod {

inline constexpr std::size_t kShortResultLineCount = 5;

// Process variation and tolerance, average range and GR&R rounded to
// DataDecimals; the two percentages rounded to 2 decimals; "N/A" for a
// figure that is not available.
std::array<std::string, kShortResultLineCount> shortResultLines(const ShortComputation& computation);

}  // namespace shortmethod
