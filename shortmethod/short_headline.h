#pragma once
// MSR-RNG's headline: % GRR of the tolerance and of the process variation as
// the report screen shows them, and the standing of the gage verdict on
// % GRR of the tolerance.

#include "methodkit/headline.h"
#include "shortmethod/short_computation.h"

namespace shortmethod {

const methodkit::HeadlineKind& shortHeadlineKind();
methodkit::Headline shortHeadline(const ShortComputation& computation);

}  // namespace shortmethod
