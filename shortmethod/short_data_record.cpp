#include "shortmethod/short_data_record.h"

#include <algorithm>

#include "workbench/record_fields.h"

namespace shortmethod {

namespace {
constexpr std::size_t kOperatorBlockOffset = 1;

std::size_t slotOffset(int op) { return kOperatorBlockOffset + kCellWidth * static_cast<std::size_t>(op - 1); }
}  // namespace

void composeShortDataRecord(const ShortMeasurementGrid& grid, int part, int operators, std::string& record) {
  record.resize(kDataRecordLength, '\0');
  record.replace(kOperatorBlockOffset, kDataRecordLength - kOperatorBlockOffset,
                 kDataRecordLength - kOperatorBlockOffset, ' ');
  for (int o = 1; o <= std::min(operators, kMaxOperators); ++o) {
    const std::string& text = grid.cell(part, o);
    record.replace(slotOffset(o), std::min(text.size(), kCellWidth), text, 0, kCellWidth);
  }
}

void splitShortDataRecord(ShortMeasurementGrid& grid, int part, int operators, std::string_view record) {
  for (int o = 1; o <= std::min(operators, kMaxOperators); ++o)
    grid.cell(part, o) = workbench::rawField(record, slotOffset(o), kCellWidth);
}

}  // namespace shortmethod
