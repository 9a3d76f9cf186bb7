#include "longmethod/long_measurement_grid.h"

#include <algorithm>

namespace longmethod {

namespace {
constexpr std::size_t kTrialBlockOffset = 1;
constexpr std::size_t kTrialBlockWidth = 40;

std::size_t cellOffset(int op, int trial) {
  return kTrialBlockOffset + kTrialBlockWidth * static_cast<std::size_t>(trial - 1) +
         kCellWidth * static_cast<std::size_t>(op - 1);
}
}  // namespace

void LongMeasurementGrid::clear(const StudyCounts& counts) {
  for (int p = 1; p <= counts.parts; ++p)
    for (int o = 1; o <= counts.operators; ++o)
      for (int t = 1; t <= counts.trials; ++t) cell(p, o, t).clear();
}

bool LongMeasurementGrid::partDeleted(int part) const {
  std::string_view t = cell(part, 1, 1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t == kDeletedText;
}

void LongMeasurementGrid::deletePart(int part, const StudyCounts& counts) {
  for (int o = 1; o <= counts.operators; ++o)
    for (int t = 1; t <= counts.trials; ++t) cell(part, o, t) = std::string(kDeletedText);
}

void LongMeasurementGrid::composeRecord(int part, int operators, std::string& record) const {
  record.resize(kDataRecordLength, '\0');
  record.replace(kTrialBlockOffset, kTrialBlockWidth * 3, kTrialBlockWidth * 3, ' ');
  for (int t = 1; t <= kMaxTrials; ++t)
    for (int o = 1; o <= operators; ++o) {
      const std::string& text = cell(part, o, t);
      record.replace(cellOffset(o, t), std::min(text.size(), kCellWidth), text, 0, kCellWidth);
    }
}

void LongMeasurementGrid::splitRecord(int part, int operators, std::string_view record) {
  for (int t = 1; t <= kMaxTrials; ++t)
    for (int o = 1; o <= operators; ++o) {
      const std::size_t at = cellOffset(o, t);
      cell(part, o, t) = at + kCellWidth <= record.size() ? std::string(record.substr(at, kCellWidth))
                                                          : std::string(kCellWidth, ' ');
    }
}

}  // namespace longmethod
