#pragma once
// MSR-BIA's side of the report tool: an accuracy study as the report model
// describes it (the readings or the operators' averages, every figure of
// the accuracy report as the screen computes it, and for raw readings the
// Type 1 study of the same readings beside it, with the lab's own K and
// spread as options), and its import from a file of readings.

#include <vector>

#include "methodkit/report_side.h"

namespace accuracy {

methodkit::ReportSide reportSide();

// The options of the Type 1 study beside raw readings: --k-percent (the
// share of the tolerance for the gage) and --spread (L), with their ranges.
std::vector<methodkit::ReportOption> type1Options();

// The export of one stored study.
methodkit::StudyReport accuracyStudyReport(const methodkit::StudyFile& study, const methodkit::GageInfo& gage,
                                           const methodkit::ReportOptionValues& options);

// The study's headline for the lab overview; the file's faults go into notes.
methodkit::Headline accuracyStudyHeadline(const methodkit::StudyFile& study, const methodkit::GageInfo& gage,
                                          methodkit::StudyReport& notes);

}  // namespace accuracy
