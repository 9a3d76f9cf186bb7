#pragma once
// The measurements of a long method study: one text per part, operator and
// trial, exactly as typed or as read from the study file, and their
// LongDataRecords.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "methodkit/long_study_layouts.h"

namespace longmethod {

inline constexpr int kMaxParts = methodkit::kLongMaxParts;
inline constexpr int kMaxOperators = methodkit::kLongMaxOperators;
inline constexpr int kMaxTrials = methodkit::kLongMaxTrials;
inline constexpr std::size_t kCellWidth = methodkit::kLongCellWidth;
inline constexpr std::size_t kDataRecordLength = workbench::kStudyRecordLength;
inline constexpr std::string_view kDeletedText = methodkit::kLongDeletedText;

using StudyCounts = methodkit::LongStudyCounts;

// A cell of the grid, numbered as on the screens.
struct LongCell {
  int part, op, trial;
};

// "part 3, operator B, trial 2".
std::string cellName(const LongCell& cell);

class LongMeasurementGrid {
 public:
  // part 1-10, operator 1-3, trial 1-3.
  std::string& cell(int part, int op, int trial) { return cells_.at(index(part, op, trial)); }
  const std::string& cell(int part, int op, int trial) const {
    return cells_.at(index(part, op, trial));
  }
  // Empties every text of parts, operators and trials within the counts.
  void clear(const StudyCounts& counts);
  // A part is deleted when its cell of operator 1, trial 1 is the deleted
  // mark (methodkit::isDeletedMark).
  bool partDeleted(int part) const;
  // Puts "DELETED" into every cell of the part within the counts.
  void deletePart(int part, const StudyCounts& counts);

  // The data record of a part. The reserved bytes of `record` (offset 0 and
  // 121-139) are left as they are; the three trial blocks are rewritten.
  void composeRecord(int part, int operators, std::string& record) const;
  // Takes the 8-character cells of a record into the grid unchanged.
  void splitRecord(int part, int operators, std::string_view record);

 private:
  static std::size_t index(int part, int op, int trial) {
    return static_cast<std::size_t>(((part - 1) * kMaxOperators + (op - 1)) * kMaxTrials + (trial - 1));
  }
  std::array<std::string, kMaxParts * kMaxOperators * kMaxTrials> cells_{};
};

// The cells within the counts of parts not deleted whose text is blank.
std::vector<LongCell> blankCells(const LongMeasurementGrid& grid, const StudyCounts& counts);

}  // namespace longmethod
