#pragma once
// Gage repeatability and reproducibility by the two-way analysis of variance
// of a crossed study: every operator measures every part the same number of
// times. Beside the average and range figures of the long method report it
// gives the mean squares with the operator x part interaction, and the
// variance components that follow from them.
//
// Computed in double precision from the values of the measurement texts.
// The interaction is pooled into repeatability when its p-value is above the
// alpha to remove it (0.05 by default, as is common; some texts advise 0.25).

#include <optional>
#include <string>
#include <vector>

namespace reports {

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
  double studyVariationMultiplier = 5.15;  // 5.15 as on the screens, or 6
};

struct VarianceComponent {
  std::string source;  // "Total Gage R&R", "Repeatability", "Reproducibility", "Operator",
                       // "Operator x Part", "Part-to-Part", "Total Variation"
  double variance = 0.0;
  double standardDeviation = 0.0;
  double studyVariation = 0.0;       // multiplier x standard deviation
  double percentContribution = 0.0;  // of the total variance
  double percentStudyVariation = 0.0;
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
  const VarianceComponent& component(const std::string& source) const;
};

// Needs at least 2 trials; parts or operators of 1 leave their F tests out.
GageAnova gageAnova(const CrossedStudy& study, const AnovaOptions& options,
                    std::optional<double> tolerance);

}  // namespace reports
