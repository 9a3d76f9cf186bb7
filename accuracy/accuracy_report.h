#pragma once
// F8 of MSR-BIA: the accuracy report screen ("ACCURACY REPORT - Based on
// Long Method Data", screen 7, or "- Based on Raw Data", screen 8) with
// P to print and T to hand the results to LEDGPOST.

#include "workbench/study_session.h"

namespace accuracy {

class AccuracyMethod;

void accuracyReport(workbench::StudySession& session, const AccuracyMethod& method);

}  // namespace accuracy
