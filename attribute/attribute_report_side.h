#pragma once
// MSR-ATT's side of the report tool: an attribute agreement study as the
// report model describes it (the ratings, every agreement with its interval,
// every kappa, Kendall's figures, effectiveness, miss and false alarm rates,
// each with its id and the reason it is N/A, the cross-tabulations, the
// agreement chart) and its import from a file of ratings (columns part,
// appraiser or operator, trial, rating, and standard when it is known).

#include "methodkit/report_side.h"

namespace attribute {

methodkit::ReportSide reportSide();

// The export of one stored study.
methodkit::StudyReport attributeStudyReport(const methodkit::StudyFile& study, const methodkit::GageInfo& gage);

// The headline of one stored study for the lab overview: all appraisers
// against the standard and between appraisers (%), Fleiss' kappa between
// appraisers, the standing the study's verdict gives.
methodkit::HeadlineKind attributeHeadlineKind();
methodkit::Headline attributeStudyHeadline(const methodkit::StudyFile& study, const methodkit::GageInfo& gage,
                                           methodkit::StudyReport& notes);

}  // namespace attribute
