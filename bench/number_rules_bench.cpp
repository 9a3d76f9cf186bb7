// The number rules every study program runs on each report: reading the
// measurement texts, the number-to-text form, rounding and print masks.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "workbench/numbers.h"

namespace {

// The 90 texts of a full long method study, as typed into the grid.
std::vector<std::string> measurementTexts() {
  std::vector<std::string> texts;
  for (int i = 0; i < 90; ++i) texts.push_back(std::to_string(10 + i % 10) + "." + std::to_string((i * 37) % 100));
  return texts;
}

void BM_ValueOfMeasurements(benchmark::State& state) {
  const std::vector<std::string> texts = measurementTexts();
  for (auto _ : state)
    for (const std::string& text : texts) benchmark::DoNotOptimize(workbench::valueOf(text));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}
BENCHMARK(BM_ValueOfMeasurements);

void BM_DataFormat(benchmark::State& state) {
  const std::vector<std::string> texts = measurementTexts();
  for (auto _ : state) benchmark::DoNotOptimize(workbench::dataFormat(texts));
}
BENCHMARK(BM_DataFormat);

void BM_NumberText(benchmark::State& state) {
  const std::array values{12.5f, -0.0321f, 1234567.0f, 0.3000002f, 2.5e-8f};
  for (auto _ : state)
    for (float v : values) benchmark::DoNotOptimize(workbench::numberText(v));
}
BENCHMARK(BM_NumberText);

void BM_RoundTo(benchmark::State& state) {
  std::array values{2.665, 2.675, -0.125, 1234.5678};
  int decimals = 2;
  for (auto _ : state) {
    // Unknown to the compiler on every pass, or the inlined rounding would be
    // worked out once at compile time.
    benchmark::DoNotOptimize(values);
    benchmark::DoNotOptimize(decimals);
    for (double v : values) benchmark::DoNotOptimize(workbench::roundTo(v, decimals));
  }
}
BENCHMARK(BM_RoundTo);

void BM_FormatMask(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(workbench::formatMask(12.3456, "###.###"));
    benchmark::DoNotOptimize(workbench::formatMaskFields("##) ##.##", {3, 10.02}));
  }
}
BENCHMARK(BM_FormatMask);

}  // namespace
