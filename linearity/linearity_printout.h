#pragma once
// The linearity report described once, as lines of texts at columns, and
// drawn from that one layout on the report screen or on paper; the figures
// the two share; and the printed report as its lines of text (code page 437
// bytes, without line ends), every item at its column.

#include <string>
#include <string_view>
#include <vector>

#include "linearity/linearity_computation.h"
#include "linearity/linearity_grid.h"
#include "methodkit/report_layout.h"
#include "methodkit/report_texts.h"

namespace linearity {

// The mask of the % linearity.
inline constexpr std::string_view kPercentMask = "###.#";

// The line, fit and linearity figures in a medium: the single values on
// the screen, the values of their decimal texts on paper.
//
// "Accuracy = ", the slope, " * (Master Meas.) ", "-" for an intercept
// below 0 and "+" otherwise, and the intercept's absolute value, with the
// DataMask; "N/A" for a slope and an intercept without a line.
std::string accuracyLineText(const LinearityComputation& c, methodkit::Medium medium);
// The figure after "Linearity: " (DataMask), "% Linearity: " ("###.#") and
// "Goodness of Fit: " (DataMask), each "N/A" when it could not be computed.
std::string linearityFigure(const LinearityComputation& c, methodkit::Medium medium);
std::string percentLinearityFigure(const LinearityComputation& c, methodkit::Medium medium);
std::string goodnessOfFitFigure(const LinearityComputation& c, methodkit::Medium medium);
// A part's average, accuracy or range with the DataMask.
std::string partFigure(float v, const LinearityComputation& c);

// The letter of the vertical "TRIALS" label beside trial t on paper: "TRIALS"
// reads downwards on trials 3 to 8.
char trialsLabelLetter(int t);

// The report from its title line on: the screen's rows 4 to 20 and the
// printed lines after the printout head; the trial readings are on paper
// only.
methodkit::ReportLayout linearityReportLayout(const methodkit::ReportTexts& texts, const LinearityComputation& c,
                                              const LinearityGrid& grid, const LinearityCounts& counts,
                                              methodkit::Medium medium);

// The printed report: one page.
std::vector<std::string> linearityPrintout(const methodkit::ReportTexts& texts, const LinearityComputation& c,
                                           const LinearityGrid& grid, const LinearityCounts& counts);

}  // namespace linearity
