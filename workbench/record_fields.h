#pragma once
// Reading and writing the fields of a fixed-length record: texts are
// left-aligned and blank-padded, read back with trailing blanks removed;
// counts and links are decimal texts read back by their numeric value.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "workbench/numbers.h"

namespace workbench {

// The bytes of a field; a record shorter than the field reads as blanks there.
inline std::string rawField(std::string_view record, std::size_t offset, std::size_t width) {
  std::string out(width, ' ');
  if (offset < record.size()) {
    const std::string_view part = record.substr(offset, width);
    out.replace(0, part.size(), part);
  }
  return out;
}

inline std::string trimTrailingBlanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

inline std::string textField(std::string_view record, std::size_t offset, std::size_t width) {
  return trimTrailingBlanks(rawField(record, offset, width));
}

// Writes text left-aligned into the field, blank-padded and cut to its width.
inline void putField(std::string& record, std::size_t offset, std::size_t width, std::string_view text) {
  if (record.size() < offset + width) record.resize(offset + width, ' ');
  record.replace(offset, width, width, ' ');
  record.replace(offset, std::min(width, text.size()), text.substr(0, std::min(width, text.size())));
}

// The numeric value of a text rounded to the nearest integer, an exact half
// to the even neighbour, held within +-limit so that any text (a damaged
// count, "1E99") gives an int.
inline int roundedValue(std::string_view text, int limit = 1000000) {
  double v = std::nearbyint(valueOf(text));  // the default rounding: halves to even
  if (!(v > -limit)) v = -limit;             // also catches NaN
  if (v > limit) v = limit;
  return static_cast<int>(v);
}

inline int clampInt(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace workbench
