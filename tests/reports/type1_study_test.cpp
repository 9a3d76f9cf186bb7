#include "reports/type1_study.h"

#include <gtest/gtest.h>

namespace reports {
namespace {

// Reference: Measurement Systems Analysis Reference Manual, Fourth Edition,
// the bias example by the independent sample method: reference value 6.00,
// fifteen readings. Published: average 6.0067, repeatability standard
// deviation 0.2120, bias 0.0067, t 0.1215 (from the rounded standard error
// 0.0547), 14 degrees of freedom, t(0.975) 2.145, 95 % interval of the bias
// -0.1107 to 0.1241: the bias is not significant.
const std::vector<std::string> kBiasExample = {"5.8", "5.7", "5.9", "5.9", "6.0", "6.1", "6.0", "6.1",
                                               "6.4", "6.3", "6.0", "6.1", "6.2", "5.6", "6.0"};

TEST(Type1Study, ManualBiasExample) {
  const Type1Study r = type1Study(kBiasExample, "6.00", "", "", {});
  EXPECT_EQ(r.readings, 15);
  EXPECT_NEAR(r.average, 6.0067, 5e-5);
  EXPECT_NEAR(*r.standardDeviation, 0.2120, 5e-5);
  EXPECT_NEAR(r.bias, 0.0067, 5e-5);
  EXPECT_NEAR(*r.t, 0.1215, 1e-3);
  EXPECT_NEAR(*r.confidenceLow, -0.1107, 5e-4);
  EXPECT_NEAR(*r.confidenceHigh, 0.1241, 5e-4);
  EXPECT_GT(*r.pValue, 0.9);
  EXPECT_FALSE(r.biasSignificant);
  EXPECT_FALSE(r.cg);  // no tolerance
}

TEST(Type1Study, CapabilityIndicesFollowTheConventionsGiven) {
  // Cg and Cgk of the bias example against a tolerance of 0.8, computed
  // independently: K 20 %, L 6 give 0.125774 and 0.115293; K 15 %, L 4 give
  // 0.141496 and 0.125774.
  const Type1Study common = type1Study(kBiasExample, "6.00", "5.6", "6.4", {});
  EXPECT_NEAR(*common.cg, 0.125774, 1e-6);
  EXPECT_NEAR(*common.cgk, 0.115293, 1e-6);
  const Type1Study company = type1Study(kBiasExample, "6.00", "5.6", "6.4", {15.0, 4.0});
  EXPECT_NEAR(*company.cg, 0.141496, 1e-6);
  EXPECT_NEAR(*company.cgk, 0.125774, 1e-6);
}

TEST(Type1Study, TooFewOrEqualReadingsLeaveOutWhatCannotBeComputed) {
  const Type1Study one = type1Study({"2.5"}, "2.0", "1.5", "2.5", {});
  EXPECT_DOUBLE_EQ(one.bias, 0.5);
  EXPECT_FALSE(one.standardDeviation);
  EXPECT_FALSE(one.t);
  const Type1Study equal = type1Study({"2.0", "2.0", "2.0"}, "2.0", "1.5", "2.5", {});
  EXPECT_EQ(*equal.standardDeviation, 0.0);
  EXPECT_FALSE(equal.cg);
  EXPECT_FALSE(equal.t);
  EXPECT_THROW(type1Study({}, "0", "1", "2", {}), std::invalid_argument);
  // A clearly biased gage; Cg and Cgk need 10 readings, the bias test not.
  const std::vector<std::string> five = {"2.1", "2.11", "2.09", "2.1", "2.12"};
  const Type1Study fewer = type1Study(five, "2.0", "1.5", "2.5", {});
  EXPECT_TRUE(fewer.biasSignificant);
  EXPECT_FALSE(fewer.cg);
  std::vector<std::string> ten = five;
  ten.insert(ten.end(), five.begin(), five.end());
  const Type1Study biased = type1Study(ten, "2.0", "1.5", "2.5", {});
  EXPECT_TRUE(biased.biasSignificant);
  EXPECT_LT(*biased.cgk, *biased.cg);
}

}  // namespace
}  // namespace reports
