#pragma once
// MSR-CGK's side of the report tool: a Type 1 study as the report model
// describes it (the readings, the method kit's Type 1 section with the
// report screen's texts, the run chart and histogram) and its import from
// a file of readings (column reading; the reference value is --master, K
// and the study variation template texts of its own).

#include "methodkit/report_side.h"

namespace capability {

methodkit::ReportSide reportSide();

// The export of one stored study.
methodkit::StudyReport type1StudyReport(const methodkit::StudyFile& study, const methodkit::GageInfo& gage);
// The study's headline for the lab overview; the file's faults go into notes.
methodkit::Headline type1StudyHeadline(const methodkit::StudyFile& study, const methodkit::GageInfo& gage,
                                       methodkit::StudyReport& notes);

}  // namespace capability
