#include "reports/study_report.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace reports {

double figureValue(float v) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  if (ec != std::errc()) return static_cast<double>(v);
  return std::strtod(std::string(buffer, end).c_str(), nullptr);
}

}  // namespace reports
