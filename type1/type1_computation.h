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

#include "type1/type1_study.h"

namespace capability {

// The texts of the study the computation reads: the reference value, the
// specifications, K (%) and the study variation L.
struct Type1Specification {
  std::string referenceValue;
  std::string minimumSpec;
  std::string maximumSpec;
  std::string tolerancePercent;
  std::string studyVariation;
  // A study of MSR-CGK takes K from 1 to 50 and L of 4, 5.15 or 6 only, as
  // its template does; the report tool's Type 1 study beside an accuracy
  // study takes the lab's own K above 0 up to 100 and any L above 0.
  bool templateRanges = true;
};

// Why figures are N/A, the first that applies.
enum class Type1Shortfall {
  None,
  NoReadings,          // no reading typed: nothing but the counts
  OneReading,          // no standard deviation
  NoSpread,            // every reading the same: s = 0
  NoTolerance,         // minimum spec blank, or both specifications equal
  ToleranceShare,      // K outside its range
  StudyVariation,      // L not one the study takes
  CgkNotPositive,      // the bias takes all of K/2 x T: no %Var(EV+Bias)
};

enum class Type1Verdict { NotAvailable, Capable, NotCapable };

inline constexpr float kCapableIndex = 1.33f;
inline constexpr float kSignificance = 0.05f;
inline constexpr float kCoarseResolutionPercent = 5.0f;

struct Type1Results {
  int readings = 0;          // n
  int decimals = 0;          // the readings' decimals: the resolution's place
  float reference = 0.0f;
  float mean = 0.0f;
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

// Over the readings as typed (blank ones left out, wherever they stand).
Type1Results computeType1(std::span<const std::string> readings, const Type1Specification& specification);
// The readings of a study in memory.
Type1Results computeType1(const Type1Readings& readings, const Type1Specification& specification);

// Whether a study of MSR-CGK takes the study variation text: 4, 5.15 or 6.
bool studyVariationTaken(std::string_view text);

// The notice a shortfall gives, empty for None.
std::string_view shortfallText(Type1Shortfall shortfall);
// "Gage capable", "Gage not capable" or "N/A".
std::string_view verdictText(Type1Verdict verdict);

}  // namespace capability
