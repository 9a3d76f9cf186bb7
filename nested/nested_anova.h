#pragma once
// The nested gage R&R of a destructive test: each operator measures parts of
// their own, n readings each, so parts are nested within operators. The
// analysis of variance of y(operator i, part j of i, reading k):
//
//   Operator          df o - 1         SS = b n sum_i (mean_i - mean)^2
//   Part(Operator)    df o (b - 1)     SS = n sum_ij (mean_ij - mean_i)^2
//   Repeatability     df o b (n - 1)   SS = sum_ijk (y_ijk - mean_ij)^2
//   Total             df o b n - 1     SS = sum_ijk (y_ijk - mean)^2
//
// with F(operator) = MS operator / MS part(operator) and F(part) =
// MS part(operator) / MS repeatability and their upper-tail p-values. The
// mean squares estimate
//   MS repeatability    = s2(e)
//   MS part(operator)   = s2(e) + n s2(part)
//   MS operator         = s2(e) + n s2(part) + b n s2(operator)
// so the variance components are
//   repeatability   = MS repeatability
//   reproducibility = (MS operator - MS part(operator)) / (b n)
//   part-to-part    = (MS part(operator) - MS repeatability) / n
// each floored at 0 (with a notice that it was); gage R&R = repeatability +
// reproducibility and total = gage R&R + part-to-part. With a historical
// standard deviation s of the process the total is s^2 and part-to-part
// s^2 - gage R&R (floored at 0, with its own notice).
//
// For each component: % contribution (of the total variance), standard
// deviation, study variation L x sd, % study variation (of the total sd) and
// % tolerance 100 L sd / T; the number of distinct categories floor(1.41
// sd part / sd gage R&R), at least 1; the verdict on gage R&R's % tolerance,
// or its % study variation without a tolerance.
//
// Computed in double precision from the values of the reading texts. A
// figure that cannot be had is an empty optional with its reason among the
// results' reasons; the computation never stops.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "methodkit/specification_rules.h"
#include "nested/nested_study.h"

namespace nested {

// The texts of the study the computation reads.
struct NestedSpecification {
  std::string minimumSpec;
  std::string maximumSpec;
  std::string historicalDeviation;  // blank: none
  std::string studyVariation;       // L: 6 or 5.15
};

enum class AnovaSource { Operator, PartWithinOperator, Repeatability, Total };
inline constexpr std::size_t kAnovaSources = 4;

struct NestedAnovaRow {
  int df = 0;
  std::optional<double> ss;
  std::optional<double> ms;  // none for Total
  std::optional<double> f;   // Operator and Part(Operator) only, with a denominator above 0
  std::optional<double> p;
};

enum class Component { GageRR, Repeatability, Reproducibility, PartToPart, Total };
inline constexpr std::size_t kComponents = 5;

struct NestedComponent {
  std::optional<double> variance;
  std::optional<double> percentContribution;
  std::optional<double> standardDeviation;
  std::optional<double> studyVariation;  // L x sd
  std::optional<double> percentStudyVariation;
  std::optional<double> percentTolerance;
};

// Why a figure is N/A, or what the reader should know about one; each once.
enum class NestedReason {
  BlankReading,              // no analysis: a reading left blank (the text names it)
  NoTolerance,               // no % tolerance; the verdict is on % study variation
  NoVariation,               // every reading the same: no percentages
  NoGageVariation,           // no distinct categories
  ReproducibilityFloored,    // MS operator below MS part(operator)
  PartToPartFloored,         // MS part(operator) below MS repeatability
  HistoricalBelowGage,       // s^2 below the gage R&R variance
};

struct NestedResults {
  NestedCounts counts;
  double studyVariationSigmas = kSixSigmas;  // L
  std::optional<double> tolerance;           // T
  std::optional<double> historicalDeviation; // s, when the study gives one
  bool analysed = false;                     // false: a blank reading, every figure N/A

  std::array<NestedAnovaRow, kAnovaSources> anova{};
  std::array<NestedComponent, kComponents> components{};
  std::optional<int> distinctCategories;
  methodkit::GageVerdict verdict = methodkit::GageVerdict::NotAvailable;
  bool verdictOnTolerance = false;  // else on % study variation

  std::vector<NestedReason> reasons;  // in the order they arose
  std::optional<ReadingCell> firstBlank;
  int blankReadings = 0;

  const NestedAnovaRow& row(AnovaSource s) const { return anova.at(static_cast<std::size_t>(s)); }
  const NestedComponent& component(Component c) const { return components.at(static_cast<std::size_t>(c)); }
  bool has(NestedReason r) const;
};

// The readings within the counts; the counts are taken within their ranges.
NestedResults nestedAnova(const NestedReadings& readings, const NestedCounts& counts,
                          const NestedSpecification& specification);

// The study variation L of the text: 6 or 5.15; any other text is not one.
std::optional<double> studyVariationOf(std::string_view text);
// The historical standard deviation of the text: none when blank; a text
// that is not a number above 0 is not one (std::nullopt with valid false).
struct HistoricalText {
  bool valid = true;
  std::optional<double> deviation;
};
HistoricalText historicalOf(std::string_view text);

// The reason's text, as the report shows it; a blank reading's names the
// cell: "N/A: blank reading operator B, part 3, reading 2" (and how many
// when there are more).
std::string reasonText(const NestedResults& results, NestedReason reason);

}  // namespace nested
