#pragma once
// MSR-NST's headline: gage R&R as % of the study variation and of the
// tolerance and the number of distinct categories, as the report screen
// shows them, and the standing of its verdict (on % of the tolerance, or of
// the study variation without one).

#include "methodkit/headline.h"
#include "nested/nested_anova.h"

namespace nested {

const methodkit::HeadlineKind& nestedHeadlineKind();
methodkit::Headline nestedHeadline(const NestedResults& results);

}  // namespace nested
