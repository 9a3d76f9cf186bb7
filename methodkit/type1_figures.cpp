/*
 * Turns the results of a Type 1 study into the texts its report shows. type1FigureTexts builds the
 * figures in one pass, with many of the decimals derived from the readings, and type1Notices lists
 * the conditions to point out. Figures with a limit get more decimals where rounding would
 * contradict the decision taken from the results. The mean is normally added up from the reference
 * and bias texts in whole units, so the bias text must be written before it.
 */
#include "methodkit/type1_figures.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "methodkit/not_available.h"
#include "workbench/numbers.h"
#include "workbench/record_fields.h"

namespace methodkit {

namespace {

// A limit's figure shows at most this many more decimals.
constexpr int kMostExtraPlaces = 4;

std::string countFigure(int n) { return std::to_string(n); }

std::string biasTestText(const Type1Results& r) {
  // Without this check a study that never reached the t-test would read as having no significant
  // bias, because biasSignificant starts as false.
  if (!methodkit::available(r.p)) return "";
  return r.biasSignificant ? "Bias significant (p < 0.05)" : "No significant bias";
}

// The figure text of a whole number of units of `places` decimals: a 0
// before the point, a minus sign unless it is 0.
std::string unitsFigure(long long units, int places) {
  const bool negative = units < 0;
  std::string digits = std::to_string(negative ? -units : units);
  if (places > 0) {
    // Pads until one digit stands before the point: -5 units at 3 places go from 5 to 0005, then
    // 0.005, and end as -0.005.
    if (digits.size() <= static_cast<std::size_t>(places))
      digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(places), ".");
  }
  return (negative ? "-" : "") + digits;
}

// A number text as whole units of `places` decimals, when it has no more
// decimals than that and the units have at most 18 digits (an 8-character
// text at 9 places): exact in 64 bits.
std::optional<long long> unitsOfText(std::string_view text, int places) {
  constexpr int kMostDigits = 18;
  if (!workbench::isNumberText(text)) return std::nullopt;
  const std::string t = workbench::trimTrailingBlanks(text.substr(text.find_first_not_of(' ')));
  const bool negative = t.front() == '-';
  long long units = 0;
  // -1 means no point seen yet; from the point on it counts the decimals read.
  int decimals = -1;
  int digits = 0;
  for (char c : t) {
    if (c == '.') {
      decimals = 0;
    } else if (c >= '0' && c <= '9') {
      // Digits read plus places bounds the length after scaling, so neither this loop nor the
      // scaling below can overflow 64 bits.
      if (++digits + places > kMostDigits) return std::nullopt;
      units = units * 10 + (c - '0');
      if (decimals >= 0) ++decimals;
    }
  }
  if (decimals > places) return std::nullopt;
  // Fills up the missing places: 10.0 at 3 places is read as 100 with 1 decimal and becomes 10000.
  for (int d = std::max(decimals, 0); d < places; ++d) units *= 10;
  return negative ? -units : units;
}

// Mean = reference + bias to the places the bias is shown with, the sum of
// the two texts, so that the page's Mean - Reference is its Bias; a
// reference with more decimals than that takes the mean as computed.
std::string meanFigure(const Type1Results& r, const std::string& reference, const std::string& bias, int places) {
  if (!methodkit::available(r.bias)) return std::string(workbench::kNotAvailableText);
  const std::optional<long long> referenceUnits = unitsOfText(reference, places);
  const std::optional<long long> biasUnits = unitsOfText(bias, places);
  // Reference 10.0 and bias 0.0250 at 4 places are 100000 + 250 units, written as 10.0250.
  // Rounding the computed mean separately could differ from that sum in the last place.
  if (referenceUnits && biasUnits) return unitsFigure(*referenceUnits + *biasUnits, places);
  std::string mask(12, '#');
  if (places > 0) mask += "." + std::string(static_cast<std::size_t>(places), '#');
  const std::string figure = workbench::formatMask(r.mean, mask);
  return figure.substr(figure.find_first_not_of(' '));
}

}  // namespace

Type1Places placesOf(const Type1Results& r) { return {r.decimals + 2, r.decimals + 4}; }

std::string fixedFigure(float v, int decimals) {
  if (!methodkit::available(v)) return std::string(workbench::kNotAvailableText);
  std::string mask(12, '#');
  if (decimals > 0) mask += "." + std::string(static_cast<std::size_t>(decimals), '#');
  // The decimal text value keeps the single's binary tail out of the rounding: 1.33f widened
  // directly to double is about 1.33000004.
  const std::string figure = workbench::formatMask(workbench::decimalTextValue(v), mask);
  return figure.substr(figure.find_first_not_of(' '));
}

std::string limitFigure(float v, int decimals, float limit, bool strict, bool above) {
  if (!methodkit::available(v)) return std::string(workbench::kNotAvailableText);
  // The figure against the limit's decimal, 1.33 for 1.33f.
  const double decimalLimit = workbench::decimalTextValue(limit);
  const auto side = [&](double x) { return strict ? x > decimalLimit : x >= decimalLimit; };
  std::string figure = fixedFigure(v, decimals);
  // Each try rounds v afresh, not the previous figure. A p of 0.04996 gives 0.050 and 0.0500, both
  // on the wrong side of 0.05, then 0.04996, which agrees and ends the loop. After four extra
  // places the last figure is returned as it is.
  for (int extra = 1; extra <= kMostExtraPlaces && side(workbench::valueOf(figure)) != above; ++extra)
    figure = fixedFigure(v, decimals + extra);
  return figure;
}

Type1FigureTexts type1FigureTexts(const Type1Results& r, const Type1Specification& spec) {
  const Type1Places places = placesOf(r);
  const std::string specTexts[] = {spec.minimumSpec, spec.maximumSpec};
  Type1FigureTexts t;
  t.readings = countFigure(r.readings);
  t.reference = workbench::trimTrailingBlanks(spec.referenceValue);
  // The tolerance takes its decimals from the specification texts, not from the readings.
  t.tolerance = fixedFigure(r.tolerance, workbench::dataFormat(specTexts).decimals);
  t.tolerancePercent = workbench::numberText(r.tolerancePercent, false);
  t.studyVariation = workbench::numberText(r.studyVariation, false);
  t.deviation = fixedFigure(r.standardDeviation, places.deviation);
  t.bias = fixedFigure(r.bias, places.mean);
  // Uses t.reference and t.bias as already written above, so this line has to follow them.
  t.mean = meanFigure(r, t.reference, t.bias, places.mean);
  t.biasPercentOfTolerance = fixedFigure(r.biasPercentOfTolerance, kPercentPlaces);
  t.cg = limitFigure(r.cg, kIndexPlaces, kCapableIndex, false, reachesCapableIndex(r.cg));
  t.cgk = limitFigure(r.cgk, kIndexPlaces, kCapableIndex, false, reachesCapableIndex(r.cgk));
  t.percentVariationEV = fixedFigure(r.percentVariationEV, kPercentPlaces);
  t.percentVariationEVBias = fixedFigure(r.percentVariationEVBias, kPercentPlaces);
  // 0 means the study ended before the degrees of freedom were set, which takes at least two
  // readings.
  t.degreesOfFreedom = r.degreesOfFreedom > 0 ? countFigure(r.degreesOfFreedom) : std::string(workbench::kNotAvailableText);
  t.t = fixedFigure(r.t, kIndexPlaces);
  // Significant means p below 0.05, so the side at or above the limit is the negated flag.
  t.p = limitFigure(r.p, kIndexPlaces, kSignificance, false, !r.biasSignificant);
  t.confidenceLow = fixedFigure(r.confidenceLow, places.mean);
  t.confidenceHigh = fixedFigure(r.confidenceHigh, places.mean);
  // Testing the lower end is enough, since takeBiasTest sets both ends together.
  t.interval = methodkit::available(r.confidenceLow) ? t.confidenceLow + " to " + t.confidenceHigh
                                                     : std::string(workbench::kNotAvailableText);
  t.resolution = fixedFigure(r.resolution, r.decimals);
  // Strict, because exactly 5 % is not too coarse. The decision was made from the texts, and the
  // shown percentage is fitted to it.
  t.resolutionPercent =
      limitFigure(r.resolutionPercent, kResolutionPlaces, kCoarseResolutionPercent, true, r.resolutionTooCoarse);
  t.verdict = std::string(verdictText(r.verdict));
  t.biasTest = biasTestText(r);
  return t;
}

std::vector<std::string> type1Notices(const Type1Results& r) {
  std::vector<std::string> notices;
  // The notices are independent, so one study can raise several; shortfallReason is used here
  // because it also names the bad reading.
  if (r.shortfall != Type1Shortfall::None) notices.push_back(shortfallReason(r));
  if (r.planned > 0 && r.readings != r.planned) notices.push_back(plannedNotice(r));
  if (r.resolutionTooCoarse) notices.emplace_back("Resolution above 5 % of the tolerance");
  return notices;
}

// Call only when the counts differ, as equal counts would be worded as more. 12 readings with 10
// planned give "More readings than planned: 12 of 10".
std::string plannedNotice(const Type1Results& r) {
  return std::string(fewerThanPlanned(r) ? "Fewer" : "More") + " readings than planned: " + std::to_string(r.readings) +
         " of " + std::to_string(r.planned);
}

}  // namespace methodkit
