#include "linearity/linearity_computation.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "methodkit/not_available.h"
#include "methodkit/specification_rules.h"

namespace linearity {

namespace {

using methodkit::available;
using methodkit::checked;
using methodkit::kNotAvailable;
using methodkit::percentOf;
using methodkit::product;
using methodkit::quotient;

float difference(float a, float b) {
  if (!available(a) || !available(b)) return kNotAvailable;
  return checked(a - b);
}

float single(double v) { return static_cast<float>(v); }

bool allEqual(const float* first, int count) {
  return std::all_of(first, first + count, [&](float v) { return v == *first; });
}

// Whether the accuracies of the parts are all equal as the typed decimals
// give them, decided exactly: accuracy = master - sum / T, so two parts
// agree when T x master - sum agrees, in units of the last decimal typed.
// Their single values may differ in the last bits (0.3 - 0.4 and 0.7 - 0.8
// are not the same single), which would give a goodness of fit made of
// rounding remainders.
bool accuraciesEqual(const LinearityGrid& grid, int parts, int trials, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const auto units = [&](const std::string& text) { return std::llround(workbench::valueOf(text) * scale); };
  long long first = 0;
  for (int p = 1; p <= parts; ++p) {
    long long k = trials * units(grid.cell(kMasterRow, p));
    for (int t = 1; t <= trials; ++t) k -= units(grid.cell(t, p));
    if (p == 1)
      first = k;
    else if (k != first)
      return false;
  }
  return true;
}

}  // namespace

LinearityComputation computeLinearity(const LinearityGrid& grid, const LinearityCounts& counts,
                                      const LinearitySpecificationTexts& specification) {
  const int parts = std::clamp(counts.parts, 0, kMaxParts);
  const int trials = std::clamp(counts.trials, 0, kMaxTrials);
  LinearityComputation c;
  c.dataFormat = workbench::dataFormat(grid.studyTexts({parts, trials}));

  std::array<float, kMaxParts + 1> x{};
  for (int p = 1; p <= parts; ++p) {
    const auto i = static_cast<std::size_t>(p);
    c.masters[i] = workbench::valueOf(grid.cell(kMasterRow, p));
    x[i] = single(c.masters[i]);
    float sum = 0.0f;
    float lowest = 0.0f;
    float highest = 0.0f;
    for (int t = 1; t <= trials; ++t) {
      const float v = single(workbench::valueOf(grid.cell(t, p)));
      sum += v;
      if (t == 1 || v < lowest) lowest = v;
      if (t == 1 || v > highest) highest = v;
    }
    c.averages[i] = quotient(sum, static_cast<float>(trials));
    c.accuracies[i] = difference(x[i], c.averages[i]);
    c.ranges[i] = trials > 0 ? std::fabs(lowest - highest) : kNotAvailable;
  }

  // The least-squares line of y = accuracy on x = master over the parts,
  // the means accumulated term by term.
  const float n = static_cast<float>(parts);
  float sx = 0.0f, sy = 0.0f, sxx = 0.0f, syy = 0.0f, sxy = 0.0f, meanX = 0.0f, meanY = 0.0f;
  bool accuraciesAvailable = true;
  for (int p = 1; p <= parts; ++p) {
    const auto i = static_cast<std::size_t>(p);
    const float y = c.accuracies[i];
    accuraciesAvailable = accuraciesAvailable && available(y);
    sx += x[i];
    sy += y;
    sxx += x[i] * x[i];
    syy += y * y;
    sxy += x[i] * y;
    meanY += y / n;
    meanX += x[i] / n;
  }
  auto& r = c.results;
  r[kSlope] = r[kIntercept] = r[kGoodnessOfFit] = kNotAvailable;
  // One part, or masters all equal, leave no line: its denominator is 0,
  // or a rounding remainder of 0 that would give a meaningless slope.
  if (parts >= 2 && accuraciesAvailable && !allEqual(&x[1], parts)) {
    const float covariance = checked(sxy - sx * meanY);
    const float spreadX = checked(sxx - sx * sx / n);
    r[kSlope] = quotient(covariance, spreadX);
    r[kIntercept] = difference(meanY, product(r[kSlope], meanX));
    // Accuracies all equal: the fit is 0/0, whatever the roundings left.
    if (!accuraciesEqual(grid, parts, trials, c.dataFormat.decimals)) {
      const float spreadY = checked(syy - sy * sy / n);
      r[kGoodnessOfFit] = quotient(product(covariance, covariance), product(spreadX, spreadY));
    }
  }

  r[kLinearityBase] = methodkit::blankText(specification.tolerance) ? kNotAvailable
                                                     : single(workbench::valueOf(specification.tolerance));
  float base = kNotAvailable;
  if (!methodkit::blankText(specification.process))
    base = single(workbench::valueOf(specification.process));
  else
    base = r[kLinearityBase];
  r[kLinearity] = product(r[kSlope], base);
  r[kPercentLinearity] = percentOf(r[kLinearity], base);

  const std::string_view noLine = parts < 2 ? "one part: no line through a single point"
                                            : "the masters are all equal, or an accuracy is not available";
  auto& why = c.why;
  if (!available(r[kLinearityBase])) why[kLinearityBase] = "no tolerance given";
  if (!available(r[kSlope])) why[kSlope] = why[kIntercept] = noLine;
  if (!available(r[kIntercept])) why[kIntercept] = noLine;
  if (!available(r[kGoodnessOfFit]))
    why[kGoodnessOfFit] = available(r[kSlope]) ? "the accuracies are all equal: the fit is 0 / 0" : noLine;
  if (!available(r[kLinearity]))
    why[kLinearity] = available(r[kSlope]) ? "neither a process nor a tolerance given" : noLine;
  if (!available(r[kPercentLinearity]))
    why[kPercentLinearity] = available(r[kLinearity]) ? "the process (or tolerance) is 0" : "no linearity";
  return c;
}

}  // namespace linearity
