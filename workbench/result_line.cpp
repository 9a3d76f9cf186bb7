#include "workbench/result_line.h"

#include <algorithm>
#include <stdexcept>

#include "workbench/numbers.h"

namespace workbench {

std::string resultLine(std::string_view startingText) {
  std::string line(startingText.substr(0, kResultLineLength));
  line.resize(kResultLineLength, ' ');
  return line;
}

void writeIntoResultLine(std::string& line, std::size_t position, std::string_view text) {
  if (position == 0) throw std::out_of_range("result line positions start at 1");
  if (position > line.size()) return;
  const std::size_t at = position - 1;
  const std::size_t count = std::min(text.size(), line.size() - at);
  line.replace(at, count, text.substr(0, count));
}

std::string resultValueText(float value, int decimals, bool available) {
  if (!available) return std::string(kNotAvailableText);
  return numberText(roundTo(value, decimals), false);
}

void writeResultValue(std::string& line, std::size_t position, float value, int decimals,
                      bool available) {
  writeIntoResultLine(line, position, resultValueText(value, decimals, available));
}

}  // namespace workbench
