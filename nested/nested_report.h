#pragma once
// F8: the nested gage R&R report. The ANOVA page on screen 7, C the
// components of variation on screen 5 (Esc back), P prints the whole report
// on one sheet with the form feed, T hands the results to LEDGPOST.

#include "nested/nested_study.h"
#include "workbench/study_session.h"

namespace nested {

void nestedReport(workbench::StudySession& session, const NestedReadings& readings);

}  // namespace nested
