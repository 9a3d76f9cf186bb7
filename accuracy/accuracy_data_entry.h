#pragma once
// The accuracy data entry screens: "MASTER MEASUREMENTS - Based on Long
// Method Data" (screen 3), the master measurement of each part, and
// "ACCURACY DATA ENTRY - Based on Raw Data" (screen 6), the readings of the
// selected part and its master measurement.

#include "workbench/study_session.h"

namespace accuracy {

class AccuracyMethod;

// The screen of the gage's data source; returns on Esc. Without a study in
// memory it shows the notice "No Study in Memory.  " instead.
void accuracyDataEntry(workbench::StudySession& session, AccuracyMethod& method);

}  // namespace accuracy
