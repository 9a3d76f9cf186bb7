#pragma once
// MSR-NST's side of the report tool: a nested study as the report model
// describes it (its readings by operator and part, the nested ANOVA, the
// components of variation, distinct categories and verdict, every N/A with
// its reason, and the charts: components, readings by operator and by part
// within operator, R and X-bar charts by operator) and its import from a
// file of readings (columns operator, part, reading and, optional, trial).

#include <vector>

#include "methodkit/report_side.h"
#include "nested/nested_anova.h"

namespace nested {

methodkit::ReportSide reportSide();

// The export of one stored study.
methodkit::StudyReport nestedStudyReport(const methodkit::StudyFile& study, const methodkit::GageInfo& gage);

// The headline of one stored study (nested_headline.h).
methodkit::Headline nestedStudyHeadline(const methodkit::StudyFile& study, const methodkit::GageInfo& gage,
                                        methodkit::StudyReport& notes);

// The charts of a study's readings and results.
std::vector<methodkit::Chart> nestedStudyCharts(const NestedReadings& readings, const NestedResults& results);

}  // namespace nested
