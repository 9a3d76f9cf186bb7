#pragma once
// The sides of the report tool still kept here while their methods' Type 1
// study moves to the method kit; every other program's side is its
// method's, reached through the program table (methodkit/study_program_code.h).

#include <optional>
#include <string_view>

#include "methodkit/report_side.h"

namespace reports {

// The side kept here for a program of that name; none for any other.
std::optional<methodkit::ReportSide> sideKeptHere(std::string_view program);

methodkit::ReportSide accuracySide();
methodkit::ReportSide type1Side();

}  // namespace reports
