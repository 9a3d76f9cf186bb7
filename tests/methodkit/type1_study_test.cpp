// The Type 1 study of the method kit under ranges other than MSR-CGK's
// template: the lab's own K and L the report tool takes for the Type 1
// study beside an accuracy study's raw readings.

#include "methodkit/type1_computation.h"

#include "methodkit/not_available.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace methodkit {
namespace {

// The report tool's options for the accuracy study: K 0.1 to 100 %, L 1 to 12.
const Type1Ranges kLabRanges{0.1, 100.0, {}, 1.0, 12.0};

Type1Specification spec(const std::string& reference, const std::string& minimum, const std::string& maximum,
                        const std::string& k = "20", const std::string& l = "6") {
  return {reference, minimum, maximum, k, l, kLabRanges};
}

// Reference: Measurement Systems Analysis Reference Manual, Fourth Edition,
// the bias example by the independent sample method: reference value 6.00,
// fifteen readings. Published: average 6.0067, repeatability standard
// deviation 0.2120, bias 0.0067, t 0.1215 (from the rounded standard error
// 0.0547), 14 degrees of freedom, t(0.975) 2.145, 95 % interval of the bias
// -0.1107 to 0.1241: the bias is not significant.
const std::vector<std::string> kBiasExample = {"5.8", "5.7", "5.9", "5.9", "6.0", "6.1", "6.0", "6.1",
                                               "6.4", "6.3", "6.0", "6.1", "6.2", "5.6", "6.0"};

TEST(Type1Study, ManualBiasExample) {
  const Type1Results r = computeType1(kBiasExample, spec("6.00", "", ""));
  EXPECT_EQ(r.readings, 15);
  EXPECT_NEAR(r.mean, 6.0067, 5e-5);
  EXPECT_NEAR(r.standardDeviation, 0.2120, 5e-5);
  EXPECT_NEAR(r.bias, 0.0067, 5e-5);
  EXPECT_NEAR(r.t, 0.1215, 1e-3);
  EXPECT_NEAR(r.confidenceLow, -0.1107, 5e-4);
  EXPECT_NEAR(r.confidenceHigh, 0.1241, 5e-4);
  EXPECT_GT(r.p, 0.9);
  EXPECT_FALSE(r.biasSignificant);
  EXPECT_FALSE(available(r.cg));  // no tolerance
  EXPECT_EQ(r.shortfall, Type1Shortfall::NoTolerance);
}

TEST(Type1Study, CapabilityIndicesFollowTheConventionsGiven) {
  // Cg and Cgk of the bias example against a tolerance of 0.8, computed
  // independently: K 20 %, L 6 give 0.125774 and 0.115293; K 15 %, L 4 give
  // 0.141496 and 0.125774 (L 4 outside the template is a lab's rule).
  const Type1Results common = computeType1(kBiasExample, spec("6.00", "5.6", "6.4"));
  EXPECT_NEAR(common.cg, 0.125774, 1e-6);
  EXPECT_NEAR(common.cgk, 0.115293, 1e-6);
  const Type1Results company = computeType1(kBiasExample, spec("6.00", "5.6", "6.4", "15", "4"));
  EXPECT_NEAR(company.cg, 0.141496, 1e-6);
  EXPECT_NEAR(company.cgk, 0.125774, 1e-6);
  // The lab's ranges take an L the template does not, and refuse one beyond them.
  EXPECT_EQ(computeType1(kBiasExample, spec("6.00", "5.6", "6.4", "20", "3")).shortfall, Type1Shortfall::None);
  EXPECT_EQ(computeType1(kBiasExample, spec("6.00", "5.6", "6.4", "20", "13")).shortfall,
            Type1Shortfall::StudyVariation);
  EXPECT_EQ(computeType1(kBiasExample, spec("6.00", "5.6", "6.4", "60", "6")).shortfall, Type1Shortfall::None);
}

TEST(Type1Study, TooFewOrEqualReadingsLeaveOutWhatCannotBeComputed) {
  const Type1Results one = computeType1(std::vector<std::string>{"2.5"}, spec("2.0", "1.5", "2.5"));
  EXPECT_FLOAT_EQ(one.bias, 0.5f);
  EXPECT_FALSE(available(one.standardDeviation));
  EXPECT_FALSE(available(one.t));
  const Type1Results equal = computeType1(std::vector<std::string>{"2.0", "2.0", "2.0"}, spec("2.0", "1.5", "2.5"));
  EXPECT_EQ(equal.standardDeviation, 0.0f);
  EXPECT_FALSE(available(equal.cg));
  EXPECT_EQ(computeType1(std::vector<std::string>{}, spec("0", "1", "2")).shortfall, Type1Shortfall::NoReadings);
  // A clearly biased gage, with fewer than 10 readings: the bias test stands,
  // the capability verdict is N/A and says why.
  const Type1Results biased =
      computeType1(std::vector<std::string>{"2.1", "2.11", "2.09", "2.1", "2.12"}, spec("2.0", "1.5", "2.5"));
  EXPECT_TRUE(biased.biasSignificant);
  EXPECT_EQ(biased.verdict, Type1Verdict::NotAvailable);
  EXPECT_EQ(biased.shortfall, Type1Shortfall::FewReadings);
}

}  // namespace
}  // namespace methodkit
