#include "accuracy/long_method_averages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace accuracy {
namespace {

// readings[part - 1][trial - 1][operator - 1]
LongStudyReadings readingsOf(const std::vector<std::vector<std::vector<std::string>>>& texts) {
  LongStudyReadings r{};
  for (std::size_t p = 0; p < texts.size(); ++p)
    for (std::size_t t = 0; t < texts[p].size(); ++t)
      for (std::size_t o = 0; o < texts[p][t].size(); ++o) r[p][t][o] = texts[p][t][o];
  return r;
}

TEST(LongMethodAverages, MeanOfThePartMeansOverTheTrialsOfTheStudy) {
  // Three operators, two parts, three trials; blank and non-numeric texts read as 0.
  const auto r = readingsOf({{{"1", "2", "3"}, {"3", "4", "5"}, {"2", "", "x"}},
                             {{"4", "5", "6"}, {"6", "7", "8"}, {"5", "6", "7"}}});
  const auto a = longMethodAverages(r, {3, 2, 3});
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->operators, 3);
  EXPECT_FLOAT_EQ(a->averages[1], (2.0f + 5.0f) / 2);
  EXPECT_FLOAT_EQ(a->averages[2], (2.0f + 6.0f) / 2);
  EXPECT_FLOAT_EQ(a->averages[3], (8.0f / 3 + 7.0f) / 2);
}

TEST(LongMethodAverages, DeletedPartsAndUnusedTrialsAreLeftOut) {
  const auto r = readingsOf({{{"DELETED ", "DELETED "}, {"DELETED ", "DELETED "}},
                             {{"10.0", "9.0"}, {"10.4", "9.2"}, {"50", "50"}},
                             {{"DELETED", "1"}, {"1", "1"}}});
  const auto a = longMethodAverages(r, {2, 3, 2});
  ASSERT_TRUE(a.has_value());
  EXPECT_FLOAT_EQ(a->averages[1], 10.2f);
  EXPECT_FLOAT_EQ(a->averages[2], 9.1f);
  // A part counts as deleted by its operator A, trial 1 reading alone.
  EXPECT_FALSE(longMethodAverages(readingsOf({{{"DELETED", "5"}, {"1", "1"}}}), {2, 1, 2}).has_value());
  EXPECT_FALSE(longMethodAverages(readingsOf({{{"5"}}}), {2, 0, 2}).has_value());
}

}  // namespace
}  // namespace accuracy
