// The attribute agreement computation of a full study, 50 parts rated by 5
// appraisers 5 times each against a standard, as its report runs it: every
// agreement with its interval, the kappas and cross-tabulations, and, on the
// ordinal scale, Kendall's figures too.

#include <benchmark/benchmark.h>

#include "attribute/attribute_computation.h"

namespace {

// Ratings 0 to 4, each appraiser off the standard now and then.
attribute::AttributeRatings fullStudy() {
  attribute::AttributeRatings ratings;
  for (int p = 1; p <= attribute::kMaxParts; ++p) {
    const int standard = p % 5;
    ratings.standard(p) = std::to_string(standard);
    for (int a = 1; a <= attribute::kMaxAppraisers; ++a)
      for (int t = 1; t <= attribute::kMaxTrials; ++t)
        ratings.rating(p, a, t) = std::to_string((p * a * t) % 7 == 0 ? (standard + 1) % 5 : standard);
  }
  return ratings;
}

void run(benchmark::State& state, attribute::RatingScale scale) {
  const attribute::AttributeRatings ratings = fullStudy();
  attribute::AttributeStudy study;
  study.counts = {attribute::kMaxAppraisers, attribute::kMaxParts, attribute::kMaxTrials};
  study.scale = scale;
  study.knownStandard = true;
  study.ratings = &ratings;
  for (auto _ : state) {
    attribute::AttributeResults r = attribute::computeAttributeAgreement(study);
    benchmark::DoNotOptimize(r);
  }
}

void BM_AttributeAgreementNominal(benchmark::State& state) { run(state, attribute::RatingScale::Nominal); }
BENCHMARK(BM_AttributeAgreementNominal);

void BM_AttributeAgreementOrdinal(benchmark::State& state) { run(state, attribute::RatingScale::Ordinal); }
BENCHMARK(BM_AttributeAgreementOrdinal);

}  // namespace
