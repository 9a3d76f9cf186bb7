// The report computations of the short method, the accuracy study, the
// linearity study and the Type 1 study on full studies, as their report
// screens run them.

#include <benchmark/benchmark.h>

#include <string>

#include "accuracy/accuracy_computation.h"
#include "type1/type1_study.h"
#include "linearity/linearity_computation.h"
#include "shortmethod/short_computation.h"

namespace {

// 10 parts measured by 5 operators.
shortmethod::ShortMeasurementGrid fullShortStudy() {
  shortmethod::ShortMeasurementGrid grid;
  for (int p = 1; p <= shortmethod::kMaxParts; ++p)
    for (int o = 1; o <= shortmethod::kMaxOperators; ++o)
      grid.cell(p, o) = std::to_string(10 + p) + "." + std::to_string((p * 7 + o * 3) % 100);
  return grid;
}

void BM_ShortStudyReport(benchmark::State& state) {
  const shortmethod::ShortMeasurementGrid grid = fullShortStudy();
  const methodkit::SpecificationTexts texts{"10.00", "22.00", "15.0"};
  for (auto _ : state) {
    shortmethod::ShortComputation c = shortmethod::computeShortResults(grid, {5, 10}, texts);
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_ShortStudyReport);

// Ten raw readings of one part against its master.
void BM_AccuracyRawDataReport(benchmark::State& state) {
  accuracy::AccuracyStudy study;
  for (int i = 1; i <= accuracy::kMaxMeasurements; ++i) study.text(i) = "6.0" + std::to_string(i % 10);
  study.text(accuracy::kMasterText) = "6.05";
  const methodkit::SpecificationTexts specification{"5.00", "7.00", "1.50"};
  for (auto _ : state) {
    accuracy::AccuracyResults r =
        accuracy::computeAccuracy(study, accuracy::DataSource::RawData, accuracy::kMaxMeasurements, specification);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_AccuracyRawDataReport);

// Ten masters against the averages of three operators of a long method study.
void BM_AccuracyLongMethodReport(benchmark::State& state) {
  accuracy::AccuracyStudy study;
  for (int i = 1; i <= accuracy::kMaxMeasurements; ++i) study.text(i) = std::to_string(i) + ".00";
  study.operators = accuracy::kMaxOperators;
  for (int k = 1; k <= accuracy::kMaxOperators; ++k) study.operatorAverage(k) = 5.5f + 0.01f * static_cast<float>(k);
  const methodkit::SpecificationTexts specification{"0.00", "11.00", "2.00"};
  for (auto _ : state) {
    accuracy::AccuracyResults r = accuracy::computeAccuracy(study, accuracy::DataSource::LongMethodData,
                                                            accuracy::kMaxMeasurements, specification);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_AccuracyLongMethodReport);

// 6 parts: a master and 12 trials each.
linearity::LinearityGrid fullLinearityStudy() {
  linearity::LinearityGrid grid;
  for (int p = 1; p <= linearity::kMaxParts; ++p) {
    grid.cell(linearity::kMasterRow, p) = std::to_string(2 * p);
    for (int t = 1; t <= linearity::kMaxTrials; ++t)
      grid.cell(t, p) = std::to_string(2 * p) + "." + std::to_string((p * 5 + t * 3) % 20);
  }
  return grid;
}

void BM_LinearityStudyReport(benchmark::State& state) {
  const linearity::LinearityGrid grid = fullLinearityStudy();
  for (auto _ : state) {
    linearity::LinearityComputation c =
        linearity::computeLinearity(grid, {linearity::kMaxParts, linearity::kMaxTrials}, {"1.0", "12.0"});
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_LinearityStudyReport);

// 50 readings of one master part, the t-test of the bias included.
void BM_Type1StudyReport(benchmark::State& state) {
  capability::Type1Readings readings;
  for (int i = 1; i <= capability::kMaxReadings; ++i)
    readings.text(i) = "5.0" + std::to_string(10 + (i * 7) % 13);
  const capability::Type1Specification specification{"5.015", "4.9", "5.1", "20", "6"};
  for (auto _ : state) {
    capability::Type1Results r = capability::computeType1(capability::readingTexts(readings), specification);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_Type1StudyReport);

}  // namespace
