/*
 * Matches the program's name exactly, case included, and builds the side on request.
 */
#include "reports/study_programs.h"

namespace reports {

std::optional<methodkit::ReportSide> sideKeptHere(std::string_view program) {
  if (program == "MSR-BIA") return accuracySide();
  if (program == "MSR-CGK") return type1Side();
  return std::nullopt;
}

}  // namespace reports
