#pragma once
// The charts a gage study is judged by, built from a method's computation
// for the HTML report.

#include <optional>
#include <vector>

#include "linearity/linearity_grid.h"
#include "longmethod/long_computation.h"
#include "longmethod/long_measurement_grid.h"
#include "longmethod/long_anova.h"
#include "linearity/linearity_bias.h"
#include "reports/study_report.h"
#include "reports/type1_study.h"

namespace reports {

// Long method: components of variation (with the ANOVA), measurements by
// part, measurements by operator, the range chart, the operator x part
// interaction plot and the X-bar chart of the part averages of each
// operator. Deleted parts are left out.
std::vector<Chart> longMethodCharts(const longmethod::LongMeasurementGrid& grid, const longmethod::StudyCounts& counts,
                                    const longmethod::LongAveragesAndRanges& averagesAndRanges, const std::vector<int>& kept,
                                    const std::optional<longmethod::GageAnova>& anova);

// Linearity: every reading's bias and the average bias of each master
// against the master, with the line of bias and its 95 % confidence band.
Chart biasChart(const linearity::LinearityBias& bias);
// The bias table: average bias of each master with its t-test, and of all
// readings.
Section biasSection(const linearity::LinearityBias& bias);

// Type 1 study: the run chart of the readings in their order with the
// reference, reference +- K/200 x T and the mean +- L/2 x s, and their
// histogram with the same lines. The lines of T and s are left out when the
// study has no tolerance or no spread.
std::vector<Chart> type1Charts(const std::vector<double>& readings, std::optional<double> tolerance,
                               const Type1Study& study);

// The five numbers of a box plot (quartiles interpolated between the
// ordered values).
BoxSummary boxSummary(std::string label, std::vector<double> values);

}  // namespace reports
