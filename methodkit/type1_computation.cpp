/*
 * Computes a Type 1 gage study from typed texts: the bias against the reference, its t-test, and
 * the capability indices with their verdict. computeType1 runs the steps in a fixed order, and the
 * helpers fill one Type1Results that later steps read. Readings become differences from the
 * reference in whole decimal units, and the mean and standard deviation are taken from those
 * before scaling back. A condition that blocks further figures is kept as the shortfall, and
 * figures already taken stay beside the N/A ones. The functions at the end word shortfalls and
 * verdicts.
 */
#include "methodkit/type1_computation.h"

#include <algorithm>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <vector>

#include "methodkit/not_available.h"
#include "methodkit/specification_rules.h"
#include "workbench/numbers.h"
#include "workbench/record_fields.h"
#include "workbench/study_template.h"

namespace methodkit {

namespace {

using methodkit::available;
using methodkit::checked;
using methodkit::kNotAvailable;
using methodkit::quotient;

constexpr float kConfidence = 0.95f;
// The decimals a reading of 8 characters can carry.
constexpr int kMostDecimals = 7;

// The result indexes kExactPowers, so it is held to 0 to 7 whatever format the texts give.
int decimalsOf(std::span<const std::string> texts) {
  if (texts.empty()) return 0;
  return std::clamp(workbench::dataFormat(texts).decimals, 0, kMostDecimals);
}

bool toleranceShareTaken(float k, const Type1Ranges& ranges) {
  return k >= ranges.lowestPercent && k <= ranges.highestPercent;
}

bool studyVariationTaken(double l, const Type1Ranges& ranges) {
  // A list of values wins over the interval. The match is exact equality of doubles, so l must be
  // the parsed double: the single 5.15f widened to double is not 5.15 and would be refused.
  if (!ranges.studyVariations.empty())
    return std::find(ranges.studyVariations.begin(), ranges.studyVariations.end(), l) != ranges.studyVariations.end();
  return l >= ranges.lowestVariation && l <= ranges.highestVariation;
}

// Whole units of `decimals` places of a text, exact for texts of 8
// characters.
double unitsOf(std::string_view text, int decimals) {
  // Rounding removes the error of the binary product: 0.29 x 100 in double falls just below 29 and
  // becomes 29 here.
  return std::nearbyint(workbench::valueOf(text) * workbench::detail::kExactPowers[static_cast<std::size_t>(decimals)]);
}

// One unit of the readings' last decimal above 5 % of |max - min|, decided
// in whole units of the finest decimal among the readings and both
// specification texts: 20 x resolution > T.
bool coarseResolution(int readingDecimals, const Type1Specification& spec) {
  const std::string texts[] = {spec.minimumSpec, spec.maximumSpec};
  // The shared unit is at least as fine as the readings' own, which also keeps the index finest -
  // readingDecimals from going below 0.
  const int finest = std::max(readingDecimals, std::clamp(workbench::dataFormat(texts).decimals, 0, kMostDecimals));
  const double tolerance = std::fabs(unitsOf(spec.maximumSpec, finest) - unitsOf(spec.minimumSpec, finest));
  const double resolution = workbench::detail::kExactPowers[static_cast<std::size_t>(finest - readingDecimals)];
  // Multiplied out instead of divided, so the limit itself is decided exactly: readings of 2
  // decimals with specifications 1.00 and 1.20 give 100 x 1 against 5 x 20, and exactly 5 % is not
  // too coarse. With 1.00 and 1.10 it is 100 against 50, which is.
  return 100.0 * resolution > static_cast<double>(kCoarseResolutionPercent) * tolerance;
}

// The readings typed that are numbers, blank ones left out; the first that
// is not a number is named in r.
std::vector<std::string> numberReadings(std::span<const std::string> typed, Type1Results& r) {
  std::vector<std::string> readings;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const std::string& text = typed[i];
    if (methodkit::blankText(text)) continue;
    if (!workbench::isNumberText(text)) {
      // The number is the place in the typed list with blanks counted: for 1.2, a blank and x it
      // is 3. Later bad texts leave it alone, and the loop runs on so that the count of numeric
      // readings is complete.
      if (r.notANumber == 0) {
        r.notANumber = static_cast<int>(i) + 1;
        r.notANumberText = workbench::trimTrailingBlanks(text.substr(text.find_first_not_of(' ')));
      }
      continue;
    }
    readings.push_back(text);
  }
  return readings;
}

// The readings as whole units of the last decimal of the readings and the
// reference, counted from the reference: exact differences of the texts.
struct ReadingUnits {
  std::vector<float> units;
  float mean = 0.0f;           // of the units, in single precision
  double scale = 1.0;          // units per value
  double referenceUnits = 0.0;
};

// The readings must not be empty, as the mean divides by their count; computeType1 returns earlier
// in that case. Readings 10.02 and 10.03 with reference 10.0 give scale 100, referenceUnits 1000,
// units 2 and 3, and mean 2.5.
ReadingUnits unitsFromReference(const std::vector<std::string>& readings, const std::string& reference,
                                int decimals) {
  ReadingUnits u;
  const std::string referenceText[] = {reference};
  const int unitDecimals = std::max(decimals, decimalsOf(referenceText));
  u.scale = workbench::detail::kExactPowers[static_cast<std::size_t>(unitDecimals)];
  u.referenceUnits = std::nearbyint(workbench::valueOf(reference) * u.scale);
  float sum = 0.0f;
  for (const std::string& text : readings) {
    // The subtraction is done in double and only the difference becomes a single; converting both
    // terms first could round away the digits in which they differ.
    u.units.push_back(static_cast<float>(std::nearbyint(workbench::valueOf(text) * u.scale) - u.referenceUnits));
    sum += u.units.back();
  }
  u.mean = sum / static_cast<float>(readings.size());
  return u;
}

// The bias and the mean, the resolution and the shares of the tolerance
// they take.
void takeBiasAndResolution(Type1Results& r, const ReadingUnits& u, const Type1Specification& spec) {
  // Scales back to values: a mean of 2.5 units at scale 100 is a bias of 0.025.
  r.bias = u.mean / static_cast<float>(u.scale);
  // The reference's units are whole and the mean's the decimal text of a
  // single: their sum is exact, its quotient the double nearest the mean.
  r.mean = (u.referenceUnits + workbench::decimalTextValue(u.mean)) / u.scale;
  r.resolution = 1.0f / static_cast<float>(workbench::detail::kExactPowers[static_cast<std::size_t>(r.decimals)]);
  // Without a tolerance the two percentages keep the N/A set by computeType1, and
  // resolutionTooCoarse stays false.
  if (available(r.tolerance)) {
    r.biasPercentOfTolerance = methodkit::percentOf(std::fabs(r.bias), r.tolerance);
    r.resolutionPercent = methodkit::percentOf(r.resolution, r.tolerance);
    r.resolutionTooCoarse = available(r.resolutionPercent) && coarseResolution(r.decimals, spec);
  }
}

// The standard deviation s (n - 1) in units.
float spreadUnits(const ReadingUnits& u) {
  // Needs at least two units, since it divides by n - 1. Units 2 and 3 about their mean 2.5 give
  // squares 0.5 and a result of about 0.707, still to be divided by the scale.
  float squares = 0.0f;
  for (float x : u.units) squares += (x - u.mean) * (x - u.mean);
  return std::sqrt(squares / static_cast<float>(u.units.size() - 1));
}

// The t-test of the bias against 0, with its 95 % confidence interval.
void takeBiasTest(Type1Results& r, const ReadingUnits& u, float sUnits) {
  const float rootN = std::sqrt(static_cast<float>(r.readings));
  // Both terms are in units, so the scale cancels out of t. The caller must rule out a spread of 0
  // and set readings and degreesOfFreedom first.
  r.t = u.mean / (sUnits / rootN);
  const boost::math::students_t_distribution<float> t(static_cast<float>(r.degreesOfFreedom));
  // The complement gives the upper tail directly; 1 - cdf in single precision would lose a small p
  // to cancellation. Doubling it counts both tails.
  r.p = checked(2.0f * boost::math::cdf(boost::math::complement(t, std::fabs(r.t))));
  // Half of the remaining 5 % lies in each tail: 10 readings have 9 degrees of freedom and a
  // critical value of about 2.26.
  const float critical = boost::math::quantile(boost::math::complement(t, (1.0f - kConfidence) / 2.0f));
  const float halfWidth = critical * (r.standardDeviation / rootN);
  r.confidenceLow = r.bias - halfWidth;
  r.confidenceHigh = r.bias + halfWidth;
  r.biasSignificant = r.p < kSignificance;
}

// Why Cg and Cgk cannot be had, the first that applies; None when they can.
Type1Shortfall indexShortfall(const Type1Results& r, double l, const Type1Ranges& ranges) {
  // The order picks the notice when several conditions hold: a study with no tolerance and 5
  // readings reports the tolerance.
  if (!available(r.tolerance)) return Type1Shortfall::NoTolerance;
  if (!toleranceShareTaken(r.tolerancePercent, ranges)) return Type1Shortfall::ToleranceShare;
  if (!studyVariationTaken(l, ranges)) return Type1Shortfall::StudyVariation;
  if (r.readings < kFewestReadings) return Type1Shortfall::FewReadings;
  return Type1Shortfall::None;
}

// Cg, Cgk, the %Var figures and the verdict.
void takeIndices(Type1Results& r) {
  // With K = 20, T = 1, L = 6, s = 0.02 and bias 0.01, allowed is 0.2, Cg = 0.2 / 0.12 = 1.67 and
  // Cgk = 0.09 / 0.06 = 1.5. The percentages are then 12 and 13.33, and the gage is capable.
  const float allowed = r.tolerancePercent / 100.0f * r.tolerance;
  r.cg = quotient(allowed, r.studyVariation * r.standardDeviation);
  r.cgk = quotient(allowed / 2.0f - std::fabs(r.bias), r.studyVariation / 2.0f * r.standardDeviation);
  r.percentVariationEV = quotient(r.tolerancePercent, r.cg);
  // A Cgk of 0 or below records a shortfall but does not stop the verdict below, so such a study
  // comes out not capable rather than N/A.
  if (available(r.cgk) && r.cgk > 0.0f)
    r.percentVariationEVBias = quotient(r.tolerancePercent, r.cgk);
  else
    r.shortfall = Type1Shortfall::CgkNotPositive;
  if (available(r.cg) && available(r.cgk))
    r.verdict = reachesCapableIndex(r.cg) && reachesCapableIndex(r.cgk) ? Type1Verdict::Capable
                                                                          : Type1Verdict::NotCapable;
}

}  // namespace

Type1Results computeType1(std::span<const std::string> typed, const Type1Specification& spec) {
  Type1Results r;
  // Set first, so that an early return leaves the figures it did not reach as N/A instead of the
  // struct's 0.
  for (float* f : {&r.standardDeviation, &r.bias, &r.cg, &r.cgk, &r.percentVariationEV,
                   &r.percentVariationEVBias, &r.biasPercentOfTolerance, &r.t, &r.p, &r.confidenceLow,
                   &r.confidenceHigh, &r.resolution, &r.resolutionPercent})
    *f = kNotAvailable;
  const std::vector<std::string> readings = numberReadings(typed, r);
  const int n = static_cast<int>(readings.size());
  r.readings = n;
  r.planned = methodkit::blankText(spec.plannedReadings) ? 0 : workbench::countOfText(spec.plannedReadings);
  r.decimals = decimalsOf(readings);
  r.reference = static_cast<float>(workbench::valueOf(spec.referenceValue));
  r.mean = static_cast<double>(kNotAvailable);
  r.tolerance = methodkit::toleranceOf(spec.minimumSpec, spec.maximumSpec);
  r.tolerancePercent = static_cast<float>(workbench::valueOf(spec.tolerancePercent));
  // Kept in double for the exact match in studyVariationTaken; the results hold only the single.
  const double l = workbench::valueOf(spec.studyVariation);
  r.studyVariation = static_cast<float>(l);
  if (r.notANumber > 0) {
    r.shortfall = Type1Shortfall::NotANumber;
    return r;
  }
  if (n == 0) {
    r.shortfall = Type1Shortfall::NoReadings;
    return r;
  }

  const ReadingUnits units = unitsFromReference(readings, spec.referenceValue, r.decimals);
  takeBiasAndResolution(r, units, spec);
  // One reading still has its bias, mean and resolution, taken just above.
  if (n < 2) {
    r.shortfall = Type1Shortfall::OneReading;
    return r;
  }
  r.degreesOfFreedom = n - 1;
  const float sUnits = spreadUnits(units);
  r.standardDeviation = sUnits / static_cast<float>(units.scale);
  // The negated comparison also stops a NaN spread before the t-test divides by it. The standard
  // deviation is already stored, so equal readings show 0 and not N/A.
  if (!(sUnits > 0.0f)) {
    r.shortfall = Type1Shortfall::NoSpread;
    return r;
  }
  // The t-test needs no tolerance, so it runs before the index checks and its figures stand even
  // when Cg and Cgk are N/A.
  takeBiasTest(r, units, sUnits);
  r.shortfall = indexShortfall(r, l, spec.ranges);
  if (r.shortfall == Type1Shortfall::None) takeIndices(r);
  return r;
}

bool studyVariationTaken(std::string_view text, const Type1Ranges& ranges) {
  // Applies the same rule as computeType1 to the parsed double, so a check of the typed text
  // agrees with the study.
  return studyVariationTaken(workbench::valueOf(text), ranges);
}

std::string_view shortfallText(Type1Shortfall shortfall) {
  switch (shortfall) {
    case Type1Shortfall::None:
      return "";
    case Type1Shortfall::NotANumber:
      return "N/A: a reading is not a number";
    case Type1Shortfall::NoReadings:
      return "N/A: no readings in the study";
    case Type1Shortfall::OneReading:
      return "N/A: one reading gives no standard deviation";
    case Type1Shortfall::NoSpread:
      return "N/A: all readings are equal, the standard deviation is 0";
    case Type1Shortfall::NoTolerance:
      return "N/A: no tolerance (Minimum Spec. blank or equal to Maximum Spec.)";
    case Type1Shortfall::ToleranceShare:
      return "N/A: Percent of Tolerance K is outside its range";
    case Type1Shortfall::StudyVariation:
      return "N/A: Study Variation is not 4, 5.15 or 6";
    // The 10 is written out here apart from kFewestReadings, so the two have to change together.
    case Type1Shortfall::FewReadings:
      return "N/A: fewer than 10 readings, no Cg, Cgk or verdict";
    case Type1Shortfall::CgkNotPositive:
      return "N/A: Cgk is not above 0, no %Var(EV+Bias)";
  }
  return "";
}

std::string shortfallReason(const Type1Results& r) {
  if (r.shortfall == Type1Shortfall::NotANumber)
    return "N/A: reading " + std::to_string(r.notANumber) + " is not a number (" + r.notANumberText + ")";
  return std::string(shortfallText(r.shortfall));
}

std::string_view verdictText(Type1Verdict verdict) {
  switch (verdict) {
    case Type1Verdict::Capable:
      return "Gage capable";
    case Type1Verdict::NotCapable:
      return "Gage not capable";
    case Type1Verdict::NotAvailable:
      break;
  }
  return workbench::kNotAvailableText;
}

}  // namespace methodkit
