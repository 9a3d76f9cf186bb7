#pragma once
// The data table screen of the long method report (screen 8): one
// operator's readings of every part with their averages and ranges, paged
// by operator with PgUp and PgDn.

#include "console/keys.h"
#include "longmethod/long_computation.h"
#include "longmethod/long_measurement_grid.h"
#include "methodkit/entry_position.h"
#include "workbench/study_session.h"

namespace longmethod {

// Shows the table from operator A on; the figures are those of the
// report's last computation. Returns the key that ended it: Esc, "P"
// (print the data table) or "R" (back to the report). The data table stays
// on the screen.
// position takes the operator shown, for the InfoLine.
console::KeyValue showLongDataTable(workbench::StudySession& session, const LongMeasurementGrid& grid,
                                    const StudyCounts& counts, const LongComputation& computation,
                                    methodkit::EntryPosition& position);

}  // namespace longmethod
