#pragma once
// The measurements of a long method study: one text per part, operator and
// trial, exactly as typed or as read from the study file, and their
// LongDataRecords.

#include <array>
#include <string>
#include <string_view>

#include "methodkit/long_study_layouts.h"

namespace longmethod {

inline constexpr int kMaxParts = methodkit::kLongMaxParts;
inline constexpr int kMaxOperators = methodkit::kLongMaxOperators;
inline constexpr int kMaxTrials = methodkit::kLongMaxTrials;
inline constexpr std::size_t kCellWidth = methodkit::kLongCellWidth;
inline constexpr std::size_t kDataRecordLength = workbench::kStudyRecordLength;
inline constexpr std::string_view kDeletedText = "DELETED";

struct StudyCounts {
  int operators = 3;  // 2-3
  int parts = 10;     // 1-10
  int trials = 3;     // 2-3
};

class LongMeasurementGrid {
 public:
  // part 1-10, operator 1-3, trial 1-3.
  std::string& cell(int part, int op, int trial) { return cells_.at(index(part, op, trial)); }
  const std::string& cell(int part, int op, int trial) const {
    return cells_.at(index(part, op, trial));
  }
  // Empties every text of parts, operators and trials within the counts.
  void clear(const StudyCounts& counts);
  // A part is deleted when its cell of operator 1, trial 1 reads "DELETED"
  // (trailing blanks removed).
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

}  // namespace longmethod
