/*
 * Computes the nested analysis from the reading texts into one NestedResults. nestedAnova settles
 * the counts and the specification, looks for blanks, and then runs analyse, variances, components
 * and judge in that order. Each step needs what the one before it produced: variances dereferences
 * mean squares that analyse sets, and judge reads the percentages of components. Reasons collect
 * in the same results along the way, and reasonText words them afterwards.
 */
#include "nested/nested_anova.h"

#include <algorithm>
#include <boost/math/distributions/fisher_f.hpp>
#include <cmath>

#include "methodkit/entry_position.h"
#include "methodkit/not_available.h"
#include "workbench/numbers.h"

namespace nested {

namespace {

std::size_t ix(int i) { return static_cast<std::size_t>(i); }

int within(int v, const CountRange& range) { return std::clamp(v, range.minimum, range.maximum); }

std::optional<double> upperTail(double f, int df1, int df2) {
  // The F distribution needs positive degrees of freedom and a finite argument; Boost raises a
  // domain error by default otherwise. Such a row keeps its F but gets no p-value.
  if (df1 < 1 || df2 < 1 || !std::isfinite(f)) return std::nullopt;
  const boost::math::fisher_f_distribution<double> dist(df1, df2);
  return boost::math::cdf(boost::math::complement(dist, std::max(f, 0.0)));
}

// F of a row against the row below it in the nesting, when that one's mean
// square is above 0.
void test(NestedAnovaRow& row, const NestedAnovaRow& against) {
  // Written as not above 0, the test also turns away a NaN denominator. F and p then both stay
  // empty.
  if (!row.ms || !against.ms || !(*against.ms > 0.0)) return;
  row.f = *row.ms / *against.ms;
  row.p = upperTail(*row.f, row.df, against.df);
}

NestedAnovaRow row(int df, double ss, bool withMeanSquare = true) {
  NestedAnovaRow r;
  r.df = df;
  r.ss = ss;
  // With no degrees of freedom the mean square stays empty, which avoids a division by zero; the
  // total row asks for none.
  if (withMeanSquare && df > 0) r.ms = ss / df;
  return r;
}

void note(NestedResults& r, NestedReason reason) {
  // A reason already present is not added again, so the list keeps the order of first occurrence.
  if (!r.has(reason)) r.reasons.push_back(reason);
}

// The blank readings within the counts, in the order of the entry screen:
// operator by operator, part by part, reading by reading.
void findBlanks(const NestedReadings& readings, NestedResults& r) {
  const NestedCounts& c = r.counts;
  for (int o = 1; o <= c.operators; ++o)
    for (int p = 1; p <= c.parts; ++p)
      for (int k = 1; k <= c.readings; ++k)
        if (methodkit::blankText(readings.text(o, p, k))) {
          // Only the first blank cell is kept, but the count runs on, because reasonText reports
          // both.
          if (!r.firstBlank) r.firstBlank = ReadingCell{o, p, k};
          ++r.blankReadings;
        }
}

void analyse(const NestedReadings& readings, NestedResults& r) {
  const int O = r.counts.operators, B = r.counts.parts, N = r.counts.readings;
  std::vector<double> y(ix(O * B * N));
  // The cells lie flat with the reading running fastest, and the indexes count from 0. With 3
  // parts and 2 readings, operator 1, part 2, reading 1 is (1 x 3 + 2) x 2 + 1 = 11, the last of
  // two operators' 12 cells.
  const auto at = [&](int o, int p, int k) -> double& { return y[ix((o * B + p) * N + k)]; };
  for (int o = 0; o < O; ++o)
    for (int p = 0; p < B; ++p)
      for (int k = 0; k < N; ++k) at(o, p, k) = workbench::valueOf(readings.text(o + 1, p + 1, k + 1));

  double grand = 0.0;
  std::vector<double> opMean(ix(O), 0.0), partMean(ix(O * B), 0.0);
  for (int o = 0; o < O; ++o)
    for (int p = 0; p < B; ++p) {
      double sum = 0.0;
      for (int k = 0; k < N; ++k) sum += at(o, p, k);
      partMean[ix(o * B + p)] = sum / N;
      // opMean and grand hold plain sums until the divisions after the loop; they must not be read
      // as means before that.
      opMean[ix(o)] += sum;
      grand += sum;
    }
  grand /= O * B * N;
  for (double& m : opMean) m /= B * N;

  double ssOp = 0.0, ssPart = 0.0, ssRep = 0.0, ssTotal = 0.0;
  for (int o = 0; o < O; ++o) {
    ssOp += std::pow(opMean[ix(o)] - grand, 2);
    for (int p = 0; p < B; ++p) {
      const double m = partMean[ix(o * B + p)];
      ssPart += std::pow(m - opMean[ix(o)], 2);
      for (int k = 0; k < N; ++k) {
        ssRep += std::pow(at(o, p, k) - m, 2);
        ssTotal += std::pow(at(o, p, k) - grand, 2);
      }
    }
  }
  // The loop adds one square per operator and one per part, so the number of readings behind each
  // mean is multiplied in here.
  ssOp *= B * N;
  ssPart *= N;

  NestedAnovaRow& rOp = r.anova[ix(static_cast<int>(AnovaSource::Operator))];
  NestedAnovaRow& rPart = r.anova[ix(static_cast<int>(AnovaSource::PartWithinOperator))];
  NestedAnovaRow& rRep = r.anova[ix(static_cast<int>(AnovaSource::Repeatability))];
  NestedAnovaRow& rTotal = r.anova[ix(static_cast<int>(AnovaSource::Total))];
  rOp = row(O - 1, ssOp);
  rPart = row(O * (B - 1), ssPart);
  rRep = row(O * B * (N - 1), ssRep);
  rTotal = row(O * B * N - 1, ssTotal, false);
  // The rows must be filled before they are tested. Two operators with parts (10, 12), (14, 16)
  // and (20, 22), (24, 26) give sums of squares 200, 32 and 8 and mean squares 200, 16 and 2, so F
  // is 12.5 for operators and 8 for parts.
  test(rOp, rPart);
  test(rPart, rRep);
}

struct Variances {
  double repeatability = 0.0, reproducibility = 0.0, part = 0.0, gage = 0.0, total = 0.0;
};

Variances variances(NestedResults& r) {
  // These dereferences need a mean square in each of the three rows, hence at least 2 operators, 2
  // parts and 2 readings. Lower range minimums would break this.
  const double msOp = *r.row(AnovaSource::Operator).ms, msPart = *r.row(AnovaSource::PartWithinOperator).ms,
               msRep = *r.row(AnovaSource::Repeatability).ms;
  const int B = r.counts.parts, N = r.counts.readings;
  Variances v;
  v.repeatability = msRep;
  // The mean squares 200, 16 and 2 of two operators, two parts and two readings give (200 - 16) /
  // 4 = 46 here, and (16 - 2) / 2 = 7 for the parts further down.
  v.reproducibility = (msOp - msPart) / (B * N);
  if (v.reproducibility < 0.0) {
    v.reproducibility = 0.0;
    note(r, NestedReason::ReproducibilityFloored);
  }
  // The sum is taken after the flooring, so a negative reproducibility cannot pull gage R&R below
  // repeatability.
  v.gage = v.repeatability + v.reproducibility;
  // A historical deviation fixes the total, and the part variance is what remains. With s = 5 and
  // a gage variance of 48 the part is floored to 0 but the total stays 25, so gage R&R contributes
  // 192 %.
  if (r.historicalDeviation) {
    v.total = *r.historicalDeviation * *r.historicalDeviation;
    v.part = v.total - v.gage;
    if (v.part < 0.0) {
      v.part = 0.0;
      note(r, NestedReason::HistoricalBelowGage);
    }
  } else {
    v.part = (msPart - msRep) / N;
    if (v.part < 0.0) {
      v.part = 0.0;
      note(r, NestedReason::PartToPartFloored);
    }
    v.total = v.gage + v.part;
  }
  return v;
}

void components(NestedResults& r, const Variances& v) {
  const double L = r.studyVariationSigmas;
  // A total variance of 0 would divide by zero in the percentages, so they stay empty while
  // variances and deviations are still set.
  const bool varies = v.total > 0.0;
  const double totalSd = std::sqrt(v.total);
  const auto set = [&](Component id, double variance) {
    NestedComponent& c = r.components[ix(static_cast<int>(id))];
    c.variance = variance;
    c.standardDeviation = std::sqrt(variance);
    c.studyVariation = L * *c.standardDeviation;
    if (varies) {
      c.percentContribution = 100.0 * variance / v.total;
      c.percentStudyVariation = 100.0 * *c.standardDeviation / totalSd;
    }
    // The tolerance percentage does not depend on the total, so it is set even when nothing
    // varies.
    if (r.tolerance) c.percentTolerance = 100.0 * *c.studyVariation / *r.tolerance;
  };
  set(Component::GageRR, v.gage);
  set(Component::Repeatability, v.repeatability);
  set(Component::Reproducibility, v.reproducibility);
  set(Component::PartToPart, v.part);
  set(Component::Total, v.total);
  if (!varies) note(r, NestedReason::NoVariation);

  if (v.gage > 0.0) {
    const double categories =
        std::floor(methodkit::kDistinctCategoriesFactorDouble * std::sqrt(v.part) / std::sqrt(v.gage));
    // The cap comes before the cast because converting a double beyond the range of int is
    // undefined. The lower bound matters too: part 7 and gage 48 give about 0.54, floored to 0 and
    // raised to 1.
    r.distinctCategories = std::max(1, static_cast<int>(std::min(categories, 1e6)));
  } else if (varies) {
    // When nothing varies at all, NoVariation already explains the missing categories.
    note(r, NestedReason::NoGageVariation);
  }
}

void judge(NestedResults& r) {
  const NestedComponent& gage = r.component(Component::GageRR);
  // The tolerance percentage wins when there is one. If the study variation percentage is missing
  // too, the verdict is N/A.
  r.verdictOnTolerance = gage.percentTolerance.has_value();
  const std::optional<double> percent = r.verdictOnTolerance ? gage.percentTolerance : gage.percentStudyVariation;
  r.verdict = percent ? methodkit::gageVerdict(static_cast<float>(*percent)) : methodkit::GageVerdict::NotAvailable;
}

}  // namespace

bool NestedResults::has(NestedReason reason) const {
  return std::find(reasons.begin(), reasons.end(), reason) != reasons.end();
}

std::optional<double> studyVariationOf(std::string_view text) {
  const double l = workbench::valueOf(text);
  // The comparison is exact, so a nearby value such as 5.2 is refused; nestedAnova then falls back
  // to 6.
  if (l == kSixSigmas || l == kStudySpreadSigmas) return l;
  return std::nullopt;
}

HistoricalText historicalOf(std::string_view text) {
  if (methodkit::blankText(text)) return {};
  const double v = workbench::valueOf(text);
  // Zero, negative, infinite and NaN values end here. nestedAnova reads just the deviation and so
  // treats such a text like a blank one; the valid flag tells them apart.
  if (!(v > 0.0) || !std::isfinite(v)) return {false, std::nullopt};
  return {true, v};
}

NestedResults nestedAnova(const NestedReadings& readings, const NestedCounts& counts, const NestedSpecification& spec) {
  NestedResults r;
  // The counts are clamped before anything is read, so the loops over the readings stay within the
  // ranges.
  r.counts = {within(counts.operators, kOperatorRange), within(counts.parts, kPartRange),
              within(counts.readings, kReadingRange)};
  r.studyVariationSigmas = studyVariationOf(spec.studyVariation).value_or(kSixSigmas);
  // The kit's rule decides whether there is a tolerance; its value is taken
  // in double precision, as every figure here.
  if (methodkit::available(methodkit::toleranceOf(spec.minimumSpec, spec.maximumSpec)))
    r.tolerance = std::fabs(workbench::valueOf(spec.maximumSpec) - workbench::valueOf(spec.minimumSpec));
  r.historicalDeviation = historicalOf(spec.historicalDeviation).deviation;

  findBlanks(readings, r);
  // One blank reading is enough to leave the rows and components empty, since the formulas need
  // equal numbers of readings throughout.
  if (r.firstBlank) {
    note(r, NestedReason::BlankReading);
  } else {
    r.analysed = true;
    analyse(readings, r);
    components(r, variances(r));
  }
  // This is noted with or without an analysis, so it can stand beside BlankReading, and it comes
  // after the reasons of the computation.
  if (!r.tolerance) note(r, NestedReason::NoTolerance);
  if (r.analysed) judge(r);
  return r;
}

std::string reasonText(const NestedResults& r, NestedReason reason) {
  switch (reason) {
    case NestedReason::BlankReading: {
      // The reason can be asked for on results that have no blank cell, and there is then no cell
      // to name.
      if (!r.firstBlank) return "";
      const ReadingCell& b = *r.firstBlank;
      const std::string where = "operator " + methodkit::operatorLetter(b.op) + ", part " + std::to_string(b.part) +
                                ", reading " + std::to_string(b.reading);
      if (r.blankReadings > 1) return "N/A: " + std::to_string(r.blankReadings) + " blank readings, first " + where;
      return "N/A: blank reading " + where;
    }
    case NestedReason::NoTolerance:
      return "N/A % Tol.: no tolerance (Minimum Spec. blank or equal to Maximum Spec.)";
    case NestedReason::NoVariation:
      return "N/A: no variation, every reading the same";
    case NestedReason::NoGageVariation:
      return "N/A ndc: no gage variation";
    case NestedReason::ReproducibilityFloored:
      return "Reproducibility below 0 (MS Operator < MS Part), taken as 0";
    case NestedReason::PartToPartFloored:
      return "Part-to-part below 0 (MS Part < MS Repeat.), taken as 0";
    case NestedReason::HistoricalBelowGage:
      return "Historical std. dev. below the gage's own variation";
  }
  return "";
}

}  // namespace nested
