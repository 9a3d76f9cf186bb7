#include "reports/type1_study.h"

#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <stdexcept>

namespace reports {

Type1Study type1Study(const std::vector<double>& readings, double master, std::optional<double> tolerance,
                      const Type1Options& options) {
  if (readings.empty()) throw std::invalid_argument("a Type 1 study needs readings");
  Type1Study r;
  r.options = options;
  r.readings = static_cast<int>(readings.size());
  r.master = master;
  double sum = 0.0;
  for (double y : readings) sum += y;
  r.average = sum / r.readings;
  r.bias = r.average - master;
  if (r.readings < 2) return r;

  double squares = 0.0;
  for (double y : readings) squares += (y - r.average) * (y - r.average);
  const double s = std::sqrt(squares / (r.readings - 1));
  r.standardDeviation = s;
  if (!(s > 0.0)) return r;  // every reading the same: no spread to compare with

  const double K = options.tolerancePercent / 100.0, L = options.spreadInDeviations;
  if (tolerance && *tolerance > 0.0) {
    r.cg = K * *tolerance / (L * s);
    r.cgk = (K / 2.0 * *tolerance - std::fabs(r.bias)) / (L / 2.0 * s);
  }
  const double standardError = s / std::sqrt(static_cast<double>(r.readings));
  boost::math::students_t_distribution<double> dist(r.readings - 1);
  r.t = r.bias / standardError;
  r.pValue = 2.0 * boost::math::cdf(boost::math::complement(dist, std::fabs(*r.t)));
  r.tCritical = boost::math::quantile(boost::math::complement(dist, 0.025));
  r.confidenceLow = r.bias - *r.tCritical * standardError;
  r.confidenceHigh = r.bias + *r.tCritical * standardError;
  r.biasSignificant = *r.pValue < 0.05;
  return r;
}

}  // namespace reports
