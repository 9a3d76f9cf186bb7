#pragma once
// The report tool's failures are the kit's ReportError: a method's export
// or import fails with the same message the tool prints.

#include <string>
#include <string_view>

#include "methodkit/report_error.h"

namespace reports {

using methodkit::ReportError;

// A message as the terminal is given it: valid UTF-8, with every byte that
// is not part of a UTF-8 character, and every control character but the
// tab, written as \xNN.
std::string utf8Message(std::string_view message);

}  // namespace reports
