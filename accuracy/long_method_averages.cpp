#include "accuracy/long_method_averages.h"

#include <string_view>

#include "workbench/numbers.h"
#include "workbench/record_fields.h"

namespace accuracy {

namespace {

const std::string& reading(const LongStudyReadings& r, int part, int op, int trial) {
  return r.at(static_cast<std::size_t>(part - 1))
      .at(static_cast<std::size_t>(trial - 1))
      .at(static_cast<std::size_t>(op - 1));
}

}  // namespace

bool longPartDeleted(const LongStudyReadings& readings, int part) {
  return methodkit::isDeletedMark(reading(readings, part, 1, 1));
}

std::optional<LongMethodAverages> longMethodAverages(const LongStudyReadings& readings,
                                                     const LongStudyCounts& counts) {
  const int operators = workbench::clampInt(counts.operators, 1, methodkit::kLongMaxOperators);
  const int parts = workbench::clampInt(counts.parts, 0, methodkit::kLongMaxParts);
  const int trials = workbench::clampInt(counts.trials, 1, methodkit::kLongMaxTrials);
  LongMethodAverages result;
  result.operators = operators;
  int partsUsed = 0;
  for (int p = 1; p <= parts; ++p) {
    if (longPartDeleted(readings, p)) continue;
    ++partsUsed;
    for (int k = 1; k <= operators; ++k) {
      float sum = 0.0f;
      for (int t = 1; t <= trials; ++t) sum += static_cast<float>(workbench::valueOf(reading(readings, p, k, t)));
      result.averages.at(static_cast<std::size_t>(k)) += sum / static_cast<float>(trials);
    }
  }
  if (partsUsed == 0) return std::nullopt;
  for (int k = 1; k <= operators; ++k) result.averages.at(static_cast<std::size_t>(k)) /= static_cast<float>(partsUsed);
  return result;
}

}  // namespace accuracy
