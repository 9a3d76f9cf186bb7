#pragma once
// The readings entry screen of a Type 1 study: 5 columns of 10 readings,
// numbered 1 to 50 down each column.

#include "type1/type1_study.h"
#include "workbench/study_session.h"

namespace capability {

// The grid offers the readings the template plans and any held beyond them;
// it takes numbers only. The number of the reading the cursor stands on (1
// to 50) goes into `reading` for the InfoLine.
void type1DataEntry(workbench::StudySession& session, Type1Readings& readings, int& reading);

}  // namespace capability
