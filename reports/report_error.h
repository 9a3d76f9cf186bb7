#pragma once
// The report tool's failures are the kit's ReportError: a method's export
// or import fails with the same message the tool prints.

#include "methodkit/report_error.h"

namespace reports {

using methodkit::ReportError;

}  // namespace reports
