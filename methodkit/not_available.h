#pragma once
// Single-precision arithmetic over NotAvailableValue: a step whose input is
// not available, whose divisor is zero, or whose result is beyond the float
// range gives NotAvailableValue instead of a number, so a computation always
// runs to its end and shows "N/A" where a figure cannot be had.

#include <cstddef>
#include <optional>
#include <span>

#include "workbench/numbers.h"

namespace methodkit {

inline constexpr float kNotAvailable = workbench::notAvailableValue();

constexpr bool available(float v) { return !workbench::isNotAvailable(v); }

// v, or NotAvailableValue when v is infinite or NaN.
float checked(float v);
// a / b; not available for b = 0 or a missing factor.
float quotient(float a, float b);
float quotient(float a, std::optional<float> b);
float product(float a, float b);
// part / whole x 100.
float percentOf(float part, float whole);
// sqrt(a^2 + b^2), squares and sum in single precision.
float rootOfSquares(float a, float b);
// The average of the available values, over as many as are available; not
// available when none is.
float averageOfAvailable(std::span<const float> values);

}  // namespace methodkit
