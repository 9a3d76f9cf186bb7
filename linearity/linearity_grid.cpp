#include "linearity/linearity_grid.h"

#include "workbench/record_fields.h"

namespace linearity {

namespace {
constexpr std::size_t kPartBlockOffset = 1;

std::size_t slotOffset(int part) { return kPartBlockOffset + kCellWidth * static_cast<std::size_t>(part - 1); }
}  // namespace

void LinearityGrid::clear() {
  for (std::string& c : cells_) c.clear();
}

std::vector<std::string> LinearityGrid::studyTexts(const LinearityCounts& counts) const {
  std::vector<std::string> texts;
  for (int r = kMasterRow; r <= counts.trials; ++r)
    for (int p = 1; p <= counts.parts; ++p) texts.push_back(cell(r, p));
  return texts;
}

void composeLinearityRecord(const LinearityGrid& grid, int row, int parts, std::string& record) {
  record.resize(kDataRecordLength, '\0');
  record.replace(kPartBlockOffset, kCellWidth * kMaxParts, kCellWidth * kMaxParts, ' ');
  for (int p = 1; p <= parts; ++p) workbench::putField(record, slotOffset(p), kCellWidth, grid.cell(row, p));
}

void splitLinearityRecord(LinearityGrid& grid, int row, int parts, std::string_view record) {
  for (int p = 1; p <= parts; ++p) grid.cell(row, p) = workbench::rawField(record, slotOffset(p), kCellWidth);
}

}  // namespace linearity
