#pragma once
// The ANOVA page of the long method report (screen 5): the two-way analysis
// of variance of the study's readings beside the average and range figures
// of the report page. Described once as a ReportLayout, drawn on the screen
// and printed with P from the same lines.
//
// Screen rows 4 to 21: the table with the interaction, the line that says
// whether the interaction was kept or pooled (its p-value against alpha),
// the table without the interaction when it was pooled, the variance
// components, the distinct categories and how the ANOVA's EV, AV and R&R
// differ from the report page's.

#include <string>
#include <vector>

#include "longmethod/long_anova.h"
#include "longmethod/long_computation.h"
#include "longmethod/long_printouts.h"
#include "methodkit/report_flow.h"
#include "methodkit/report_layout.h"
#include "workbench/study_session.h"

namespace longmethod {

// The screen number of the page (it prints at the report's own location).
inline constexpr int kAnovaScreen = 5;

// The analysis of the grid's parts not deleted, with the report's tolerance.
LongAnova longReportAnova(const LongMeasurementGrid& grid, const StudyCounts& counts, const LongComputation& c);

// The page: screen rows 4 to 21 and, on paper, the title and gage header
// first. `c` is the report page's computation (its DataMask and its EV, AV
// and R&R).
methodkit::ReportLayout longAnovaLayout(const LongReportTexts& texts, const LongComputation& c,
                                        const LongAnova& anova);

// The printed page: one page.
std::vector<std::string> longAnovaPrintout(const LongReportTexts& texts, const LongComputation& c,
                                           const LongAnova& anova);

// The page of the report's second key, A, over the grid's parts not
// deleted: drawn on screen 5, printed with P (the report flow's keys: Esc
// goes back to the first page, T hands over its average and range result
// lines).
methodkit::ReportPage longAnovaPage(const LongReportTexts& texts, const LongComputation& c,
                                    const LongMeasurementGrid& grid, const StudyCounts& counts);

}  // namespace longmethod
