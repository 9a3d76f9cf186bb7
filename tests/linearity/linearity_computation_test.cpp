// The linearity computation over typed texts: per-part figures, the
// least-squares line of accuracy against master, goodness of fit, linearity
// and % linearity, and the data that leave a figure not available.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "linearity/linearity_computation.h"

namespace linearity {
namespace {

using workbench::isNotAvailable;

// columns[p - 1] = master text of part p, then its trial texts.
LinearityGrid gridOf(const std::vector<std::vector<std::string>>& columns) {
  LinearityGrid g;
  for (std::size_t p = 0; p < columns.size(); ++p)
    for (std::size_t r = 0; r < columns[p].size(); ++r) g.cell(static_cast<int>(r), static_cast<int>(p + 1)) = columns[p][r];
  return g;
}

LinearityCounts countsOf(const std::vector<std::vector<std::string>>& columns) {
  return {static_cast<int>(columns.size()), static_cast<int>(columns[0].size()) - 1};
}

LinearityComputation compute(const std::vector<std::vector<std::string>>& columns, std::string tolerance,
                             std::string process) {
  return computeLinearity(gridOf(columns), countsOf(columns), {std::move(tolerance), std::move(process)});
}

// Masters 2 to 10 with part averages 2.1, 4.05, 6.0, 7.95, 9.9.
const std::vector<std::vector<std::string>> kWorkedExample = {
    {"2", "2.0", "2.2"}, {"4", "4.0", "4.1"}, {"6", "6.0", "6.0"}, {"8", "7.9", "8.0"}, {"10", "9.8", "10.0"}};

TEST(LinearityComputation, WorkedExampleOverAProcessSpread) {
  const LinearityComputation c = compute(kWorkedExample, "", "6");
  const float accuracies[] = {-0.1f, -0.05f, 0.0f, 0.05f, 0.1f};
  for (int p = 1; p <= 5; ++p) EXPECT_NEAR(c.accuracies[p], accuracies[p - 1], 1e-6) << "part " << p;
  EXPECT_NEAR(c.averages[2], 4.05f, 1e-6);
  EXPECT_NEAR(c.ranges[1], 0.2f, 1e-6);
  EXPECT_EQ(c.ranges[3], 0.0f);
  EXPECT_NEAR(c[kSlope], 0.025f, 1e-6);
  EXPECT_NEAR(c[kIntercept], -0.15f, 1e-6);
  EXPECT_NEAR(c[kGoodnessOfFit], 1.0f, 1e-5);
  EXPECT_TRUE(isNotAvailable(c[kLinearityBase]));
  EXPECT_NEAR(c[kLinearity], 0.15f, 1e-6);
  EXPECT_NEAR(c[kPercentLinearity], 2.5f, 1e-5);
  EXPECT_EQ(c.dataFormat.mask, "##.#");
  EXPECT_EQ(c.dataFormat.decimals, 1);
}

// Measurement Systems Analysis Reference Manual, 4th edition, the gage
// linearity study of its Chapter III: five parts with reference values 2 to
// 10, twelve trials each. The manual regresses bias = average - reference
// and publishes slope -0.1317 and intercept 0.7367; accuracy here is
// reference - average, so the line has the opposite signs.
const std::vector<std::vector<std::string>> kPublishedStudy = {
    {"2.00", "2.70", "2.50", "2.40", "2.50", "2.70", "2.30", "2.50", "2.50", "2.40", "2.40", "2.60", "2.40"},
    {"4.00", "5.10", "3.90", "4.20", "5.00", "3.80", "3.90", "3.90", "3.90", "3.90", "4.00", "4.10", "3.80"},
    {"6.00", "5.80", "5.70", "5.90", "5.90", "6.00", "6.10", "6.00", "6.10", "6.40", "6.30", "6.00", "6.10"},
    {"8.00", "7.60", "7.70", "7.80", "7.70", "7.80", "7.80", "7.80", "7.70", "7.80", "7.50", "7.60", "7.70"},
    {"10.00", "9.10", "9.30", "9.50", "9.30", "9.40", "9.50", "9.50", "9.50", "9.60", "9.20", "9.30", "9.40"}};

TEST(LinearityComputation, PublishedStudyWithTheSignOfAccuracy) {
  const LinearityComputation c = compute(kPublishedStudy, "", "6");
  const double averages[] = {2.491667, 4.125, 6.025, 7.708333, 9.383333};
  const double ranges[] = {0.4, 1.3, 0.7, 0.3, 0.5};
  for (int p = 1; p <= 5; ++p) {
    EXPECT_NEAR(c.averages[p], averages[p - 1], 2e-6) << "part " << p;
    EXPECT_NEAR(c.accuracies[p], 2.0 * p - averages[p - 1], 2e-6) << "part " << p;
    EXPECT_NEAR(c.ranges[p], ranges[p - 1], 2e-6) << "part " << p;
  }
  EXPECT_NEAR(c[kSlope], 0.1317, 5e-5);
  EXPECT_NEAR(c[kIntercept], -0.7367, 5e-5);
  // r squared of the five part accuracies on their references.
  EXPECT_NEAR(c[kGoodnessOfFit], 0.97791, 5e-5);
  EXPECT_NEAR(c[kLinearity], 0.79, 5e-5);
  EXPECT_NEAR(c[kPercentLinearity], 13.1667, 5e-4);
  EXPECT_EQ(c.dataFormat.mask, "##.##");
  EXPECT_EQ(c.dataFormat.decimals, 2);
  // The same study worked apart in single precision, to the bit.
  EXPECT_EQ(c[kSlope], 0x1.0da746p-3f);
  EXPECT_EQ(c[kIntercept], -0x1.792c5cp-1f);
  EXPECT_EQ(c[kGoodnessOfFit], 0x1.f4b032p-1f);
  EXPECT_EQ(c[kLinearity], 0x1.947ae8p-1f);
  EXPECT_EQ(c[kPercentLinearity], 0x1.a5555ep+3f);
}

// Masters 2, 4, 6 read once as 2.1, 4.3 and 5.9: accuracies -.1, -.3, .1.
// Worked apart from the program in single precision, every operation
// rounded to 32 bits: the means accumulated as a sum of y / n give these
// bits; dividing the sums at the end would give a slope of 0x1.99998p-5.
TEST(LinearityComputation, SumsRoundedToSinglePrecisionTermByTerm) {
  const LinearityComputation c = compute({{"2", "2.1"}, {"4", "4.3"}, {"6", "5.9"}}, "", "");
  EXPECT_EQ(c[kSlope], 0x1.999978p-5f);
  EXPECT_EQ(c[kIntercept], -0x1.333326p-2f);
  EXPECT_EQ(c[kGoodnessOfFit], 0x1.ffff98p-3f);
}

TEST(LinearityComputation, BaseOfTheLinearity) {
  struct Case {
    const char* tolerance;
    const char* process;
    float base;         // element 1, NaN for not available
    float linearity;    // element 5, NaN for not available
    float percent;      // element 6, NaN for not available
  };
  const float na = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {"0.4", "", 0.4f, 0.01f, 2.5f},     // tolerance only: 0.4 x slope and 100 x slope
      {"0.4", "  6 ", 0.4f, 0.15f, 2.5f},  // the process comes first
      {"", "", na, na, na},                // neither
      {"   ", "  ", na, na, na},
      {"", "0", na, 0.0f, na},             // a process of 0: % linearity 0/0
      {"0", "", 0.0f, 0.0f, na},           // a tolerance of 0 likewise
      {"ABC", "", 0.0f, 0.0f, na},         // a text that is no number is 0
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string("tolerance '") + k.tolerance + "' process '" + k.process + "'");
    const LinearityComputation c = compute(kWorkedExample, k.tolerance, k.process);
    const auto expect = [](float got, float want) {
      if (std::isnan(want))
        EXPECT_TRUE(isNotAvailable(got)) << got;
      else
        EXPECT_NEAR(got, want, 1e-5);
    };
    expect(c[kLinearityBase], k.base);
    expect(c[kLinearity], k.linearity);
    expect(c[kPercentLinearity], k.percent);
  }
}

TEST(LinearityComputation, NegativeSlopeGivesNegativeLinearity) {
  // Accuracies 0.1, 0, -0.1 over masters 1, 2, 3.
  const LinearityComputation c = compute({{"1", "0.9", "0.9"}, {"2", "2", "2"}, {"3", "3.1", "3.1"}}, "", "2");
  EXPECT_NEAR(c[kSlope], -0.1f, 1e-6);
  EXPECT_NEAR(c[kIntercept], 0.2f, 1e-6);
  EXPECT_NEAR(c[kLinearity], -0.2f, 1e-6);
  EXPECT_NEAR(c[kPercentLinearity], -10.0f, 1e-5);
}

TEST(LinearityComputation, DegenerateDataLeaveFiguresNotAvailable) {
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> columns;
    bool line;  // slope and intercept available
    bool fit;   // goodness of fit available
  };
  const Case cases[] = {
      {"one part", {{"2", "2.1", "2.2"}}, false, false},
      {"masters all equal", {{"0.1", "0.2"}, {"0.1", "0.3"}, {"0.1", "0.7"}}, false, false},
      {"accuracies all equal", {{"0.1", "0.2"}, {"0.3", "0.4"}, {"0.7", "0.8"}}, true, false},
      {"every cell empty", {{"", ""}, {"", ""}}, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const LinearityComputation c = compute(k.columns, "0.4", "6");
    EXPECT_EQ(isNotAvailable(c[kSlope]), !k.line);
    EXPECT_EQ(isNotAvailable(c[kIntercept]), !k.line);
    EXPECT_EQ(isNotAvailable(c[kGoodnessOfFit]), !k.fit);
    EXPECT_EQ(isNotAvailable(c[kLinearity]), !k.line);
    EXPECT_EQ(isNotAvailable(c[kPercentLinearity]), !k.line);
    for (int p = 1; p <= static_cast<int>(k.columns.size()); ++p) {
      EXPECT_FALSE(isNotAvailable(c.averages[p]));
      EXPECT_FALSE(isNotAvailable(c.accuracies[p]));
    }
  }
  // Equal accuracies lie on a flat line.
  const LinearityComputation flat = compute({{"0.1", "0.2"}, {"0.3", "0.4"}, {"0.7", "0.8"}}, "", "");
  EXPECT_NEAR(flat[kSlope], 0.0f, 1e-6);
  EXPECT_NEAR(flat[kIntercept], -0.1f, 1e-6);
  EXPECT_EQ(compute({{"", ""}, {"", ""}}, "", "").dataFormat.mask, ".");
}

TEST(LinearityComputation, MaskFromEveryTextOfTheStudyOnly) {
  LinearityGrid g = gridOf({{"10.00", "9.98", "10.012"}, {"-20.5", "-20.4", "-20.6"}});
  // Outside the counts: a third part and a third trial.
  g.cell(0, 3) = "12345.1234";
  g.cell(3, 1) = "1.1234567";
  const LinearityComputation c = computeLinearity(g, {2, 2}, {"", ""});
  EXPECT_EQ(c.dataFormat.mask, "###.###");  // "-20" counts three places
  EXPECT_EQ(c.dataFormat.decimals, 3);
}

}  // namespace
}  // namespace linearity
