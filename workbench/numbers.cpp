/*
 * Turns floating-point values into report text and long typed numbers into doubles. All output
 * starts from decimalDigits and rounds by carrying through the digit string, a half away from
 * zero. numberText and decimalTextValue both take their digits from sevenDigits, so a printed
 * result and its value agree. For print masks, findFields locates the numeric fields, and
 * fillFields copies the text between them and has formatField write each value. Nothing is kept
 * between calls.
 */
#include "workbench/numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace workbench {
namespace {

// Decimal digits of a finite magnitude >= 0: value = d0.d1d2... x 10^exponent.
// to_chars gives correctly rounded digits, the exact value when asked for
// enough of them, and does not depend on the locale.
struct Digits {
  // Holds no point; it belongs after the first digit, so 12.5 at three digits is "125" with
  // exponent 1.
  std::string digits;
  int exponent = 0;
};

Digits decimalDigits(double magnitude, int significant) {
  char buffer[192];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                          std::chars_format::scientific, significant - 1);
  (void)error;  // the buffer holds any double at the precisions used here
  Digits result;
  const char* p = buffer;
  for (; p != end && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') result.digits.push_back(*p);
  }
  // from_chars reads a minus but refuses a plus, so "e+05" is read from behind the plus and "e-05"
  // from its minus.
  if (p != end) std::from_chars(p + (p[1] == '+' ? 2 : 1), end, result.exponent);
  return result;
}

// Adds one to a string of decimal digits. Returns true when the addition
// carried out of the first digit (the digits are then all "0").
bool incrementDigits(std::string& digits) {
  // A 9 turns to 0 and passes the carry left; the first other digit takes it and ends the loop.
  // "199" becomes "200"; "999" becomes "000" and the caller puts the 1 in front.
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '9') {
      digits[i] = '0';
    } else {
      ++digits[i];
      return false;
    }
  }
  return true;
}

// The exact binary value of a float has at most 112 significant digits.
constexpr int kExactFloatDigits = 120;
constexpr std::size_t kShownDigits = 7;

// A finite nonzero float rounded to 7 significant digits, a half away from
// zero, trailing zeros removed.
Digits sevenDigits(float v) {
  const Digits exact = decimalDigits(std::fabs(static_cast<double>(v)), kExactFloatDigits);
  Digits shown{exact.digits.substr(0, kShownDigits), exact.exponent};
  // The digits are exact, so the eighth alone tells a half or more from less. On a full carry
  // "9999999" becomes "0000000", then "1000000" with the exponent one higher; dropping the last
  // digit keeps the length at seven.
  if (exact.digits[kShownDigits] >= '5' && incrementDigits(shown.digits)) {
    shown.digits.insert(shown.digits.begin(), '1');
    shown.digits.pop_back();
    ++shown.exponent;
  }
  while (shown.digits.size() > 1 && shown.digits.back() == '0') shown.digits.pop_back();
  return shown;
}

bool plainForm(int exponent) { return exponent >= -7 && exponent <= 6; }

std::string nonFiniteText(float v) {
  // NaN is tested first because it compares false with 0 and would otherwise come out as "INF".
  if (std::isnan(v)) return "NAN";
  return v < 0 ? "-INF" : "INF";
}

std::string_view trimLeft(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : s.substr(first);
}

std::string_view trimRight(std::string_view s) {
  const std::size_t last = s.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : s.substr(0, last + 1);
}

// One numeric field as the half-open range begin to end in the mask. The point is kept apart from
// the decimals because "#." writes a point with nothing after it.
struct MaskField {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t places = 0;  // "#" before the point
  bool point = false;
  std::size_t decimals = 0;  // "#" after the point
};

std::vector<MaskField> findFields(std::string_view mask) {
  // The loop below opens a field at a point only when a "#" follows, so it would find none in this
  // mask.
  if (mask == ".") return {MaskField{0, 1, 0, true, 0}};
  std::vector<MaskField> fields;
  std::size_t i = 0;
  while (i < mask.size()) {
    // A full stop in the wording of a mask stays plain text unless a "#" follows it. "##) ##.##"
    // gives the ranges 0 to 2 and 4 to 9; "#.#.#" gives two fields, "#.#" and ".#".
    const bool starts =
        mask[i] == '#' || (mask[i] == '.' && i + 1 < mask.size() && mask[i + 1] == '#');
    if (!starts) {
      ++i;
      continue;
    }
    MaskField field;
    field.begin = i;
    for (; i < mask.size() && mask[i] == '#'; ++i) ++field.places;
    if (i < mask.size() && mask[i] == '.') {
      field.point = true;
      for (++i; i < mask.size() && mask[i] == '#'; ++i) ++field.decimals;
    }
    field.end = i;
    fields.push_back(field);
  }
  return fields;
}

// The digits of |v| x 10^decimals rounded to an integer, a half away from
// zero, taken from the 15 significant decimal digits of v.
std::string scaledDigits(double v, std::size_t decimals) {
  constexpr int kDecimalDigits = 15;
  const Digits d = decimalDigits(std::fabs(v), kDecimalDigits);
  // The number of leading digits that form the scaled integer. 2.675 at 2 decimals has exponent 0,
  // so count is 3: "267" is kept and the 5 after it makes "268".
  const long count = static_cast<long>(d.exponent) + 1 + static_cast<long>(decimals);
  if (count < 0) return "0";
  // The first digit stands just behind the last place written, so it alone decides: at 2 decimals
  // .005 gives "1" and .004 gives "0". With a negative count the value is smaller still.
  if (count == 0) return d.digits[0] >= '5' ? "1" : "0";
  const auto kept = static_cast<std::size_t>(count);
  std::string n = d.digits.substr(0, std::min(kept, d.digits.size()));
  // Places beyond the 15 digits are filled with zeros. Where digits are cut off instead, a full
  // carry lengthens the number: 99.96 at 1 decimal goes from "999" to "1000", and no digit is
  // dropped because there is no exponent to raise.
  if (kept > d.digits.size()) {
    n.append(kept - d.digits.size(), '0');
  } else if (kept < d.digits.size() && d.digits[kept] >= '5' && incrementDigits(n)) {
    n.insert(n.begin(), '1');
  }
  return n;
}

std::string formatField(double v, const MaskField& field) {
  if (!std::isfinite(v)) return "%" + nonFiniteText(static_cast<float>(v));
  std::string n = scaledDigits(v, field.decimals);
  // Ensures one integer digit and all decimals before the split: .05 at 2 decimals arrives as "5"
  // and becomes "005", that is "0" and "05".
  if (n.size() < field.decimals + 1) n.insert(0, field.decimals + 1 - n.size(), '0');
  const std::string decimals = n.substr(n.size() - field.decimals);
  std::string integer = n.substr(0, n.size() - field.decimals);
  const std::size_t firstNonZero = integer.find_first_not_of('0');
  integer = firstNonZero == std::string::npos ? "0" : integer.substr(firstNonZero);
  // A value that rounds to zero is written without a sign.
  const bool zero = n.find_first_not_of('0') == std::string::npos;
  const std::string sign = v < 0 && !zero ? "-" : "";
  const std::string tail = (field.point ? "." : "") + decimals;

  if (sign.size() + integer.size() <= field.places) {
    return std::string(field.places - sign.size() - integer.size(), ' ') + sign + integer + tail;
  }
  // Only a zero before the point may be given up for lack of room, since leaving it out does not
  // change the value.
  if (integer == "0" && sign.size() <= field.places) {
    return std::string(field.places - sign.size(), ' ') + sign + tail;
  }
  return "%" + sign + (integer == "0" ? "" : integer) + tail;
}

std::string fillFields(std::string_view mask, const std::vector<MaskField>& fields,
                       std::initializer_list<double> values) {
  // The loop below steps through the values once per field with no end check, so the counts must
  // match before it starts.
  if (fields.size() != values.size()) {
    throw std::invalid_argument("print mask \"" + std::string(mask) + "\" has " +
                                std::to_string(fields.size()) + " numeric fields, " +
                                std::to_string(values.size()) + " values given");
  }
  std::string out;
  std::size_t at = 0;
  const double* value = values.begin();
  for (const MaskField& field : fields) {
    out.append(mask.substr(at, field.begin - at));
    out.append(formatField(*value++, field));
    at = field.end;
  }
  out.append(mask.substr(at));
  return out;
}

using detail::kExactPowers;
constexpr int kExactPowerCount = static_cast<int>(kExactPowers.size());
using detail::kExactMantissaDigits;

}  // namespace

namespace detail {

// Repeats the scan of valueOf, which passes first from behind the sign and applies the sign
// itself.
double longNumberValue(const char* first, const char* last) {
  const char* p = first;
  const char* point = nullptr;
  std::uint64_t mantissa = 0;
  int digits = 0;
  bool nonZeroInteger = false;
  for (; p != last; ++p) {
    const char c = *p;
    if (c >= '0' && c <= '9') {
      if (!point && c != '0') nonZeroInteger = true;
      // Digits past the fifteenth are counted but not gathered, so the mantissa cannot overflow;
      // it is used below only when none was left out.
      if (digits < kExactMantissaDigits) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
      ++digits;
    } else if (c == '.' && !point) {
      point = p;
    } else {
      break;
    }
  }
  if (digits == 0) return 0.0;
  const long decimals = point ? static_cast<long>(p - point - 1) : 0;
  if (digits <= kExactMantissaDigits && decimals <= kExactPowerCount - 1)
    return static_cast<double>(mantissa) / kExactPowers[static_cast<std::size_t>(decimals)];
  double v = 0.0;
  const auto [end, error] = std::from_chars(first, p, v, std::chars_format::fixed);
  (void)end;
  // Too many digits for a double: huge when an integer digit is not 0,
  // otherwise too small to be anything but 0.
  if (error == std::errc::result_out_of_range) v = nonZeroInteger ? HUGE_VAL : 0.0;
  return v;
}

}  // namespace detail

std::string numberText(float v, bool leadingBlank) {
  const std::string blank = leadingBlank ? " " : "";
  if (!std::isfinite(v)) {
    const std::string text = nonFiniteText(v);
    return text[0] == '-' ? text : blank + text;
  }
  // Also catches -0, which equals 0 and so loses its sign; sevenDigits needs a nonzero value.
  if (v == 0.0f) return blank + "0";
  const Digits d = sevenDigits(v);
  std::string body;
  if (plainForm(d.exponent)) {
    if (d.exponent >= 0) {
      // Trailing zeros were stripped, so whole numbers may need them back: 1200 is "12" with
      // exponent 3 and gets two zeros. 12.5 is "125" with exponent 1 and splits into "12" and
      // ".5".
      const auto integerDigits = static_cast<std::size_t>(d.exponent) + 1;
      body = d.digits.substr(0, integerDigits);
      if (body.size() < integerDigits) body.append(integerDigits - body.size(), '0');
      if (d.digits.size() > integerDigits) body += "." + d.digits.substr(integerDigits);
    } else {
      // .0025 has exponent -3, so two zeros go before "25".
      body = "." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    }
  } else {
    body = d.digits.substr(0, 1);
    if (d.digits.size() > 1) body += "." + d.digits.substr(1);
    const int magnitude = std::abs(d.exponent);
    body += d.exponent < 0 ? "E-" : "E+";
    // A float's decimal exponent has at most two digits, so one zero is padding enough.
    if (magnitude < 10) body += '0';
    body += std::to_string(magnitude);
  }
  return (v < 0 ? "-" : blank) + body;
}

bool isNumberText(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  // A non-blank was found, so t is not empty and front() may be read. Blanks inside t fail in the
  // loop, as does an exponent.
  const std::string_view t = text.substr(first, text.find_last_not_of(' ') - first + 1);
  std::size_t i = t.front() == '+' || t.front() == '-' ? 1 : 0;
  int digits = 0;
  bool point = false;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') {
      ++digits;
    } else if (t[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits > 0;
}

double decimalTextValue(float v) {
  if (!std::isfinite(v)) return static_cast<double>(v);
  if (v == 0.0f) return 0.0;
  const Digits d = sevenDigits(v);
  // Exponent form serves every magnitude here: "3000002" with exponent -1 is read as
  // "3.000002e-1". A single digit leaves "3.e-1", which from_chars also accepts.
  const std::string number = d.digits.substr(0, 1) + "." + d.digits.substr(1) + "e" +
                             std::to_string(d.exponent);
  double value = 0.0;
  std::from_chars(number.data(), number.data() + number.size(), value,
                  std::chars_format::scientific);
  return v < 0 ? -value : value;
}

namespace detail {

// The steps of roundTo, with std::pow in place of the tables, which end at 22.
float roundToFarDecimals(double v, int decimals) {
  return static_cast<float>(roundHalfEven(v * std::pow(10.0, decimals)) * std::pow(10.0, -decimals));
}

}  // namespace detail

std::string formatMask(double v, std::string_view mask) {
  const std::vector<MaskField> fields = findFields(mask);
  return fillFields(mask, fields, {v});
}

std::string fitFigure(double v, std::string_view mask, std::size_t width) {
  // Gives nullopt when the text is too wide even without its leading blanks, or when "%" shows
  // that the mask had too few places.
  const auto rightAligned = [width](std::string text) -> std::optional<std::string> {
    const std::size_t digits = text.find_first_not_of(' ');
    text.erase(0, digits == std::string::npos ? text.size() : digits);
    if (text.size() > width || (!text.empty() && text[0] == '%')) return std::nullopt;
    return std::string(width - text.size(), ' ') + text;
  };
  std::string full = formatMask(v, mask);
  if (full.size() <= width) return full;
  if (auto fitted = rightAligned(full)) return *fitted;
  const std::size_t point = mask.find('.');
  // Every character behind the point counts as a decimal, so the mask is expected to end with its
  // field.
  const std::size_t decimals = point == std::string_view::npos ? 0 : mask.size() - point - 1;
  // Starts at the mask's own decimals and gives up one per turn, keeping at least one place before
  // the point. 1234.56 with "###.##" in 6 columns fails at two decimals and fits at one, as
  // "1234.6".
  for (std::size_t d = std::min(decimals, width) + 1; d-- > 0;) {
    if (d + 1 >= width) continue;
    const std::string fewer = std::string(width, '#').substr(0, width - d - 1) + "." + std::string(d, '#');
    if (auto fitted = rightAligned(formatMask(v, fewer))) return *fitted;
  }
  return std::string(width, '*');
}

std::string formatMaskFields(std::string_view mask, std::initializer_list<double> values) {
  return fillFields(mask, findFields(mask), values);
}

namespace {

template <typename Text>
DataFormat dataFormatOf(std::span<const Text> texts) {
  std::size_t integerWidth = 0;
  std::size_t decimals = 0;
  for (const std::string_view text : texts) {
    // A plain loop: a text is a few characters, shorter than a call of memchr.
    const auto point = static_cast<std::size_t>(std::find(text.begin(), text.end(), '.') - text.begin());
    if (point == text.size()) {
      integerWidth = std::max(integerWidth, trimRight(trimLeft(text)).size());
    } else {
      integerWidth = std::max(integerWidth, trimLeft(text.substr(0, point)).size());
      decimals = std::max(decimals, trimRight(text.substr(point + 1)).size());
    }
  }
  // The extra character is the point, so its index exists even with no texts. "12.5" and "-3.25"
  // give widths 2 and 2, hence "##.##"; whole numbers alone still end in a point, as in "##.".
  DataFormat format{std::string(integerWidth + 1 + decimals, '#'), static_cast<int>(decimals)};
  format.mask[integerWidth] = '.';
  return format;
}

}  // namespace

DataFormat dataFormat(std::span<const std::string> texts) { return dataFormatOf(texts); }

DataFormat dataFormat(std::span<const std::string_view> texts) { return dataFormatOf(texts); }

}  // namespace workbench
