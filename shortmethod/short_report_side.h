#pragma once
// MSR-RNG's side of the report tool: a short method study as the report
// model describes it (the readings, the part ranges, the average range and
// every result as the report screen computes them, with the d2* the
// repeatability was taken with) and its import from a file of readings
// (columns part, operator, reading).

#include "methodkit/report_side.h"

namespace shortmethod {

methodkit::ReportSide reportSide();

// The export of one stored study.
methodkit::StudyReport shortStudyReport(const methodkit::StudyFile& study, const methodkit::GageInfo& gage);

// The headline of one stored study (short_headline.h).
methodkit::Headline shortStudyHeadline(const methodkit::StudyFile& study, const methodkit::GageInfo& gage,
                                       methodkit::StudyReport& notes);

}  // namespace shortmethod
