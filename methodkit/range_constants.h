#pragma once
// The constants of the range methods: the d2* factors that turn an average
// range into a standard deviation, and the D4 factors of the upper control
// limit of the ranges.

#include <array>
#include <optional>

namespace methodkit {

// D2StarTable: d2*(g, m) for g subgroups of size m. Rows 1-15 are g = 1 to
// 15; row 16 holds the d2 values and stands for every g above 15. Columns
// are the subgroup sizes 2 to 15. The long method reads it by subgroups and
// trials, the short method by parts and operators.
inline constexpr int kD2StarRows = 16;
inline constexpr int kD2StarSmallestSize = 2;
inline constexpr int kD2StarLargestSize = 15;
inline constexpr int kD2StarSizes = kD2StarLargestSize - kD2StarSmallestSize + 1;

using D2StarRow = std::array<float, kD2StarSizes>;
extern const std::array<D2StarRow, kD2StarRows> kD2StarTable;

// d2*(g, m); a g above 15 reads row 16. Nothing for g below 1 or a size
// outside 2-15, which the table does not hold.
std::optional<float> d2Star(int subgroups, int subgroupSize);

// D4Factor by subgroup size (the number of trials): 3.27 for 2, 2.58 for 3;
// nothing for any other size.
std::optional<float> d4Factor(int subgroupSize);

}  // namespace methodkit
