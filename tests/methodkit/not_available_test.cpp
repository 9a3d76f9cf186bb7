#include "methodkit/not_available.h"

#include <gtest/gtest.h>

#include <cmath>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace methodkit {
namespace {

constexpr float NA = kNotAvailable;

TEST(NotAvailableArithmetic, AMissingInputOrZeroDivisorGivesNotAvailable) {
  struct Case {
    float got, expected;
  };
  const float huge = std::numeric_limits<float>::max();
  const Case cases[] = {
      {quotient(1.0f, 4.0f), 0.25f},
      {quotient(1.0f, 0.0f), NA},
      {quotient(NA, 2.0f), NA},
      {quotient(2.0f, NA), NA},
      {quotient(2.0f, std::optional<float>{}), NA},
      {quotient(3.0f, std::optional<float>{1.5f}), 2.0f},
      {product(2.0f, 3.0f), 6.0f},
      {product(NA, 3.0f), NA},
      {product(huge, huge), NA},  // beyond the float range
      {percentOf(1.0f, 8.0f), 12.5f},
      {percentOf(1.0f, 0.0f), NA},
      {rootOfSquares(3.0f, 4.0f), 5.0f},
      {rootOfSquares(3.0f, NA), NA},
      {checked(std::numeric_limits<float>::quiet_NaN()), NA},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(std::bit_cast<std::uint32_t>(cases[i].got), std::bit_cast<std::uint32_t>(cases[i].expected))
        << "case " << i;
}

TEST(NotAvailableArithmetic, AverageCountsOnlyWhatIsAvailable) {
  const std::vector<float> some{1.0f, NA, 2.0f, NA};
  EXPECT_EQ(averageOfAvailable(some), 1.5f);
  const std::vector<float> none{NA, NA};
  EXPECT_TRUE(workbench::isNotAvailable(averageOfAvailable(none)));
  EXPECT_TRUE(workbench::isNotAvailable(averageOfAvailable({})));
}

}  // namespace
}  // namespace methodkit
