#pragma once
// F8 of MSR-BIA: the accuracy report screen ("ACCURACY REPORT - Based on
// Long Method Data", screen 7, or "- Based on Raw Data", screen 8) with
// P to print and T to hand the results to LEDGPOST.

#include "accuracy/accuracy_study.h"
#include "workbench/study_session.h"

namespace accuracy {

void accuracyReport(workbench::StudySession& session, const AccuracyStudy& study);

}  // namespace accuracy
