#pragma once
// Gage repeatability and reproducibility by the two-way analysis of variance
// of a crossed study: every operator measures every part the same number of
// times. Beside the average and range figures of the long method report it
// gives the mean squares with the operator x part interaction, and the
// variance components that follow from them. MSR-AVR's ANOVA page and the
// report tool both take their figures from here.
//
// Computed in double precision from the values of the measurement texts.
// The interaction is pooled into repeatability when its p-value is above the
// alpha to remove it (0.05 by default, as is common; some texts advise 0.25).
//
// A figure that cannot be computed is left out (an empty optional) and the
// analysis says why; a long method study with a blank cell has no analysis
// at all (a blank is no reading, and taking it as 0 would invent one).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "longmethod/long_measurement_grid.h"
#include "methodkit/specification_rules.h"

namespace longmethod {

// y(part, operator, trial), all indices from 0.
class CrossedStudy {
 public:
  CrossedStudy(int parts, int operators, int trials);
  double& at(int part, int op, int trial);
  double at(int part, int op, int trial) const;
  int parts() const { return parts_; }
  int operators() const { return operators_; }
  int trials() const { return trials_; }

 private:
  int parts_, operators_, trials_;
  std::vector<double> y_;
};

struct AnovaRow {
  std::string source;  // "Part", "Operator", "Operator x Part", "Repeatability", "Total"
  int df = 0;
  double ss = 0.0;
  std::optional<double> ms;  // none for Total
  std::optional<double> f;   // none where there is nothing to test against
  std::optional<double> p;
};

struct AnovaOptions {
  double alphaToRemoveInteraction = 0.05;
  double studyVariationMultiplier = methodkit::kStudySpreadSigmasDouble;  // 5.15 as on the screens, or 6
};

// What a variance component stands for.
enum class VarianceSource { GageRR, Repeatability, Reproducibility, Operator, Interaction, PartToPart, Total };
// Its name in the tables: "Total Gage R&R", "Repeatability",
// "Reproducibility", "Operator", "Operator x Part", "Part-to-Part",
// "Total Variation".
std::string_view sourceName(VarianceSource source);

struct VarianceComponent {
  VarianceSource id = VarianceSource::GageRR;
  std::string source;  // sourceName(id)
  double variance = 0.0;
  double standardDeviation = 0.0;
  double studyVariation = 0.0;  // multiplier x standard deviation
  // Of the total variance and of the total standard deviation; none when
  // the study shows no variation at all.
  std::optional<double> percentContribution;
  std::optional<double> percentStudyVariation;
  std::optional<double> percentTolerance;  // with a tolerance above 0
};

struct GageAnova {
  std::vector<AnovaRow> withInteraction;  // the full two-way table
  std::vector<AnovaRow> pooled;           // the table without interaction, when pooled
  bool interactionPooled = false;
  std::optional<double> interactionP;
  AnovaOptions options;
  std::vector<VarianceComponent> components;
  // Distinct categories: 1.41 x part standard deviation / gage R&R standard
  // deviation, truncated; none without gage variation.
  std::optional<int> distinctCategories;
  // Why figures are left out: the percentages of a study without any
  // variation, the categories of one without gage variation. Empty when
  // every figure is there.
  std::vector<std::string> notAvailable;
  // std::out_of_range for the interaction when it is pooled.
  const VarianceComponent& component(VarianceSource source) const;
};

// Needs at least 2 trials (std::invalid_argument otherwise); parts or
// operators of 1 leave their F tests out.
GageAnova gageAnova(const CrossedStudy& study, const AnovaOptions& options, std::optional<double> tolerance);

// The analysis of a long method study, over its parts not deleted; or, when
// there is none, the reason in the system's words ("N/A: ...").
struct LongAnova {
  std::optional<GageAnova> analysis;
  std::string notAvailable;  // empty when there is an analysis
};

// Without an analysis: every part deleted, fewer than 2 trials, or a blank
// cell (the reason names the first and how many there are).
LongAnova longStudyAnova(const LongMeasurementGrid& grid, const StudyCounts& counts,
                         std::optional<double> tolerance, const AnovaOptions& options = {});

}  // namespace longmethod
