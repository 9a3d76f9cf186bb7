#pragma once
// What a Type 1 study holds in memory besides the study texts: the readings
// of the master part typed on the entry screen, and where the template's own
// fields are kept among the framework's study texts.

#include <array>
#include <string>

#include "workbench/study_template.h"

namespace capability {

inline constexpr int kMaxReadings = 50;
inline constexpr int kReadingsPerRecord = 10;
inline constexpr int kReadingRecords = kMaxReadings / kReadingsPerRecord;
inline constexpr std::size_t kReadingWidth = 8;

// The template's own fields beyond the specification, in the study texts a
// method keeps for its own use.
inline constexpr workbench::StudyText kReferenceValue = workbench::StudyText::MethodText1;
inline constexpr workbench::StudyText kTolerancePercent = workbench::StudyText::MethodText2;
inline constexpr workbench::StudyText kStudyVariation = workbench::StudyText::MethodText3;
inline constexpr workbench::StudyText kPlannedReadings = workbench::StudyText::MethodText4;

struct Type1Readings {
  // Readings 1 to 50 (index 0 unused) as typed, at most 8 characters each.
  std::array<std::string, kMaxReadings + 1> texts{};

  std::string& text(int i) { return texts.at(static_cast<std::size_t>(i)); }
  const std::string& text(int i) const { return texts.at(static_cast<std::size_t>(i)); }
  void clear() {
    for (auto& t : texts) t.clear();
  }
};

}  // namespace capability
