// The report computation of a full long method study: 10 parts, 3 operators,
// 3 trials, with tolerance and process.

#include <benchmark/benchmark.h>

#include <string>

#include "longmethod/long_computation.h"

namespace {

longmethod::LongMeasurementGrid fullStudy() {
  longmethod::LongMeasurementGrid grid;
  for (int p = 1; p <= 10; ++p)
    for (int o = 1; o <= 3; ++o)
      for (int t = 1; t <= 3; ++t)
        grid.cell(p, o, t) = std::to_string(10 + p) + "." + std::to_string((p * 7 + o * 3 + t * 5) % 100);
  return grid;
}

const longmethod::StudyCounts kCounts{3, 10, 3};
const methodkit::SpecificationTexts kSpecification{"10.00", "22.00", "15.0"};

// Prepare mask, averages and ranges, LongResults and the verdicts, as the
// report builds them.
void BM_LongStudyReport(benchmark::State& state) {
  const longmethod::LongMeasurementGrid grid = fullStudy();
  for (auto _ : state) {
    longmethod::LongComputation c = longmethod::computeLongStudy(grid, kCounts, kSpecification);
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_LongStudyReport);

// The LongResults alone, from averages and ranges already computed.
void BM_LongResults(benchmark::State& state) {
  const longmethod::LongMeasurementGrid grid = fullStudy();
  const longmethod::LongAveragesAndRanges one =
      longmethod::computeLongAveragesAndRanges(grid, kCounts, longmethod::prepareLongDataMask(grid, kCounts));
  for (auto _ : state) {
    longmethod::LongResults r = longmethod::computeLongResults(one, kCounts, kSpecification);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_LongResults);

}  // namespace
