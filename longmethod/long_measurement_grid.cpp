#include "longmethod/long_measurement_grid.h"

#include <algorithm>

#include "methodkit/entry_position.h"
#include "methodkit/specification_rules.h"

namespace longmethod {

std::string cellName(const LongCell& cell) {
  return "part " + std::to_string(cell.part) + ", operator " + methodkit::operatorLetter(cell.op) + ", trial " +
         std::to_string(cell.trial);
}

std::vector<LongCell> blankCells(const LongMeasurementGrid& grid, const StudyCounts& counts) {
  std::vector<LongCell> blanks;
  for (int p = 1; p <= counts.parts; ++p) {
    if (grid.partDeleted(p)) continue;
    for (int o = 1; o <= counts.operators; ++o)
      for (int t = 1; t <= counts.trials; ++t)
        if (methodkit::blankText(grid.cell(p, o, t))) blanks.push_back({p, o, t});
  }
  return blanks;
}

void LongMeasurementGrid::clear(const StudyCounts& counts) {
  for (int p = 1; p <= counts.parts; ++p)
    for (int o = 1; o <= counts.operators; ++o)
      for (int t = 1; t <= counts.trials; ++t) cell(p, o, t).clear();
}

bool LongMeasurementGrid::partDeleted(int part) const { return methodkit::isDeletedMark(cell(part, 1, 1)); }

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
