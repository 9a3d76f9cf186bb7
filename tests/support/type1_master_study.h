#pragma once
// The Type 1 study the suite's tests work through: 25 readings of a master
// part of reference value 5.000, tolerance 4.9 to 5.1 (T = 0.2), K 20 %,
// 6 sd. Worked in double precision from the formulas: mean 5.00048,
// s 0.0017588, bias 0.00048, Cg 3.790, Cgk 3.700, %Var(EV) 5.28,
// %Var(EV+Bias) 5.41, t 1.365 (df 24), p 0.185, resolution 0.5 % of T.

#include <string>
#include <vector>

namespace testsupport {

inline const std::vector<std::string> kType1MasterReadings = {
    "5.002", "4.998", "5.001", "5.003", "4.999", "5.000", "5.002", "4.997", "5.001", "5.000", "5.004", "4.999", "5.001",
    "5.002", "4.998", "5.000", "5.001", "5.003", "4.999", "5.000", "5.002", "5.001", "4.998", "5.000", "5.001"};

}  // namespace testsupport
