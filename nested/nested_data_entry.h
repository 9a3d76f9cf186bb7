#pragma once
// The readings entry screen of a nested study: one operator's parts on a
// page, a row per part and a column per reading; PgUp and PgDn turn to the
// other operators. F5 saves, F9 clears.

#include "methodkit/entry_position.h"
#include "nested/nested_study.h"
#include "workbench/study_session.h"

namespace nested {

// The cell the cursor stands on goes into position (operatorIndex, part,
// trial: the reading) for the InfoLine.
void nestedDataEntry(workbench::StudySession& session, NestedReadings& readings, const NestedCounts& counts,
                     methodkit::EntryPosition& position);

}  // namespace nested
