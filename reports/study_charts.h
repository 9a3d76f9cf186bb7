#pragma once
// The charts a gage study is judged by, built from a method's computation
// for the HTML report.

#include <optional>
#include <vector>

#include "methodkit/report_model.h"
#include "reports/type1_study.h"

namespace reports {

using namespace methodkit;

// Type 1 study: the run chart of the readings in their order with the
// reference, reference +- K/200 x T and the mean +- L/2 x s, and their
// histogram with the same lines. The lines of T and s are left out when the
// study has no tolerance or no spread.
std::vector<Chart> type1Charts(const std::vector<double>& readings, std::optional<double> tolerance,
                               const Type1Study& study);

}  // namespace reports
