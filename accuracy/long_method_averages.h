#pragma once
// The operators' averages an accuracy study takes over from a long method
// study: for each operator the mean of its part means, a part mean being the
// mean of that operator's trials of the part. A deleted part
// (methodkit::isDeletedMark) is left out. Pure, in single precision.

#include <array>
#include <optional>

#include "methodkit/long_study_layouts.h"

namespace accuracy {

// The readings of parts 1 to 10 as the long method's data records hold them.
using LongStudyReadings = std::array<methodkit::LongPartReadings, methodkit::kLongMaxParts>;

using methodkit::LongStudyCounts;

struct LongMethodAverages {
  int operators = 0;
  std::array<float, methodkit::kLongMaxOperators + 1> averages{};  // index 1 to operators
};

// Whether part p (1-based) of the readings is deleted.
bool longPartDeleted(const LongStudyReadings& readings, int part);

// The averages; none when every part of the study is deleted (or it has none).
std::optional<LongMethodAverages> longMethodAverages(const LongStudyReadings& readings,
                                                     const LongStudyCounts& counts);

}  // namespace accuracy
