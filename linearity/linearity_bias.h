#pragma once
// The bias view of a linearity study, as other tools judge it: every
// reading's bias (reading - master, the opposite sign of the suite's
// accuracy), the average bias of each master with its t-test, and the
// least-squares line of bias against master over every reading with its 95 %
// confidence band. Double precision from the values of the texts.

#include <optional>
#include <vector>

#include "linearity/linearity_grid.h"

namespace linearity {

struct BiasTest {
  double master = 0.0;
  std::vector<double> biases;
  double averageBias = 0.0;
  std::optional<double> standardDeviation, t, p;  // need 2 readings and a spread
};

struct LinearityBias {
  std::vector<BiasTest> perMaster;  // part 1 to the parts
  BiasTest overall;                 // every reading; master unused
  // bias = intercept + slope x master; none with fewer than 3 readings or one master.
  std::optional<double> slope, intercept;
  // R squared of that line over every reading (not of the part averages, as
  // the report screen's goodness of fit is); none without a line or when
  // every reading has the same bias.
  std::optional<double> rSquared;
  double residualDeviation = 0.0;  // s of the residuals, n - 2 degrees of freedom
  double meanMaster = 0.0, sxx = 0.0, tCritical = 0.0;
  int readings = 0;
  // Half the width of the 95 % confidence band of the line at x.
  double bandHalfWidth(double x) const;
};

LinearityBias linearityBias(const linearity::LinearityGrid& grid, const linearity::LinearityCounts& counts);

}  // namespace linearity
