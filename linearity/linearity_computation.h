#pragma once
// The statistics of a linearity study, computed from the measurement texts
// each time the report is shown: per part the average of the trials, the
// accuracy (master minus average) and the range; then the least-squares line
// of accuracy against master measurement, its goodness of fit, and the
// linearity of the gage over the process spread or the tolerance. Pure
// computation: no screen, no files.
//
// Every quantity is a 32-bit float and every sum runs in single precision,
// each addition rounded to 32 bits; the texts are read in double precision
// and stored as single.
//
// A quantity that cannot be computed is NotAvailableValue and the
// computation always returns normally: with one part or all masters equal
// the line has no slope (and no intercept, fit or linearity); with all
// accuracies equal the goodness of fit is 0/0; a process or tolerance of 0
// makes the % linearity 0/0.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "linearity/linearity_grid.h"
#include "workbench/numbers.h"

namespace linearity {

// The study header texts the computation reads, as typed.
struct LinearitySpecificationTexts {
  std::string tolerance;  // "Tolerance:"
  std::string process;    // "Process (6 sigma):"
};

// The elements of the LinearityResults (index 0 is not used).
enum LinearityElement : std::size_t {
  kLinearityBase = 1,   // the tolerance, NotAvailableValue when its text is blank
  kSlope = 2,           // accuracy = slope x master + intercept
  kIntercept = 3,
  kGoodnessOfFit = 4,   // coefficient of determination
  kLinearity = 5,
  kPercentLinearity = 6,
};
inline constexpr std::size_t kLinearityElements = 7;

struct LinearityComputation {
  workbench::DataFormat dataFormat;  // DataMask and DataDecimals
  // Per part, indexed 1 to 6; entries beyond the study's parts are 0.
  std::array<double, kMaxParts + 1> masters{};  // value(master text)
  std::array<float, kMaxParts + 1> averages{};
  std::array<float, kMaxParts + 1> accuracies{};
  std::array<float, kMaxParts + 1> ranges{};
  std::array<float, kLinearityElements> results{};
  // Beside each element: why it is NotAvailableValue; empty when it holds a
  // number.
  std::array<std::string_view, kLinearityElements> why{};

  float operator[](LinearityElement e) const { return results[e]; }
  std::string_view whyNot(LinearityElement e) const { return why[e]; }
};

LinearityComputation computeLinearity(const LinearityGrid& grid, const LinearityCounts& counts,
                                      const LinearitySpecificationTexts& specification);

}  // namespace linearity
