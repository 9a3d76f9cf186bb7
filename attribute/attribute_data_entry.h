#pragma once
// The ratings entry screen: one appraiser at a time, ten parts a page, a
// row a part with its standard (when the study has one) and that
// appraiser's trials. PgUp / PgDn turn the page of parts, Ctrl+PgUp /
// Ctrl+PgDn the appraiser; the standard, one per part, shows on every
// appraiser's page and is typed once.
//
//   row  4      "PART" at 2, "STANDARD" at 9, "TRIAL t" at 22 + 10 (t - 1)
//   rows 5-14   the part number at 3, the standard's cell at 12, trial t's
//               cell at 24 + 10 (t - 1), three characters each
//   row 15      "APPRAISER x" at 2, "PARTS p - q OF n" at 22
//   row 17      the InfoLine

#include "attribute/attribute_study.h"
#include "methodkit/entry_position.h"
#include "workbench/study_session.h"

namespace attribute {

// The cell the cursor stands on goes into position (operatorIndex the
// appraiser, part, trial 0 on the standard) for the InfoLine.
void attributeDataEntry(workbench::StudySession& session, const AttributeCounts& counts, bool knownStandard,
                        AttributeRatings& ratings, methodkit::EntryPosition& position);

}  // namespace attribute
