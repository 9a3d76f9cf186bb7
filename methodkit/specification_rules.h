#pragma once
// The rules the study methods share for the study header texts: the
// tolerance from the minimum and maximum specification, the process spread
// scaled to the study spread, and the gage verdict on R&R as percent of the
// tolerance with its texts.

#include <string>
#include <string_view>

namespace methodkit {

// The specification texts of a study header as typed: minimum and maximum
// specification ("Minimum Spec.:", "Maximum Spec.:") and the process spread
// ("Process (6 sigma):").
struct SpecificationTexts {
  std::string minimumSpec;
  std::string maximumSpec;
  std::string process;
};

// A study spread covers 5.15 standard deviations; the process text is 6.
// The process is scaled to the study spread in double precision, by the
// decimal 5.15 itself.
inline constexpr float kStudySpreadSigmas = 5.15f;
inline constexpr double kStudySpreadSigmasDouble = 5.15;
// The number of distinct categories: 1.41 x part variation / gage R&R.
inline constexpr float kDistinctCategoriesFactor = 1.41f;
inline constexpr double kDistinctCategoriesFactorDouble = 1.41;
inline constexpr double kProcessSigmas = 6.0;

// Whether a header text holds nothing but blanks.
bool blankText(std::string_view text);

// The tolerance: NotAvailableValue when the minimum specification is blank
// or the two specifications are equal; otherwise |minimum - maximum|,
// computed in double precision (a blank maximum is 0) and stored as single.
float toleranceOf(std::string_view minimumSpec, std::string_view maximumSpec);

// The process spread (6 sigma) scaled to the study spread:
// process x studySpreadSigmas / 6 in double precision, stored as single.
float processAtStudySpread(double process, double studySpreadSigmas);

// The gage verdict on R&R as percent of the tolerance. NotAvailable is for
// a method that has no tolerance to judge by.
enum class GageVerdict { NotAvailable, Ok, MayBeAcceptable, NeedsImprovement };

// Below 10 O.K., above 30 needs improvement, 10 to 30 inclusive may be
// acceptable.
GageVerdict gageVerdict(float rrPercentOfTolerance);

// "Gage System is O.K." and the others; "N/A" for NotAvailable.
std::string_view verdictText(GageVerdict verdict);

}  // namespace methodkit
