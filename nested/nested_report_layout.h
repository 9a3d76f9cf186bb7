#pragma once
// The nested gage R&R report, two pages each described once as a
// ReportLayout and drawn from it on its report screen or printed on paper:
// the analysis of variance (screen 7) and the components of variation
// (screen 5, key C); and the five result lines handed to LEDGPOST.
//
// A statistic (SS, MS, F, variance, standard deviation, study variation) is
// shown with 7 significant digits, the value rounded once; a percentage with
// 2 decimals, a p-value with 4.

#include <array>
#include <string>
#include <vector>

#include "methodkit/report_layout.h"
#include "methodkit/report_texts.h"
#include "nested/nested_anova.h"

namespace nested {

inline constexpr int kAnovaScreen = 7;
inline constexpr int kComponentsScreen = 5;

// v with 7 significant digits, no trailing zeros, inside width columns
// (fewer decimals where it would not fit).
std::string statisticFigure(double v, std::size_t width);
// "###.##" without its leading blanks; "N/A" for none.
std::string percentFigure(const std::optional<double>& v);
// "#.####" without its leading blanks; "N/A" for none.
std::string pValueFigure(const std::optional<double>& p);
// Widths of the report's columns: the ANOVA's SS and MS, its F, the
// components' figures.
inline constexpr std::size_t kStatisticWidth = 13, kFWidth = 11, kComponentWidth = 11;

// The texts of the study the pages show besides the report texts.
struct NestedPageTexts {
  std::string historicalDeviation;
  std::string studyVariation;
};

// Screen rows 5 to 10 the gage header; 12 to 16 the table; 18 the counts;
// 19 gage R&R's % study variation and % tolerance; 20 the verdict; 21 the
// first reason. On paper the title and the printout head come first.
methodkit::ReportLayout nestedAnovaLayout(const methodkit::ReportTexts& texts, const NestedPageTexts& study,
                                          const NestedResults& results);
// Screen rows 5 to 10 the components; 12 the distinct categories; 13 the
// study variation and tolerance; 14 and 15 the verdict; 17 to 21 every reason.
methodkit::ReportLayout nestedComponentsLayout(const NestedResults& results);

// The printed report, both pages on one sheet: the printout head, the
// ANOVA page, the components page.
std::vector<std::string> nestedPrintout(const methodkit::ReportTexts& texts, const NestedPageTexts& study,
                                        const NestedResults& results);

// "GRR %SV: ... %Tol: ...", "Repeat. %SV: ... %Tol: ...", "Reprod. %SV: ...
// %Tol: ...", "ndc: ... Part %SV: ...", "Verdict: ..." (the verdict's short
// form: the full text does not fit 45 columns).
std::array<std::string, 5> nestedResultLines(const NestedResults& results);

}  // namespace nested
