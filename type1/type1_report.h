#pragma once
// F8: the Type 1 study report on screen 7, P to print it, T to hand the
// results to LEDGPOST.

#include "type1/type1_study.h"
#include "workbench/study_session.h"

namespace capability {

void type1Report(workbench::StudySession& session, const Type1Readings& readings);

}  // namespace capability
