#pragma once
// MSR-AVR's headline: % R&R of the tolerance and of the total variation and
// the number of distinct categories, as the report screen shows them, and
// the standing of the gage verdict on % R&R of the tolerance.

#include "longmethod/long_computation.h"
#include "methodkit/headline.h"

namespace longmethod {

const methodkit::HeadlineKind& longHeadlineKind();
methodkit::Headline longHeadline(const LongComputation& computation);

}  // namespace longmethod
