#pragma once
// The Type 1 gage study of repeated readings of one part against its master
// for the report tool: the computation of MSR-CGK (type1/), in single
// precision as its report screen shows it, with a figure that cannot be
// computed left out.
//
//   Cg  = K x T / (L x s)
//   Cgk = (K / 2 x T - |bias|) / (L / 2 x s)
//
// with T the tolerance, s the standard deviation of the readings (n - 1),
// K the share of the tolerance allowed for the gage (20 % by default) and L
// the spread in standard deviations (6 by default; some company rules use
// 15 % and 4). Here bias is average - master, the usual sign of this study;
// the accuracy report of the suite shows master - average.

#include <optional>
#include <string>
#include <vector>

namespace capability {
struct Type1Results;
}

namespace reports {

struct Type1Options {
  double tolerancePercent = 20.0;    // K in percent
  double spreadInDeviations = 6.0;   // L
};

struct Type1Study {
  int readings = 0;
  double master = 0.0;
  double average = 0.0;
  std::optional<double> standardDeviation;  // needs 2 readings
  double bias = 0.0;                        // average - master
  std::optional<double> cg, cgk;            // need a tolerance above 0 and s above 0
  // t = bias / (s / sqrt(n)), n - 1 degrees of freedom, two-sided.
  std::optional<double> t, pValue, confidenceLow, confidenceHigh;
  bool biasSignificant = false;  // p below 0.05
  Type1Options options;
};

// The readings as typed (blank ones left out; std::invalid_argument when no
// other is left), the master's text and the
// specification texts (the tolerance is |maximum - minimum|, none when the
// minimum is blank or both are equal).
Type1Study type1Study(const std::vector<std::string>& readings, const std::string& master,
                      const std::string& minimumSpec, const std::string& maximumSpec, const Type1Options& options);
// The figures of a computation already made, K and L as it took them.
Type1Study type1StudyOf(const capability::Type1Results& results);

}  // namespace reports
