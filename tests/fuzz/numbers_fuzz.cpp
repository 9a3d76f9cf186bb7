// The number rules on any input: the value of a text, the number-to-text
// form, rounding to decimals and print masks. A value formatted and read
// again is the same value within what its form or mask keeps.

#include <cmath>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "workbench/numbers.h"

using fuzzcheck::require;
using workbench::valueOf;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzzcheck::Input in(data, size);
  const std::string text(in.rest());
  const double read = valueOf(text);
  // Every text a program reads a value from is short (a measurement has 8
  // characters); a longer one may read as infinite, never as -0 or NaN.
  require(!std::isnan(read) && !(read == 0 && std::signbit(read)), "value of a text", text);
  require(text.size() > 64 || std::isfinite(read), "value of a short text is not finite", text);

  float v;
  const std::string bits = in.take(4) + std::string(4, '\0');
  std::memcpy(&v, bits.data(), sizeof v);
  const unsigned char shape = in.byte();
  if (!std::isfinite(v)) return 0;

  // The number-to-text form: plain form reads back as the value of its text.
  const std::string t = workbench::numberText(v, shape & 1);
  if (t.find_first_of("EN") == std::string::npos) {
    require(valueOf(t) == workbench::decimalTextValue(v), "number text reads back otherwise", t);
    const double scale = std::pow(10.0, std::floor(std::log10(std::fabs(static_cast<double>(v)))) - 6);
    require(v == 0 ? valueOf(t) == 0 : std::fabs(valueOf(t) - v) <= 0.5 * scale + std::fabs(static_cast<double>(v)) * 1e-15,
            "number text more than half a digit off", t);
  }

  // Rounding to d decimals stays within half a unit of the last place.
  const int d = shape >> 1 & 7;
  const double value = static_cast<double>(v);
  if (std::fabs(value) < 1e7) {
    const float r = workbench::roundTo(value, d);
    const double unit = std::pow(10.0, -d);
    require(std::fabs(r - value) <= 0.5 * unit + std::fabs(value) * 1e-7 + 1e-12, "rounding off by more than half",
            workbench::numberText(v));

    // A mask of k places before the point and d after: the figure fills the
    // mask exactly, or is written in full behind a "%", and reads back as the
    // value within half a unit of its last place.
    const int k = shape >> 4;
    const std::string mask = std::string(static_cast<std::size_t>(k), '#') + "." + std::string(static_cast<std::size_t>(d), '#');
    const std::string f = workbench::formatMask(value, mask);
    if (f.empty() || f[0] != '%') require(f.size() == mask.size(), "figure wider than its mask", f + " " + mask);
    const std::string digits = !f.empty() && f[0] == '%' ? f.substr(1) : f;
    require(std::fabs(valueOf(digits) - value) <= 0.5 * unit * (1 + 1e-9) + std::fabs(value) * 1e-15,
            "figure reads back otherwise", f + " " + mask);
  }
  return 0;
}
