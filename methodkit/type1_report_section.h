#pragma once
// The Type 1 study as the report tool exports it: one section (ids type1.*)
// with every figure of the Type 1 study's report page, each value the computed
// single, each text the page's, each N/A with the study's reason; and the
// run chart and histogram of the readings with the reference,
// reference +- K/200 x T and mean +- L/2 x s. The Type 1 study program's studies and the
// Type 1 study beside an accuracy study's raw readings are exported by it.

#include <span>
#include <string>
#include <vector>

#include "methodkit/report_model.h"
#include "methodkit/type1_computation.h"

namespace methodkit {

Section type1Section(const Type1Results& results, const Type1Specification& specification);

// The readings as typed (blank ones left out); none without readings. The
// lines of T and s are left out when the study has no tolerance or no spread.
std::vector<Chart> type1Charts(std::span<const std::string> readings, const Type1Results& results);

}  // namespace methodkit
