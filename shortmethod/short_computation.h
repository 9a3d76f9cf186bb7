#pragma once
// The short (range) method statistics, computed afresh from the measurement
// texts and the study header texts each time the report is opened: the part
// ranges, the average range, GR&R (5.15 repeatability standard deviations
// from the average range over d2*), tolerance and adjusted process
// variation, the percentages of GR&R against them, and the gage verdict.
// Pure: no screen, no files.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "methodkit/specification_rules.h"
#include "shortmethod/short_measurement_grid.h"

namespace shortmethod {

// ShortResults elements, numbered as the report lists them.
enum class ShortElement : std::size_t {
  Repeatability = 1,     // AverageRange / d2*
  GageRR = 2,            // 5.15 x element 1
  Tolerance = 3,         // |maximum - minimum spec| or NotAvailableValue
  ProcessVariation = 4,  // process spread x 5.15 / 6 or NotAvailableValue
  PercentOfTolerance = 5,
  PercentOfProcess = 6,
  AverageRange = 7,
};
inline constexpr std::size_t kShortElementCount = 7;

struct ShortResults {
  std::array<float, kShortElementCount> elements{};
  // Beside each element: why it is NotAvailableValue; empty when it holds a
  // number.
  std::array<std::string_view, kShortElementCount> why{};
  float& operator[](ShortElement e) { return elements[static_cast<std::size_t>(e) - 1]; }
  float operator[](ShortElement e) const { return elements[static_cast<std::size_t>(e) - 1]; }
  std::string_view whyNot(ShortElement e) const { return why[static_cast<std::size_t>(e) - 1]; }
};

struct ShortComputation {
  std::array<float, kMaxParts> ranges{};  // part n at n - 1
  ShortResults results;
  float d2Star = 0;
  // From operator A's texts: formats ranges and figures, and the decimals
  // the figures are rounded to for LEDGPOST.
  std::string dataMask;
  int dataDecimals = 0;
};

ShortComputation computeShortResults(const ShortMeasurementGrid& grid, const ShortCounts& counts,
                                     const methodkit::SpecificationTexts& texts);

// The verdict on % GRR of tolerance: "Gage System is O.K." below 10, "Gage
// system needs improvement. ..." above 30, "Gage may be acceptable ..." from
// 10 to 30; "N/A" when there is no tolerance to judge by.
std::string_view shortVerdict(const ShortResults& results);
methodkit::GageVerdict shortGageVerdict(const ShortResults& results);

}  // namespace shortmethod
