#pragma once
// MSR-SLP's headline: % linearity and the goodness of fit as the report
// screen shows them. The program has no verdict of its own: the standing is
// the linearity as a percentage of the tolerance in the bands of the gage
// verdict (the % linearity itself when no process is given, as it is then
// taken over the tolerance).

#include "linearity/linearity_computation.h"
#include "methodkit/headline.h"

namespace linearity {

const methodkit::HeadlineKind& linearityHeadlineKind();
methodkit::Headline linearityHeadline(const LinearityComputation& computation);

}  // namespace linearity
