#include "methodkit/range_constants.h"

#include <gtest/gtest.h>

#include <optional>

namespace methodkit {
namespace {

TEST(RangeConstants, TableRowsAsPrinted) {
  // Sums of each printed row of the d2* table (sizes 2-15), added up in
  // decimal from the printed figures; a mistyped entry changes its row's sum.
  const double rowSums[] = {39.84, 38.93, 38.64, 38.49, 38.37, 38.32, 38.28, 38.24,
                            38.20, 38.19, 38.17, 38.14, 38.13, 38.11, 38.10, 37.985};
  for (int g = 1; g <= 16; ++g) {
    double sum = 0.0;
    for (int m = 2; m <= 15; ++m) sum += static_cast<double>(*d2Star(g, m));
    EXPECT_NEAR(sum, rowSums[g - 1], 1e-4) << "row " << g;
  }
  EXPECT_EQ(d2Star(1, 2), 1.41f);
  EXPECT_EQ(d2Star(1, 15), 3.55f);
  EXPECT_EQ(d2Star(15, 12), 3.26f);
  EXPECT_EQ(d2Star(16, 3), 1.693f);
  EXPECT_EQ(d2Star(17, 3), 1.693f);   // every g above 15 reads row 16
  EXPECT_EQ(d2Star(90, 15), 3.472f);
  EXPECT_EQ(d2Star(0, 2), std::nullopt);
  EXPECT_EQ(d2Star(1, 1), std::nullopt);  // one part: no d2*(1, 1)
  EXPECT_EQ(d2Star(3, 16), std::nullopt);
  EXPECT_EQ(d4Factor(2), 3.27f);
  EXPECT_EQ(d4Factor(3), 2.58f);
  EXPECT_EQ(d4Factor(1), std::nullopt);
  EXPECT_EQ(d4Factor(4), std::nullopt);
}

TEST(RangeConstants, ShortMethodReadsTheTableByPartsAndOperators) {
  // d2*(parts, operators): 2 operators and 1 part, 5 operators and 10 parts.
  EXPECT_EQ(d2Star(1, 2), 1.41f);
  EXPECT_EQ(d2Star(10, 5), 2.34f);
  EXPECT_EQ(d2Star(8, 5), 2.35f);
}

}  // namespace
}  // namespace methodkit
