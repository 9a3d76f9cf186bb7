#pragma once
// MSR-AVR's side of the report tool: a long method study as the report
// model describes it (the readings, every quantity of the average and range
// computation as the report screen computes it, the analysis of variance of
// the same readings beside it, and the charts), its options (--alpha,
// --multiplier) and its import from a file of readings (columns part,
// operator, trial, reading).

#include <optional>
#include <vector>

#include "longmethod/long_anova.h"
#include "longmethod/long_computation.h"
#include "longmethod/long_measurement_grid.h"
#include "methodkit/report_side.h"

namespace longmethod {

methodkit::ReportSide reportSide();

// The export of one stored study.
methodkit::StudyReport longStudyReport(const methodkit::StudyFile& study, const methodkit::GageInfo& gage,
                                       const AnovaOptions& options);

// The headline of one stored study (long_headline.h).
methodkit::Headline longStudyHeadline(const methodkit::StudyFile& study, const methodkit::GageInfo& gage,
                                      methodkit::StudyReport& notes);

// The charts of the study, deleted parts left out.
std::vector<methodkit::Chart> longStudyCharts(const LongMeasurementGrid& grid, const StudyCounts& counts,
                                              const LongAveragesAndRanges& averagesAndRanges,
                                              const std::vector<int>& kept, const std::optional<GageAnova>& anova);

}  // namespace longmethod
