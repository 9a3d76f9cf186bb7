#pragma once
// What a nested study holds in memory besides the study texts: the readings
// of each operator's own parts, and the counts, their ranges and defaults,
// and where the template's own fields are kept among the framework's study
// texts. Every part of the program, its computation and its report tool side
// take the ranges from here.
//
// A destructive test measures each part once only: every operator measures
// parts of their own, taken from one batch. A part is known by its operator
// and its number 1..parts within that operator.

#include <array>
#include <string>

#include "workbench/study_template.h"

namespace nested {

struct CountRange {
  int minimum, maximum, firstStudyDefault;
};
inline constexpr CountRange kOperatorRange{2, 10, 3};
inline constexpr CountRange kPartRange{2, 10, 5};     // parts per operator
inline constexpr CountRange kReadingRange{2, 5, 2};   // readings per part

inline constexpr int kMaxOperators = kOperatorRange.maximum;
inline constexpr int kMaxParts = kPartRange.maximum;
inline constexpr int kMaxReadings = kReadingRange.maximum;
inline constexpr std::size_t kReadingWidth = 8;

// The study variation L in standard deviations: 6 (the first study's) or 5.15.
inline constexpr double kSixSigmas = 6.0;
inline constexpr double kStudySpreadSigmas = 5.15;

// The template's own fields beyond the specification.
inline constexpr workbench::StudyText kHistoricalDeviation = workbench::StudyText::MethodText1;
inline constexpr workbench::StudyText kStudyVariation = workbench::StudyText::MethodText2;
// The counts are the framework's operators, parts and trials (the readings
// of each part).
inline constexpr workbench::StudyText kOperatorsText = workbench::StudyText::Operators;
inline constexpr workbench::StudyText kPartsText = workbench::StudyText::Parts;
inline constexpr workbench::StudyText kReadingsText = workbench::StudyText::Trials;

struct NestedCounts {
  int operators = kOperatorRange.firstStudyDefault;
  int parts = kPartRange.firstStudyDefault;
  int readings = kReadingRange.firstStudyDefault;
};

// A reading of the study: operator, part within the operator and reading,
// each from 1.
struct ReadingCell {
  int op = 1, part = 1, reading = 1;
};

// The readings as typed, at most 8 characters each, for the largest counts.
class NestedReadings {
 public:
  std::string& text(const ReadingCell& c) { return texts_.at(index(c)); }
  const std::string& text(const ReadingCell& c) const { return texts_.at(index(c)); }
  std::string& text(int op, int part, int reading) { return text({op, part, reading}); }
  const std::string& text(int op, int part, int reading) const { return text({op, part, reading}); }
  void clear() {
    for (auto& t : texts_) t.clear();
  }

 private:
  static std::size_t index(const ReadingCell& c);
  std::array<std::string, kMaxOperators * kMaxParts * kMaxReadings> texts_{};
};

inline std::size_t NestedReadings::index(const ReadingCell& c) {
  const bool inside = c.op >= 1 && c.op <= kMaxOperators && c.part >= 1 && c.part <= kMaxParts && c.reading >= 1 &&
                      c.reading <= kMaxReadings;
  // Outside the table: an index at() refuses.
  if (!inside) return kMaxOperators * kMaxParts * kMaxReadings;
  return static_cast<std::size_t>(((c.op - 1) * kMaxParts + (c.part - 1)) * kMaxReadings + (c.reading - 1));
}

}  // namespace nested
