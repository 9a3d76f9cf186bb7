// The nested gage R&R of the largest study: 10 operators, 10 parts each, 5
// readings a part, with tolerance and historical standard deviation; and
// the report pages built from it.

#include <benchmark/benchmark.h>

#include <string>

#include "nested/nested_anova.h"
#include "nested/nested_report_layout.h"

namespace {

nested::NestedReadings fullStudy() {
  nested::NestedReadings readings;
  for (int o = 1; o <= 10; ++o)
    for (int p = 1; p <= 10; ++p)
      for (int r = 1; r <= 5; ++r)
        readings.text(o, p, r) = std::to_string(60 + o % 3) + "." + std::to_string((p * 7 + o * 3 + r * 5) % 100);
  return readings;
}

const nested::NestedCounts kCounts{10, 10, 5};
const nested::NestedSpecification kSpecification{"55.0", "68.0", "1.5", "6"};

void BM_NestedAnova(benchmark::State& state) {
  const nested::NestedReadings readings = fullStudy();
  for (auto _ : state) {
    nested::NestedResults r = nested::nestedAnova(readings, kCounts, kSpecification);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_NestedAnova);

// The computation and both report pages, as F8 and C draw them.
void BM_NestedReportPages(benchmark::State& state) {
  const nested::NestedReadings readings = fullStudy();
  const methodkit::ReportTexts texts{};
  for (auto _ : state) {
    const nested::NestedResults r = nested::nestedAnova(readings, kCounts, kSpecification);
    methodkit::ReportLayout anova = nested::nestedAnovaLayout(texts, {"1.5", "6"}, r);
    methodkit::ReportLayout components = nested::nestedComponentsLayout(r);
    benchmark::DoNotOptimize(anova);
    benchmark::DoNotOptimize(components);
  }
}
BENCHMARK(BM_NestedReportPages);

}  // namespace
