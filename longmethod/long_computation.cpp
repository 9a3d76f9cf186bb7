#include "longmethod/long_computation.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <array>
#include <span>
#include <string_view>

#include "methodkit/not_available.h"
#include "methodkit/range_constants.h"
#include "methodkit/specification_rules.h"

namespace longmethod {

namespace {

using methodkit::available;
using methodkit::checked;
using methodkit::d2Star;
using methodkit::kNotAvailable;
using methodkit::percentOf;
using methodkit::product;
using methodkit::quotient;
using methodkit::rootOfSquares;
using workbench::isNotAvailable;

constexpr float kStandardDeviations = methodkit::kStudySpreadSigmas;
constexpr double kStandardDeviationsDouble = methodkit::kStudySpreadSigmasDouble;
constexpr float kCategoriesFactor = methodkit::kDistinctCategoriesFactor;
constexpr float kHighLowCategories = 2.0f;
constexpr int kLargestTableSubgroups = 15;

// The counts the grid can hold; cells outside them are never read.
struct Extent {
  int parts;
  int operators;
  int trials;
};

Extent extentOf(const StudyCounts& counts) {
  return {std::clamp(counts.parts, 0, kMaxParts), std::clamp(counts.operators, 0, kMaxOperators),
          std::clamp(counts.trials, 0, kMaxTrials)};
}

std::size_t ix(int i) { return static_cast<std::size_t>(i); }

// The value of a cell's text as a single.
float cellValue(const LongMeasurementGrid& grid, int part, int op, int trial) {
  return static_cast<float>(workbench::valueOf(grid.cell(part, op, trial)));
}

// Highest minus lowest; not available when any value is.
float spreadOfAll(const float* first, std::size_t count) {
  if (count == 0) return kNotAvailable;
  for (std::size_t i = 0; i < count; ++i)
    if (!available(first[i])) return kNotAvailable;
  const auto [lo, hi] = std::minmax_element(first, first + count);
  return checked(*hi - *lo);
}

}  // namespace

std::string_view verdictText(CategoriesVerdict verdict) {
  switch (verdict) {
    case CategoriesVerdict::AllNoise:
      return "(No value - all noise)                ";
    case CategoriesVerdict::HighLowCategories:
      return "(high/low categories - attribute data)";
    case CategoriesVerdict::Acceptable:
      return "(Acceptable).                           ";
    case CategoriesVerdict::NotAvailable:
      break;
  }
  return "";
}

std::string_view notAvailableText(LongNotAvailable why) {
  switch (why) {
    case LongNotAvailable::Available: break;
    case LongNotAvailable::NoTolerance: return methodkit::kNoToleranceReason;
    case LongNotAvailable::NoProcess: return methodkit::kNoProcessReason;
    case LongNotAvailable::GageRRAboveProcess: return "R&R larger than the process";
    case LongNotAvailable::FewerThanTwoParts: return "fewer than 2 parts: no d2* for the part range";
    case LongNotAvailable::NotComputable: return methodkit::kNotComputableReason;
  }
  return "";
}

workbench::DataFormat prepareLongDataMask(const LongMeasurementGrid& grid, const StudyCounts& counts) {
  const Extent e = extentOf(counts);
  std::array<std::string_view, kMaxParts> texts;
  std::size_t kept = 0;
  for (int p = 1; p <= e.parts; ++p)
    if (!grid.partDeleted(p)) texts[kept++] = grid.cell(p, 1, 1);
  return workbench::dataFormat(std::span<const std::string_view>(texts.data(), kept));
}

LongAveragesAndRanges computeLongAveragesAndRanges(const LongMeasurementGrid& grid, const StudyCounts& counts,
                                                   const workbench::DataFormat& dataFormat) {
  const Extent e = extentOf(counts);
  LongAveragesAndRanges s;
  s.dataMask = dataFormat.mask;
  s.dataDecimals = static_cast<std::int16_t>(dataFormat.decimals);
  const int decimals = s.dataDecimals;

  // One pass over the cells, each text read once. Per part and operator:
  // the range over the trials (rounded to DataDecimals) and the mean; per
  // part: the average over every cell, summed operator by operator, trial by
  // trial. Per operator the ranges and means of the parts not deleted are
  // summed part by part, for their averages below. Every sum runs in the
  // order the quantities are defined in, so the singles are those of
  // computing each quantity on its own.
  std::array<float, kMaxOperators + 1> rangeSums{}, meanSums{};
  std::array<int, kMaxOperators + 1> rangesUsed{}, meansUsed{};
  std::array<float, kMaxParts> kept{};
  std::size_t keptCount = 0;
  const float trials = static_cast<float>(e.trials);
  const float cellsOfPart = static_cast<float>(e.operators * e.trials);
  for (int p = 1; p <= e.parts; ++p) {
    if (grid.partDeleted(p)) {
      for (int o = 1; o <= e.operators; ++o) {
        s.rangeMatrix[ix(p)][ix(o)] = kNotAvailable;
        s.partOperatorMeans[ix(p)][ix(o)] = kNotAvailable;
      }
      s.partAverages[ix(p)] = kNotAvailable;
      continue;
    }
    float partSum = 0.0f;
    for (int o = 1; o <= e.operators; ++o) {
      float hi = 0.0f;
      float lo = 0.0f;
      float sum = 0.0f;
      if (e.trials > 0) {
        hi = lo = sum = cellValue(grid, p, o, 1);
        partSum += sum;
      }
      for (int t = 2; t <= e.trials; ++t) {
        const float v = cellValue(grid, p, o, t);
        hi = std::max(hi, v);
        lo = std::min(lo, v);
        sum += v;
        partSum += v;
      }
      const float range = workbench::roundTo(std::fabs(hi - lo), decimals);
      const float mean = quotient(sum, trials);
      s.rangeMatrix[ix(p)][ix(o)] = range;
      s.partOperatorMeans[ix(p)][ix(o)] = mean;
      if (available(range)) {
        rangeSums[ix(o)] += range;
        ++rangesUsed[ix(o)];
      }
      if (available(mean)) {
        meanSums[ix(o)] += mean;
        ++meansUsed[ix(o)];
      }
    }
    s.partAverages[ix(p)] = quotient(partSum, cellsOfPart);
    kept[keptCount++] = s.partAverages[ix(p)];
  }

  // AverageRanges and R-double-bar; OperatorAverages and X-diff; Rp over
  // the parts not deleted.
  for (int o = 1; o <= e.operators; ++o) {
    s.averageRanges[ix(o)] = quotient(rangeSums[ix(o)], static_cast<float>(rangesUsed[ix(o)]));
    s.operatorAverages[ix(o)] = quotient(meanSums[ix(o)], static_cast<float>(meansUsed[ix(o)]));
  }
  {
    float sum = 0.0f;
    bool all = e.operators > 0;
    for (int o = 1; o <= e.operators; ++o) {
      all = all && available(s.averageRanges[ix(o)]);
      sum += s.averageRanges[ix(o)];
    }
    s.averageRanges[0] = all ? quotient(sum, static_cast<float>(e.operators)) : kNotAvailable;
  }
  s.operatorAverages[0] = spreadOfAll(s.operatorAverages.data() + 1, ix(e.operators));
  s.rp = spreadOfAll(kept.data(), keptCount);

  // UCL.
  const std::optional<float> d4 = methodkit::d4Factor(e.trials);
  const float limit = d4 ? product(*d4, s.averageRanges[0]) : kNotAvailable;
  s.ucl = available(limit) ? workbench::roundTo(limit, decimals) : kNotAvailable;
  return s;
}

LongResults computeLongResults(const LongAveragesAndRanges& s, const StudyCounts& counts,
                               const methodkit::SpecificationTexts& specification) {
  const Extent e = extentOf(counts);
  LongResults r;
  r.slots.fill(kNotAvailable);
  r.slots[0] = 0.0f;
  auto& slot = r.slots;

  // Effective parts and subgroups; a deleted part has no range.
  for (int p = 1; p <= e.parts; ++p)
    if (isNotAvailable(s.rangeMatrix[ix(p)][1])) ++r.deletedParts;
  r.effectiveParts = e.parts - r.deletedParts;
  r.subgroups = r.effectiveParts * e.operators;
  if (r.subgroups > kLargestTableSubgroups) r.subgroups = kLargestTableSubgroups + 1;

  // Repeatability.
  r.sigmaE = quotient(s.averageRanges[0], d2Star(r.subgroups, e.trials));
  slot[kEV] = product(kStandardDeviations, r.sigmaE);

  // Reproducibility: the operator spread less its share of repeatability.
  r.a0 = product(quotient(s.operatorAverages[0], d2Star(1, e.operators)), kStandardDeviations);
  // v = A0^2 - EV^2 / (n x T); a negative v means no reproducibility at all.
  const float readings = static_cast<float>(r.effectiveParts * e.trials);
  const float repeatShare = quotient(product(slot[kEV], slot[kEV]), readings);
  const float v = available(r.a0) && available(repeatShare) ? checked(r.a0 * r.a0 - repeatShare)
                                                            : kNotAvailable;
  if (available(v)) slot[kAV] = v < 0.0f ? 0.0f : std::sqrt(v);
  r.sigmaO = quotient(slot[kAV], kStandardDeviations);

  // Gage R&R.
  slot[kGageRR] = rootOfSquares(slot[kAV], slot[kEV]);
  r.sigmaM = quotient(slot[kGageRR], kStandardDeviations);

  // Part variation; one effective part has no d2*(1, 1) and so none.
  const std::optional<float> partD2 = d2Star(1, r.effectiveParts);
  r.sigmaP = quotient(s.rp, partD2);
  slot[kPV] = product(kStandardDeviations, r.sigmaP);
  if (!partD2) r.why[kPV] = r.why[kDistinctCategories] = LongNotAvailable::FewerThanTwoParts;

  // Total variation and the shares of it.
  r.sigmaT = rootOfSquares(r.sigmaP, r.sigmaM);
  slot[kTV] = product(kStandardDeviations, r.sigmaT);
  for (const LongSlot variation : kVariations)
    slot[shareSlot(variation, LongShareOf::TotalVariation)] = percentOf(slot[variation], slot[kTV]);

  // Tolerance: a blank minimum specification means there is none.
  slot[kTolerance] = methodkit::toleranceOf(specification.minimumSpec, specification.maximumSpec);
  if (available(slot[kTolerance])) {
    for (const LongSlot variation : kVariations)
      slot[shareSlot(variation, LongShareOf::Tolerance)] = percentOf(slot[variation], slot[kTolerance]);
  } else {
    r.why[kTolerance] = LongNotAvailable::NoTolerance;
    for (const LongSlot variation : kVariations)
      r.why[shareSlot(variation, LongShareOf::Tolerance)] = LongNotAvailable::NoTolerance;
  }

  // Process, from 6 to 5.15 standard deviations.
  const double process = workbench::valueOf(specification.process);
  if (process != 0.0) {
    slot[kProcess] = methodkit::processAtStudySpread(process, kStandardDeviationsDouble);
    // The part's share of the process is adjusted below.
    for (const LongSlot variation : {kEV, kAV, kGageRR})
      slot[shareSlot(variation, LongShareOf::Process)] = percentOf(slot[variation], slot[kProcess]);
    if (available(slot[kProcess]) && available(slot[kGageRR])) {
      const float w = checked(slot[kProcess] * slot[kProcess] - slot[kGageRR] * slot[kGageRR]);
      if (available(w) && w >= 0.0f) slot[kPVPercentProcessAdjusted] = percentOf(std::sqrt(w), slot[kProcess]);
      if (available(w) && w < 0.0f) r.why[kPVPercentProcessAdjusted] = LongNotAvailable::GageRRAboveProcess;
    }
  } else {
    r.why[kProcess] = LongNotAvailable::NoProcess;
    for (const LongSlot variation : kVariations)
      r.why[shareSlot(variation, LongShareOf::Process)] = LongNotAvailable::NoProcess;
  }

  // Number of distinct categories.
  slot[kDistinctCategories] = quotient(product(r.sigmaP, kCategoriesFactor), r.sigmaM);

  // Every other slot without a number could not be computed.
  for (std::size_t k = 1; k < kLongResultSlots; ++k) {
    if (available(slot[k]))
      r.why[k] = LongNotAvailable::Available;
    else if (r.why[k] == LongNotAvailable::Available)
      r.why[k] = LongNotAvailable::NotComputable;
  }
  return r;
}

LongVerdicts longVerdicts(const LongResults& results) {
  LongVerdicts verdicts;
  const float rrTolerance = results[kGageRRPercentTolerance];
  if (available(results[kTolerance]) && available(rrTolerance)) verdicts.gage = methodkit::gageVerdict(rrTolerance);
  const float categories = results[kDistinctCategories];
  if (available(categories)) {
    verdicts.categories = categories < kHighLowCategories    ? CategoriesVerdict::AllNoise
                          : categories == kHighLowCategories ? CategoriesVerdict::HighLowCategories
                                                             : CategoriesVerdict::Acceptable;
  }
  return verdicts;
}

LongComputation computeLongStudy(const LongMeasurementGrid& grid, const StudyCounts& counts,
                                 const methodkit::SpecificationTexts& specification) {
  LongComputation c;
  c.averagesAndRanges = computeLongAveragesAndRanges(grid, counts, prepareLongDataMask(grid, counts));
  c.results = computeLongResults(c.averagesAndRanges, counts, specification);
  c.verdicts = longVerdicts(c.results);
  return c;
}

}  // namespace longmethod
