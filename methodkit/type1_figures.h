#pragma once
// Every figure of a Type 1 study as the Type 1 study's report writes it: the places
// of each figure from the readings' decimals, a figure against its decimal
// limit with the decimals that keep paper and verdict agreed, the texts of
// the whole report and its notices. The report tool writes the same texts
// for the Type 1 study program's studies and for the Type 1 study of an accuracy study's raw
// readings.

#include <string>
#include <vector>

#include "methodkit/type1_computation.h"

namespace methodkit {

// The places each figure is shown with, from the readings' decimals d:
// the mean, the bias and its interval with d + 2, the standard deviation
// with d + 4; the indices, t and p with 3, the %Var figures with 2, the
// resolution with 1.
struct Type1Places {
  int mean, deviation;
};
Type1Places placesOf(const Type1Results& r);
inline constexpr int kIndexPlaces = 3;
inline constexpr int kPercentPlaces = 2;
inline constexpr int kResolutionPlaces = 1;

// A figure with a fixed number of decimals, a 0 before the point, no blanks;
// "N/A" for NotAvailableValue. Taken from the single's decimal text.
std::string fixedFigure(float v, int decimals);

// A figure compared with a decimal limit: with `decimals` places, and with
// more where the rounded figure would stand on the other side of the limit
// than the decision taken from the value (1.32952 against 1.33 is "1.3295",
// not "1.330"), so that paper and verdict agree. `above` is the decision:
// v > limit when `strict`, otherwise v >= limit.
std::string limitFigure(float v, int decimals, float limit, bool strict, bool above);

// Every figure of the report as its screen shows it.
struct Type1FigureTexts {
  std::string readings, reference, tolerance, tolerancePercent, studyVariation;
  std::string mean, deviation, bias, biasPercentOfTolerance;
  std::string cg, cgk, percentVariationEV, percentVariationEVBias;
  std::string degreesOfFreedom, t, p;
  std::string confidenceLow, confidenceHigh, interval;
  std::string resolution, resolutionPercent;
  std::string verdict, biasTest;
};
// The reference value and specifications as typed.
Type1FigureTexts type1FigureTexts(const Type1Results& r, const Type1Specification& specification);

// The notices the study raises, each shown: why figures are N/A, fewer
// or more readings than planned, a resolution above 5 % of the tolerance.
std::vector<std::string> type1Notices(const Type1Results& r);
// "Fewer readings than planned: 5 of 10" (or "More ..." for a study
// holding readings beyond the planned number).
std::string plannedNotice(const Type1Results& r);

}  // namespace methodkit
