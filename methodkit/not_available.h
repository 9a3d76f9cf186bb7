#pragma once
// Single-precision arithmetic over NotAvailableValue: a step whose input is
// not available, whose divisor is zero, or whose result is beyond the float
// range gives NotAvailableValue instead of a number, so a computation always
// runs to its end and shows "N/A" where a figure cannot be had.

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "workbench/numbers.h"

namespace methodkit {

inline constexpr float kNotAvailable = workbench::notAvailableValue();

// Why a figure is not available, in the words every method's report gives,
// for the reasons more than one method has.
inline constexpr std::string_view kNoToleranceReason =
    "no tolerance: Minimum Spec. blank, or the two specifications equal";
inline constexpr std::string_view kNoProcessReason = "no process: Process (6 sigma) blank or 0";
inline constexpr std::string_view kNotComputableReason =
    "cannot be computed: a zero divisor, or an input not available";

constexpr bool available(float v) { return !workbench::isNotAvailable(v); }

// These run a few hundred times in each report computation: defined here so
// that they are inlined there.

// v, or NotAvailableValue when v is infinite or NaN.
inline float checked(float v) { return std::isfinite(v) ? v : kNotAvailable; }
// a / b; not available for b = 0 or a missing factor.
inline float quotient(float a, float b) {
  if (!available(a) || !available(b) || b == 0.0f) return kNotAvailable;
  return checked(a / b);
}
inline float quotient(float a, std::optional<float> b) { return b ? quotient(a, *b) : kNotAvailable; }
inline float product(float a, float b) {
  if (!available(a) || !available(b)) return kNotAvailable;
  return checked(a * b);
}
// part / whole x 100.
inline float percentOf(float part, float whole) { return product(quotient(part, whole), 100.0f); }
// sqrt(a^2 + b^2), squares and sum in single precision.
inline float rootOfSquares(float a, float b) {
  if (!available(a) || !available(b)) return kNotAvailable;
  return checked(std::sqrt(a * a + b * b));
}
// The average of the available values, over as many as are available; not
// available when none is.
inline float averageOfAvailable(std::span<const float> values) {
  float sum = 0.0f;
  int used = 0;
  for (float v : values)
    if (available(v)) {
      sum += v;
      ++used;
    }
  return quotient(sum, static_cast<float>(used));
}

}  // namespace methodkit
