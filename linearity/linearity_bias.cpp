#include "linearity/linearity_bias.h"

#include <boost/math/distributions/students_t.hpp>
#include <cmath>

#include "workbench/numbers.h"

namespace linearity {

namespace {

// Two-sided p of t with df degrees of freedom.
double twoSidedP(double t, double df) {
  const boost::math::students_t_distribution<double> dist(df);
  return 2.0 * boost::math::cdf(boost::math::complement(dist, std::abs(t)));
}

void test(BiasTest& b) {
  const double n = static_cast<double>(b.biases.size());
  if (b.biases.empty()) return;
  double sum = 0.0;
  for (double v : b.biases) sum += v;
  b.averageBias = sum / n;
  if (b.biases.size() < 2) return;
  double ss = 0.0;
  for (double v : b.biases) ss += (v - b.averageBias) * (v - b.averageBias);
  b.standardDeviation = std::sqrt(ss / (n - 1.0));
  if (!(*b.standardDeviation > 0.0)) return;
  b.t = b.averageBias / (*b.standardDeviation / std::sqrt(n));
  b.p = twoSidedP(*b.t, n - 1.0);
}

}  // namespace

double LinearityBias::bandHalfWidth(double x) const {
  if (!slope || readings < 3 || !(sxx > 0.0)) return 0.0;
  return tCritical * residualDeviation *
         std::sqrt(1.0 / readings + (x - meanMaster) * (x - meanMaster) / sxx);
}

LinearityBias linearityBias(const linearity::LinearityGrid& grid, const linearity::LinearityCounts& counts) {
  LinearityBias r;
  std::vector<std::pair<double, double>> xy;
  for (int p = 1; p <= counts.parts; ++p) {
    BiasTest b;
    b.master = workbench::valueOf(grid.cell(linearity::kMasterRow, p));
    for (int t = 1; t <= counts.trials; ++t) {
      const double bias = workbench::valueOf(grid.cell(t, p)) - b.master;
      b.biases.push_back(bias);
      r.overall.biases.push_back(bias);
      xy.emplace_back(b.master, bias);
    }
    test(b);
    r.perMaster.push_back(std::move(b));
  }
  test(r.overall);
  r.readings = static_cast<int>(xy.size());
  if (r.readings < 3) return r;
  double sx = 0.0, sy = 0.0;
  for (const auto& [x, y] : xy) sx += x, sy += y;
  const double n = r.readings;
  r.meanMaster = sx / n;
  const double meanBias = sy / n;
  double sxy = 0.0;
  for (const auto& [x, y] : xy) r.sxx += (x - r.meanMaster) * (x - r.meanMaster), sxy += (x - r.meanMaster) * (y - meanBias);
  if (!(r.sxx > 0.0)) return r;
  r.slope = sxy / r.sxx;
  r.intercept = meanBias - *r.slope * r.meanMaster;
  double sse = 0.0, syy = 0.0;
  for (const auto& [x, y] : xy) {
    const double e = y - (*r.intercept + *r.slope * x);
    sse += e * e;
    syy += (y - meanBias) * (y - meanBias);
  }
  if (syy > 0.0) r.rSquared = 1.0 - sse / syy;
  r.residualDeviation = std::sqrt(sse / (n - 2.0));
  const boost::math::students_t_distribution<double> dist(n - 2.0);
  r.tCritical = boost::math::quantile(boost::math::complement(dist, 0.025));
  return r;
}

}  // namespace linearity
