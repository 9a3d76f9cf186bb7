#pragma once
// The measurements of a linearity study: for each of 1 to 6 parts a master
// measurement (row 0) and 1 to 12 trial readings (rows 1 to 12), held as the
// texts typed or read from the study file, and the 140-byte data record that
// stores one row of them.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace linearity {

inline constexpr int kMaxParts = 6;
inline constexpr int kMaxTrials = 12;
inline constexpr int kMasterRow = 0;
inline constexpr std::size_t kCellWidth = 8;
inline constexpr std::size_t kDataRecordLength = 140;

// The counts of the study in memory, as set at its last save or retrieve.
struct LinearityCounts {
  int parts = 5;    // 1-6
  int trials = 10;  // 1-12
};

class LinearityGrid {
 public:
  // row 0 (master) to 12, part 1 to 6.
  std::string& cell(int row, int part) { return cells_.at(index(row, part)); }
  const std::string& cell(int row, int part) const { return cells_.at(index(row, part)); }
  // Empties every cell of rows 0 to 12 and parts 1 to 6.
  void clear();
  // The texts of rows 0 to the trials and parts 1 to the parts, the ones the
  // DataMask is derived from.
  std::vector<std::string> studyTexts(const LinearityCounts& counts) const;

 private:
  static std::size_t index(int row, int part) {
    return static_cast<std::size_t>(row * kMaxParts + (part - 1));
  }
  std::array<std::string, (kMaxTrials + 1) * kMaxParts> cells_{};
};

// LinearityDataRecord: file record r + 2 holds grid row r. Offset 0 and
// offsets 49 to 139 are not the linearity study's; the 48 bytes from offset
// 1 are six 8-character slots, part p at offset 1 + 8 (p - 1).
//
// Rewrites the part block of `record` (the row's record as the file holds
// it, zero bytes for a new one) with the texts of parts 1 to `parts`,
// left-aligned and cut to 8 characters, and blanks everywhere else in the
// block; the bytes around it stay as they are.
void composeLinearityRecord(const LinearityGrid& grid, int row, int parts, std::string& record);
// Takes the 8 characters of each slot of parts 1 to `parts` into the row,
// trailing blanks included; a record cut short reads as blanks.
void splitLinearityRecord(LinearityGrid& grid, int row, int parts, std::string_view record);

}  // namespace linearity
