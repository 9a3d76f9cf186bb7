#include "shortmethod/short_computation.h"

#include <cmath>
#include <vector>

#include "methodkit/not_available.h"
#include "methodkit/range_constants.h"
#include "methodkit/specification_rules.h"
#include "workbench/numbers.h"

namespace shortmethod {

namespace {

using E = ShortElement;

// Largest minus smallest reading of the part, compared and subtracted in
// double precision, held as single.
float partRange(const ShortMeasurementGrid& grid, int part, int operators) {
  double largest = workbench::valueOf(grid.cell(part, 1));
  double smallest = largest;
  for (int o = 2; o <= operators; ++o) {
    const double v = workbench::valueOf(grid.cell(part, o));
    if (v > largest) largest = v;
    if (v < smallest) smallest = v;
  }
  return static_cast<float>(std::fabs(largest - smallest));
}

}  // namespace

ShortComputation computeShortResults(const ShortMeasurementGrid& grid, const ShortCounts& counts,
                                     const methodkit::SpecificationTexts& texts) {
  ShortComputation c;
  std::vector<std::string> operatorA;
  for (int p = 1; p <= counts.parts; ++p) operatorA.push_back(grid.cell(p, 1));
  const workbench::DataFormat format = workbench::dataFormat(operatorA);
  c.dataMask = format.mask;
  c.dataDecimals = format.decimals;

  float sum = 0.0f;
  for (int p = 1; p <= counts.parts; ++p) {
    c.ranges[static_cast<std::size_t>(p - 1)] = partRange(grid, p, counts.operators);
    sum += c.ranges[static_cast<std::size_t>(p - 1)];
  }
  ShortResults& r = c.results;
  r[E::AverageRange] = methodkit::quotient(sum, static_cast<float>(counts.parts));

  const auto d2 = methodkit::d2Star(counts.parts, counts.operators);
  c.d2Star = d2.value_or(methodkit::kNotAvailable);
  r[E::Repeatability] = methodkit::quotient(r[E::AverageRange], d2);
  r[E::GageRR] = methodkit::product(r[E::Repeatability], methodkit::kStudySpreadSigmas);
  r[E::Tolerance] = methodkit::toleranceOf(texts.minimumSpec, texts.maximumSpec);
  r[E::ProcessVariation] =
      methodkit::blankText(texts.process)
          ? methodkit::kNotAvailable
          : methodkit::processAtStudySpread(workbench::valueOf(texts.process), methodkit::kStudySpreadSigmas);
  r[E::PercentOfTolerance] = methodkit::percentOf(r[E::GageRR], r[E::Tolerance]);
  r[E::PercentOfProcess] = methodkit::percentOf(r[E::GageRR], r[E::ProcessVariation]);
  // A percentage without its base has the base's reason; anything else not
  // available had a zero divisor or an input not available.
  const auto baseOf = [](E e) {
    return e == E::PercentOfTolerance ? E::Tolerance : e == E::PercentOfProcess ? E::ProcessVariation : e;
  };
  for (std::size_t i = 1; i <= kShortElementCount; ++i) {
    const E e = static_cast<E>(i), base = baseOf(e);
    if (methodkit::available(r[e])) continue;
    r.why[i - 1] = !methodkit::available(r[base]) && base == E::Tolerance          ? methodkit::kNoToleranceReason
                   : !methodkit::available(r[base]) && base == E::ProcessVariation ? methodkit::kNoProcessReason
                                                                                    : methodkit::kNotComputableReason;
  }
  return c;
}

methodkit::GageVerdict shortGageVerdict(const ShortResults& results) {
  const float percent = results[E::PercentOfTolerance];
  return methodkit::available(percent) ? methodkit::gageVerdict(percent) : methodkit::GageVerdict::NotAvailable;
}

std::string_view shortVerdict(const ShortResults& results) { return methodkit::verdictText(shortGageVerdict(results)); }

}  // namespace shortmethod
