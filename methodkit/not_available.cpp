#include "methodkit/not_available.h"

#include <cmath>

namespace methodkit {

float checked(float v) { return std::isfinite(v) ? v : kNotAvailable; }

float quotient(float a, float b) {
  if (!available(a) || !available(b) || b == 0.0f) return kNotAvailable;
  return checked(a / b);
}

float quotient(float a, std::optional<float> b) { return b ? quotient(a, *b) : kNotAvailable; }

float product(float a, float b) {
  if (!available(a) || !available(b)) return kNotAvailable;
  return checked(a * b);
}

float percentOf(float part, float whole) { return product(quotient(part, whole), 100.0f); }

float rootOfSquares(float a, float b) {
  if (!available(a) || !available(b)) return kNotAvailable;
  return checked(std::sqrt(a * a + b * b));
}

float averageOfAvailable(std::span<const float> values) {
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
