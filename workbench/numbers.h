#pragma once
// The number rules shared by every study program: the value of a typed text,
// the text of a single-precision result, rounding to a number of decimals,
// print masks, the mask and decimals derived from the measurement texts, and
// the NotAvailableValue marker.

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace workbench {

// ---------------------------------------------------------------------------
// Value of a text
//
// Leading blanks are skipped, then the longest leading decimal number is
// taken: an optional "+" or "-", digits and at most one ".". It is read in
// double precision (correctly rounded). An empty text, or one that does not
// start with a number, is 0; so are a lone sign and a lone point.
// No exponent is read: "1E3" is 1. Reading stops at the first character that
// cannot continue the number, so "1.2.3" is 1.2 and "1 2" is 1.
// A zero result is always +0.
// (Defined below, inline: it runs for every measurement of every report.)
inline double valueOf(std::string_view text);

// Whether a text, blanks around it aside, is one decimal number that valueOf
// reads whole: an optional sign, then digits with at most one point among,
// before or after them, at least one digit. "1-3", "0..1", "-", "." and a
// blank text are not.
bool isNumberText(std::string_view text);

// ---------------------------------------------------------------------------
// Number-to-text form
//
// The text of a single-precision value with at most 7 significant digits.
// The value is rounded to 7 significant digits from its exact binary value,
// a half (an exact 5 in the eighth digit) away from zero. Then:
// - a leading "-" for a negative value, otherwise a leading blank unless
//   leadingBlank is false (zero and -0 are " 0" / "0");
// - plain decimal form when the rounded value lies in 1E-07 <= |v| < 1E+07:
//   no zero before the point of a value below 1 (".5", "-.5", ".0000001"),
//   no trailing zeros and no point for whole numbers ("100", "1234567");
// - exponent form otherwise: the 7 digits as d.dddddd without trailing zeros
//   (and without the point when only one digit is left), "E", the sign and
//   two digits of the exponent: "1E+07", "1.234568E+07", "-2.5E-08".
// Plain form keeps every result the suite rounds to the decimals of its data
// (at most 7, as a measurement text has at most 8 characters) exact and
// readable by valueOf; exponent form only appears for magnitudes that no
// measurement of this size produces.
// Infinity and NaN, which no computation is meant to show, are " INF",
// "-INF" and " NAN" (blank likewise optional).
std::string numberText(float v, bool leadingBlank = true);

// The value of the number-to-text form of v, read in double precision, the
// exponent forms included (valueOf does not read those). This is the value
// of a result "taken from its decimal text", as printed reports use it:
// decimalTextValue(12.5f - 12.2f) is 0.3000002.
double decimalTextValue(float v);

// ---------------------------------------------------------------------------
// Rounding to d decimals
//
// v times 10^d, rounded to the nearest integer with an exact half to the even
// neighbour, times 10^-d, stored as single. The arithmetic is done in double
// precision: 10^d is exact for |d| <= 22 and 10^-d is the double nearest to
// it. The half is decided on the double product, so 2.665 at 2 decimals
// (266.5 in double) gives 2.66 and 2.675 (267.5) gives 2.68.
float roundTo(double v, int decimals);

// What roundTo is made of, here so that it is inlined into the computations,
// which round every range and limit.
namespace detail {

// The powers of ten that are exact doubles, 10^0 to 10^22.
inline constexpr std::array<double, 23> kExactPowers = [] {
  std::array<double, 23> powers{};
  double p = 1.0;
  for (double& power : powers) {
    power = p;
    p *= 10.0;
  }
  return powers;
}();

// The reciprocals of those powers: 1.0 / 10^d as the division gives it,
// taken once here instead of on every rounding.
inline constexpr std::array<double, 23> kExactPowerReciprocals = [] {
  std::array<double, 23> reciprocals{};
  for (std::size_t d = 0; d < reciprocals.size(); ++d) reciprocals[d] = 1.0 / kExactPowers[d];
  return reciprocals;
}();

// The nearest integer, an exact half to the even one: the hardware's own
// rounding in the default mode, done in place. Below 2^52 the sum of a
// magnitude and 2^52 has no bits below the units, so adding 2^52 rounds the
// magnitude to a whole number (halves to even) and taking it away again is
// exact; from 2^52 up every double is whole already. A value between -1/2
// and 0 gives +0 (as floor-and-compare rounding does), only -0 itself stays
// -0.
inline double roundHalfEven(double x) {
  constexpr double kWhole = 4503599627370496.0;  // 2^52
  const double magnitude = std::fabs(x);
  if (!(magnitude < kWhole)) return x;  // whole, infinite or NaN
  const double r = std::copysign((magnitude + kWhole) - kWhole, x);
  return r == 0.0 && x != 0.0 ? 0.0 : r;
}

// More than 22 decimals either way, where 10^d is not exact.
float roundToFarDecimals(double v, int decimals);

}  // namespace detail

inline float roundTo(double v, int decimals) {
  constexpr int kExact = static_cast<int>(detail::kExactPowers.size());
  double up = 0.0;
  double down = 0.0;
  if (decimals >= 0 && decimals < kExact) {
    up = detail::kExactPowers[static_cast<std::size_t>(decimals)];
    down = detail::kExactPowerReciprocals[static_cast<std::size_t>(decimals)];
  } else if (decimals < 0 && decimals > -kExact) {
    down = detail::kExactPowers[static_cast<std::size_t>(-decimals)];
    up = detail::kExactPowerReciprocals[static_cast<std::size_t>(-decimals)];
  } else {
    return detail::roundToFarDecimals(v, decimals);
  }
  return static_cast<float>(detail::roundHalfEven(v * up) * down);
}

namespace detail {

// What valueOf is made of, here so that it is inlined into the
// computations, which read every measurement text of a study.

// Up to 15 digits every integer is an exact double.
inline constexpr int kExactMantissaDigits = 15;

// The value of a number too long to be read in one go: digit by digit.
double longNumberValue(const char* first, const char* last);

}  // namespace detail

inline double valueOf(std::string_view text) {
  const char* p = text.data();
  const char* const last = p + text.size();
  while (p != last && *p == ' ') ++p;
  bool negative = false;
  if (p != last && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  // The digits and the point where they stand, the digits gathered as an
  // integer. Up to 15 digits (every measurement: a text has 8 characters)
  // the integer and the power of ten of its decimals are exact doubles, so
  // their IEEE quotient is the correctly rounded value of the text, the same
  // double from_chars gives, without its general machinery. A longer number
  // is read again digit by digit.
  std::uint64_t mantissa = 0;
  int digits = 0;
  const char* point = nullptr;
  const char* q = p;
  for (; q != last; ++q) {
    const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(*q)) - '0';
    if (digit < 10) {
      mantissa = mantissa * 10 + digit;
      ++digits;
    } else if (*q == '.' && !point) {
      point = q;
    } else {
      break;
    }
  }
  double v = 0.0;
  if (digits <= detail::kExactMantissaDigits)
    v = static_cast<double>(mantissa) / detail::kExactPowers[point ? static_cast<std::size_t>(q - point - 1) : 0];
  else
    v = detail::longNumberValue(p, last);
  if (v == 0.0) return 0.0;
  return negative ? -v : v;
}



// ---------------------------------------------------------------------------
// Print masks
//
// A numeric field of a mask is a run of "#" digit places with at most one
// "." among or after them (or a "." directly followed by "#"); a mask that is
// a lone "." is a field without places (the DataMask of data without digits).
// Every other character of a mask is written unchanged.
//
// A field writes the value rounded to the places after its point, a half
// (an exact 5 in the decimal digits of the value) away from zero. The value's
// decimal digits are its 15 significant digits, so a double read from the
// text "2.675" rounds as 2.675 (to 2.68), while the single 2.675f, which is
// 2.67499995..., rounds to 2.67.
// The integer part is right-aligned in the places before the point and a
// minus sign takes one place. The integer part 0 is written as "0" when
// there is a place for it and left out otherwise ("#.##": .5 is "0.50",
// -.5 is "-.50"; ".##": .5 is ".50"). A value that rounds to zero is written
// without a sign. When the integer part and sign need more places than the
// field has, the field is written in full, all integer digits and the
// decimals of the field, with a leading "%": 1234.56 with "###.#" is
// "%1234.6". A field with a point writes the point even without places
// after it ("#." writes 3 as "3."); a field without a point writes none.
//
// The mask must hold exactly one numeric field (std::invalid_argument
// otherwise).
std::string formatMask(double v, std::string_view mask);

// The same for a mask with several numeric fields, filled with the values in
// order: formatMaskFields("##) ##.##", {3, 10.02}) is " 3) 10.02". The number
// of values must be the number of fields (std::invalid_argument otherwise).
std::string formatMaskFields(std::string_view mask, std::initializer_list<double> values);

// A figure that must stay inside `width` columns (the room before the next
// label): the mask's figure when it fits; otherwise the same figure without
// the blanks before its digits, right-aligned in the width; otherwise the
// value with more places before the point and as many of the mask's
// decimals as fit, the point kept; otherwise `width` asterisks, so that a
// figure never shows wrong digits.
std::string fitFigure(double v, std::string_view mask, std::size_t width);

// ---------------------------------------------------------------------------
// DataMask and DataDecimals
//
// Derived from the measurement texts as typed (which texts, and whether a
// deleted part takes part, is the caller's choice). For each text: with a
// ".", its decimals are the characters after the first "." with trailing
// blanks removed and its integer digits the characters before it with
// leading blanks removed; without a ".", no decimals and the whole text with
// blanks removed on both sides as integer digits. Characters are counted as
// typed, a minus sign included. decimals is the largest count of decimals;
// mask is "#" times the largest count of integer digits, ".", "#" times
// decimals. No texts give ".", 0.
struct DataFormat {
  std::string mask;
  int decimals = 0;
};

DataFormat dataFormat(std::span<const std::string> texts);
DataFormat dataFormat(std::span<const std::string_view> texts);

// ---------------------------------------------------------------------------
// NotAvailableValue
//
// The single nearest to 5E-10, bit pattern 3009705F (bytes 5F 70 09 30 in
// memory on the PC). It marks a result that cannot be computed or that
// belongs to a deleted part; it is recognised by exact equality only.
inline constexpr std::uint32_t kNotAvailableBits = 0x3009705Fu;

constexpr float notAvailableValue() { return std::bit_cast<float>(kNotAvailableBits); }

constexpr bool isNotAvailable(float v) {
  return std::bit_cast<std::uint32_t>(v) == kNotAvailableBits;
}

// The text every screen, printout and result line shows for a value that is
// NotAvailableValue.
inline constexpr std::string_view kNotAvailableText = "N/A";

}  // namespace workbench
