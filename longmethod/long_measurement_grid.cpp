#include "longmethod/long_measurement_grid.h"

#include <algorithm>

namespace longmethod {

void LongMeasurementGrid::clear(const StudyCounts& counts) {
  for (int p = 1; p <= counts.parts; ++p)
    for (int o = 1; o <= counts.operators; ++o)
      for (int t = 1; t <= counts.trials; ++t) cell(p, o, t).clear();
}

bool LongMeasurementGrid::partDeleted(int part) const {
  std::string_view t = cell(part, 1, 1);
  // A reading does not start with the letter: the usual answer at once.
  if (t.size() < kDeletedText.size() || t.front() != kDeletedText.front()) return false;
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t == kDeletedText;
}

void LongMeasurementGrid::deletePart(int part, const StudyCounts& counts) {
  for (int o = 1; o <= counts.operators; ++o)
    for (int t = 1; t <= counts.trials; ++t) cell(part, o, t) = std::string(kDeletedText);
}

void LongMeasurementGrid::composeRecord(int part, int operators, std::string& record) const {
  methodkit::LongPartReadings readings;
  for (int t = 1; t <= kMaxTrials; ++t)
    for (int o = 1; o <= std::min(operators, kMaxOperators); ++o)
      readings[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(o - 1)] = cell(part, o, t);
  methodkit::composeLongDataRecord(readings, operators, record);
}

void LongMeasurementGrid::splitRecord(int part, int operators, std::string_view record) {
  const methodkit::LongPartReadings readings = methodkit::splitLongDataRecord(record, operators);
  for (int t = 1; t <= kMaxTrials; ++t)
    for (int o = 1; o <= std::min(operators, kMaxOperators); ++o)
      cell(part, o, t) = readings[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(o - 1)];
}

}  // namespace longmethod
