#pragma once
// Studies of the nested gage R&R tests, per operator, per part, its readings
// as typed. Their expected figures come from tests/nested/nested_reference.py.

#include <string>
#include <vector>

#include "nested/nested_study.h"

namespace nestedtest {

using StudyRows = std::vector<std::vector<std::vector<std::string>>>;

inline nested::NestedReadings readingsOf(const StudyRows& rows) {
  nested::NestedReadings readings;
  for (std::size_t o = 0; o < rows.size(); ++o)
    for (std::size_t p = 0; p < rows[o].size(); ++p)
      for (std::size_t r = 0; r < rows[o][p].size(); ++r)
        readings.text(static_cast<int>(o + 1), static_cast<int>(p + 1), static_cast<int>(r + 1)) = rows[o][p][r];
  return readings;
}

inline nested::NestedCounts countsOf(const StudyRows& rows) {
  return {static_cast<int>(rows.size()), static_cast<int>(rows[0].size()), static_cast<int>(rows[0][0].size())};
}

// 2 x 2 x 2 of whole numbers, worked by hand.
inline const StudyRows kHandWorked = {{{"1", "3"}, {"5", "7"}}, {{"2", "4"}, {"10", "12"}}};

// 3 operators x 5 parts x 2 readings, a burst test.
inline const StudyRows kBurst = {
    {{"12.3", "12.5"}, {"12.9", "12.6"}, {"12.1", "12.0"}, {"12.7", "12.9"}, {"12.4", "12.2"}},
    {{"12.8", "13.1"}, {"13.0", "12.7"}, {"12.6", "12.9"}, {"13.2", "13.0"}, {"12.9", "13.1"}},
    {{"12.2", "12.4"}, {"12.5", "12.3"}, {"12.8", "12.6"}, {"12.1", "12.3"}, {"12.6", "12.7"}},
};

// 3 operators x 10 parts x 3 readings, hardness.
inline const StudyRows kHardness = {
    {{"60.1", "60.3", "60.2"}, {"61.0", "60.8", "60.9"}, {"59.7", "59.9", "59.8"}, {"60.5", "60.4", "60.7"},
     {"61.2", "61.1", "61.4"}, {"60.0", "60.2", "59.9"}, {"60.6", "60.8", "60.7"}, {"59.5", "59.6", "59.8"},
     {"60.9", "61.0", "60.8"}, {"60.3", "60.1", "60.4"}},
    {{"60.4", "60.6", "60.5"}, {"61.3", "61.1", "61.2"}, {"60.0", "60.3", "60.1"}, {"60.9", "60.7", "60.8"},
     {"61.5", "61.6", "61.4"}, {"60.2", "60.4", "60.3"}, {"60.9", "61.0", "61.1"}, {"59.9", "60.0", "59.8"},
     {"61.2", "61.3", "61.1"}, {"60.6", "60.5", "60.7"}},
    {{"59.9", "60.0", "60.1"}, {"60.7", "60.9", "60.8"}, {"59.6", "59.5", "59.7"}, {"60.3", "60.2", "60.4"},
     {"61.0", "60.9", "61.1"}, {"59.8", "59.9", "60.0"}, {"60.5", "60.4", "60.6"}, {"59.3", "59.4", "59.5"},
     {"60.7", "60.8", "60.6"}, {"60.1", "60.0", "60.2"}},
};

// The operators differ less than chance: reproducibility floored at 0.
inline const StudyRows kOperatorsAlike = {
    {{"10.0", "10.2"}, {"10.9", "11.1"}, {"9.4", "9.6"}},
    {{"10.8", "11.0"}, {"9.3", "9.1"}, {"10.4", "10.2"}},
};

}  // namespace nestedtest
