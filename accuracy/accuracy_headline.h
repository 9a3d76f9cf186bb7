#pragma once
// MSR-BIA's headline: the accuracy and its percentage of the tolerance as
// the report screen shows them (for long method data the grand figures).
// The program has no verdict of its own: the standing is the % of the
// tolerance in the bands of the gage verdict.

#include "accuracy/accuracy_computation.h"
#include "methodkit/headline.h"

namespace accuracy {

const methodkit::HeadlineKind& accuracyHeadlineKind();
methodkit::Headline accuracyHeadline(const AccuracyResults& results);

}  // namespace accuracy
