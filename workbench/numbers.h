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
#include <cstring>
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

// Up to eight bytes from p (count of them), the first in the lowest byte,
// zero bytes after them: fixed-size loads only, so no loop and no branch on
// the exact length of the text.
inline std::uint64_t loadUpTo8(const char* p, std::size_t count) {
  std::uint64_t w = 0;
  if (count >= 8) {
    std::memcpy(&w, p, 8);
  } else if (count >= 4) {
    std::uint32_t lo = 0;
    std::uint32_t hi = 0;
    std::memcpy(&lo, p, 4);
    std::memcpy(&hi, p + count - 4, 4);  // overlaps lo with the same bytes
    w = lo | (static_cast<std::uint64_t>(hi) << (8 * (count - 4)));
  } else if (count > 0) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])); };
    w = byte(0) | (byte(count / 2) << (8 * (count / 2))) | (byte(count - 1) << (8 * (count - 1)));
  }
  return w;
}

inline constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
inline constexpr std::uint64_t kLowSeven = 0x7F7F7F7F7F7F7F7FULL;
inline constexpr std::uint64_t kZeros = 0x3030303030303030ULL;

// The bytes below byte k (k < 8).
inline std::uint64_t lowBytes(unsigned k) { return (std::uint64_t{1} << (8 * k)) - 1; }

// The value of eight digit values 0..9, the most significant in the lowest
// byte: pairs, then quadruples, then the whole, each step one multiply.
inline std::uint64_t eightDigits(std::uint64_t d) {
  d = (d * 10 + (d >> 8)) & 0x00FF00FF00FF00FFULL;
  d = (d * 100 + (d >> 16)) & 0x0000FFFF0000FFFFULL;
  return (d * 10000 + (d >> 32)) & 0xFFFFFFFFULL;
}

// A number of at most seven digits and one point that ends within the eight
// bytes at p, read all at once: its mantissa and the count of its decimals.
// False when the number may go on past them (or is not there), for the
// digit-by-digit reading.
struct ShortNumber {
  std::uint64_t mantissa = 0;
  int decimals = 0;
};

inline bool readShortNumber(const char* p, std::size_t count, ShortNumber& out) {
  // The byte order above is that of little-endian machines; elsewhere every
  // number is read digit by digit.
  if constexpr (std::endian::native != std::endian::little) return false;
  const std::uint64_t x = loadUpTo8(p, count) ^ kZeros;  // a digit byte is now 0..9
  // The high bit of every byte that is not a digit (the zero bytes past the
  // text included); the low seven bits are added without a carry between bytes.
  const std::uint64_t other = (((x & kLowSeven) + 0x7676767676767676ULL) | x) & kHighBits;
  // The first of them ends the number, unless it is a point: then the next
  // one does.
  const std::uint64_t afterFirst = other & (other - 1);
  const auto first = static_cast<unsigned>(std::countr_zero(other)) / 8;   // 8 when none
  const auto second = static_cast<unsigned>(std::countr_zero(afterFirst)) / 8;
  const bool point = first < 8 && ((x >> (8 * first)) & 0xFF) == ('.' ^ 0x30);
  const unsigned end = point ? second : first;
  if (end >= 8) return false;  // it may go on past the eight bytes
  // The digits without the point: those below it, and those above it moved
  // down one byte (with no point, nothing above the end is kept).
  const std::uint64_t below = lowBytes(first);
  const std::uint64_t kept = (x & below) | ((x >> 8) & ~below);
  const unsigned digits = end - (point ? 1 : 0);
  // Leading zero digits in the low bytes make them eight, and the bytes past
  // the last digit go out at the top.
  out.mantissa = digits == 0 ? 0 : eightDigits(kept << (8 * (8 - digits)));
  out.decimals = point ? static_cast<int>(second - first - 1) : 0;
  return true;
}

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
  // The number is read where it stands. A measurement's number (up to seven
  // digits) is read in one go: its mantissa and the power of ten are exact
  // doubles (below 2^53), so their IEEE quotient is the correctly rounded
  // value of the text, the same double from_chars gives, without its general
  // machinery. A longer one is read digit by digit.
  double v = 0.0;
  if (detail::ShortNumber n; detail::readShortNumber(p, static_cast<std::size_t>(last - p), n))
    v = static_cast<double>(n.mantissa) / detail::kExactPowers[static_cast<std::size_t>(n.decimals)];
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
