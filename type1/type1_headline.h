#pragma once
// MSR-CGK's headline: Cg and Cgk as the report screen shows them, and the
// standing of its verdict: capable acceptable, not capable unacceptable.

#include "type1/type1_study.h"
#include "methodkit/headline.h"

namespace capability {

const methodkit::HeadlineKind& type1HeadlineKind();
methodkit::Headline type1Headline(const Type1Results& results);

}  // namespace capability
