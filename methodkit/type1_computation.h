#pragma once
// The Type 1 gage study: one master part of known reference value measured
// repeatedly by one operator. From the readings that are not blank:
//
//   mean, s (n - 1), bias = mean - reference
//   Cg  = (K/100 x T) / (L x s)
//   Cgk = (K/200 x T - |bias|) / (L/2 x s)
//   %Var(EV) = K / Cg, %Var(EV+Bias) = K / Cgk
//   t = bias / (s / sqrt(n)) with n - 1 degrees of freedom, two-sided p,
//   the 95 % confidence interval of the bias,
//   the resolution (one unit of the readings' last decimal) as % of T.
//
// Cg, Cgk and the %Var figures need 10 readings; a reading that is not a
// number makes the whole study N/A. The verdicts compare the computed values
// with their decimal limits exactly (Cg and Cgk at least 1.33, p below 0.05,
// the resolution above 5 % of T, this one decided from the texts' decimals).
//
// T is the tolerance |max - min|, K the share of it allowed for the gage (%)
// and L the study variation in standard deviations.
//
// Pure and in single precision. The readings are taken as whole units of
// their last decimal counted from the reference value (exact for texts of 8
// characters), so the statistics lose no digits to the size of the readings.
// A figure that cannot be computed is NotAvailableValue, and the study says
// why; the computation never stops.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "methodkit/specification_rules.h"


namespace methodkit {

// The texts of the study the computation reads: the reference value, the
// specifications, K (%) and the study variation L.
// The K (percent of the tolerance) and L (study variation in standard
// deviations) a study takes. The standing ranges are those of the Type 1
// study program's template, K from 1 to 50 and L of 4, 5.15 or 6 only; the Type 1 study the report tool puts beside an
// accuracy study's raw readings takes the ranges of its own options.
struct Type1Ranges {
  double lowestPercent = 1.0, highestPercent = 50.0;  // K, both taken
  // The values of L taken; when empty, lowestVariation to highestVariation.
  std::vector<double> studyVariations{4.0, kStudySpreadSigmasDouble, kProcessSigmas};
  double lowestVariation = 0.0, highestVariation = 0.0;
};

struct Type1Specification {
  std::string referenceValue;
  std::string minimumSpec;
  std::string maximumSpec;
  std::string tolerancePercent;
  std::string studyVariation;
  // The template's standing ranges unless given.
  Type1Ranges ranges = {};
  // The number of readings the template plans; blank where none is planned.
  std::string plannedReadings = {};
};

// Why figures are N/A, the first that applies.
enum class Type1Shortfall {
  None,
  NotANumber,          // a reading that is not a number: nothing but the counts
  NoReadings,          // no reading typed: nothing but the counts
  OneReading,          // no standard deviation
  NoSpread,            // every reading the same: s = 0
  NoTolerance,         // minimum spec blank, or both specifications equal
  ToleranceShare,      // K outside its range
  StudyVariation,      // L not one the study takes
  FewReadings,         // fewer than kFewestReadings: no Cg, Cgk or verdict
  CgkNotPositive,      // the bias takes all of K/2 x T: no %Var(EV+Bias)
};

// Cg, Cgk and the verdict need this many readings.
inline constexpr int kFewestReadings = 10;

enum class Type1Verdict { NotAvailable, Capable, NotCapable };

// The limits of the verdicts: each the single nearest its decimal, which is
// the smallest single not below it, so that comparing a computed single
// with it is comparing with the decimal itself (v >= 1.33, p < 0.05).
inline constexpr float kCapableIndex = 1.33f;
inline constexpr float kSignificance = 0.05f;
inline constexpr float kCoarseResolutionPercent = 5.0f;

struct Type1Results {
  int readings = 0;          // n: the readings that are numbers
  int planned = 0;           // the readings the template plans, 0 for none
  int decimals = 0;          // the readings' decimals: the resolution's place
  // The first reading (its number among the texts, counted from 1) that is
  // not a number, and its text; 0 when every reading is one.
  int notANumber = 0;
  std::string notANumberText;
  float reference = 0.0f;
  // The reference plus the bias, in double: a single holds only 7 of the 8
  // significant digits a mean of 8-character readings is shown with.
  double mean = 0.0;
  float standardDeviation = 0.0f;  // s
  float bias = 0.0f;
  float tolerance = 0.0f;          // T
  float tolerancePercent = 0.0f;   // K
  float studyVariation = 0.0f;     // L
  float cg = 0.0f;
  float cgk = 0.0f;                // negative when the bias is larger than K/200 x T
  float percentVariationEV = 0.0f;
  float percentVariationEVBias = 0.0f;
  float biasPercentOfTolerance = 0.0f;
  float t = 0.0f;
  int degreesOfFreedom = 0;
  float p = 0.0f;
  float confidenceLow = 0.0f;
  float confidenceHigh = 0.0f;
  float resolution = 0.0f;
  float resolutionPercent = 0.0f;

  Type1Shortfall shortfall = Type1Shortfall::None;
  Type1Verdict verdict = Type1Verdict::NotAvailable;
  bool biasSignificant = false;    // p < 0.05
  bool resolutionTooCoarse = false;  // resolution above 5 % of T
};

// Cg or Cgk at least 1.33.
inline bool reachesCapableIndex(float index) { return index >= kCapableIndex; }

// Whether fewer readings were typed than the template plans.
inline bool fewerThanPlanned(const Type1Results& r) { return r.planned > 0 && r.readings < r.planned; }

// Over the readings as typed (blank ones left out, wherever they stand).
Type1Results computeType1(std::span<const std::string> readings, const Type1Specification& specification);

// Whether the study variation text is one of the ranges' values.
bool studyVariationTaken(std::string_view text, const Type1Ranges& ranges);

// The notice a shortfall gives, empty for None; the reading that is not a
// number is named by shortfallReason.
std::string_view shortfallText(Type1Shortfall shortfall);
// The study's shortfall as its notice: "N/A: reading 12 is not a number
// (1-3)", otherwise shortfallText.
std::string shortfallReason(const Type1Results& results);
// "Gage capable", "Gage not capable" or "N/A".
std::string_view verdictText(Type1Verdict verdict);

}  // namespace methodkit
