#pragma once
// The charts a gage study is judged by, built from a method's computation
// for the HTML report.

#include <optional>
#include <vector>

#include "linearity/linearity_grid.h"
#include "longmethod/long_computation.h"
#include "longmethod/long_measurement_grid.h"
#include "reports/gage_anova.h"
#include "reports/linearity_bias.h"
#include "reports/study_report.h"

namespace reports {

// Long method: components of variation (with the ANOVA), measurements by
// part, measurements by operator, the range chart, the operator x part
// interaction plot and the X-bar chart of the part averages of each
// operator. Deleted parts are left out.
std::vector<Chart> longMethodCharts(const longmethod::LongMeasurementGrid& grid, const longmethod::StudyCounts& counts,
                                    const longmethod::LongStageOne& stageOne, const std::vector<int>& kept,
                                    const std::optional<GageAnova>& anova);

// Linearity: every reading's bias and the average bias of each master
// against the master, with the line of bias and its 95 % confidence band.
Chart biasChart(const LinearityBias& bias);
// The bias table: average bias of each master with its t-test, and of all
// readings.
Section biasSection(const LinearityBias& bias);

// The five numbers of a box plot (quartiles interpolated between the
// ordered values).
BoxSummary boxSummary(std::string label, std::vector<double> values);

}  // namespace reports
