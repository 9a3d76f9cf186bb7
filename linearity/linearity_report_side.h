#pragma once
// MSR-SLP's side of the report tool: a linearity study as the report model
// describes it (the masters and trials, each part's average, accuracy and
// range, the least-squares line of accuracy against master, the bias view
// of the same readings, and the charts) and its import from a file of
// readings (columns part, master, trial, reading).

#include "methodkit/report_side.h"

namespace linearity {

methodkit::ReportSide reportSide();

// The export of one stored study.
methodkit::StudyReport linearityStudyReport(const methodkit::StudyFile& study, const methodkit::GageInfo& gage);

// The headline of one stored study (linearity_headline.h).
methodkit::Headline linearityStudyHeadline(const methodkit::StudyFile& study, const methodkit::GageInfo& gage,
                                           methodkit::StudyReport& notes);

}  // namespace linearity
