#pragma once
// What a Type 1 study holds in memory besides the study texts: the readings
// of the master part typed on the entry screen, and where the template's own
// fields are kept among the framework's study texts.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "methodkit/type1_computation.h"
#include "methodkit/type1_figures.h"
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

// The ranges of K and of the planned readings, with a first study's texts,
// and the study variation a first study gets: the template, the first study
// and the report tool's import all take them from here. A study plans at
// least the readings a verdict needs.
inline const workbench::CountRule kToleranceRule{kTolerancePercent, 1, 50, "20", "Percent of Tolerance K"};
inline const workbench::CountRule kReadingsRule{kPlannedReadings, methodkit::kFewestReadings, kMaxReadings, "50",
                                                "Number of Readings"};
inline constexpr std::string_view kFirstStudyVariation = "6";

struct Type1Readings {
  // Readings 1 to 50 (index 0 unused) as typed, at most 8 characters each.
  std::array<std::string, kMaxReadings + 1> texts{};

  std::string& text(int i) { return texts.at(static_cast<std::size_t>(i)); }
  const std::string& text(int i) const { return texts.at(static_cast<std::size_t>(i)); }
  void clear() {
    for (auto& t : texts) t.clear();
  }
};

// The readings as the computation takes them: 1 to 50.
inline std::span<const std::string> readingTexts(const Type1Readings& readings) {
  return std::span<const std::string>(readings.texts).subspan(1);
}

// The Type 1 study's computation and figures are the method kit's, shared
// with the Type 1 study the report tool puts beside an accuracy study.
using methodkit::computeType1;
using methodkit::fewerThanPlanned;
using methodkit::fixedFigure;
using methodkit::kCapableIndex;
using methodkit::kCoarseResolutionPercent;
using methodkit::kFewestReadings;
using methodkit::kIndexPlaces;
using methodkit::kPercentPlaces;
using methodkit::kResolutionPlaces;
using methodkit::kSignificance;
using methodkit::limitFigure;
using methodkit::placesOf;
using methodkit::plannedNotice;
using methodkit::reachesCapableIndex;
using methodkit::shortfallReason;
using methodkit::shortfallText;
using methodkit::type1FigureTexts;
using methodkit::Type1FigureTexts;
using methodkit::type1Notices;
using methodkit::Type1Places;
using methodkit::Type1Ranges;
using methodkit::Type1Results;
using methodkit::Type1Shortfall;
using methodkit::Type1Specification;
using methodkit::Type1Verdict;
using methodkit::verdictText;

// Whether MSR-CGK's template takes the study variation text: 4, 5.15 or 6.
inline bool studyVariationTaken(std::string_view text) {
  return methodkit::studyVariationTaken(text, methodkit::Type1Ranges{});
}

}  // namespace capability
