#include "methodkit/specification_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "workbench/numbers.h"

namespace methodkit {
namespace {

TEST(SpecificationRules, Tolerance) {
  struct Case {
    std::string minimum, maximum;
    bool available;
    float tolerance;
  };
  const Case cases[] = {
      {"9.9", "10.1", true, static_cast<float>(std::fabs(9.9 - 10.1))},
      {"5", "", true, 5.0f},          // a blank maximum is 0
      {"", "10", false, 0.0f},        // no minimum: no tolerance
      {"   ", "10", false, 0.0f},
      {"2.5", "2.50", false, 0.0f},   // equal specifications
      {"12", "4", true, 8.0f},
  };
  for (const Case& c : cases) {
    const float t = toleranceOf(c.minimum, c.maximum);
    EXPECT_EQ(!workbench::isNotAvailable(t), c.available) << c.minimum << " / " << c.maximum;
    if (c.available) {
      EXPECT_EQ(t, c.tolerance) << c.minimum << " / " << c.maximum;
    }
  }
}

TEST(SpecificationRules, ProcessIsScaledFromSixToTheStudySpread) {
  EXPECT_EQ(processAtStudySpread(0.6, 5.15), static_cast<float>(0.6 * 5.15 / 6.0));
  // The short method multiplies by the single 5.15, which is not the double 5.15.
  EXPECT_EQ(processAtStudySpread(6.0, static_cast<double>(kStudySpreadSigmas)),
            static_cast<float>(static_cast<double>(5.15f)));
}

TEST(SpecificationRules, GageVerdictBoundsAndTexts) {
  struct Case {
    float percent;
    GageVerdict verdict;
  };
  const Case cases[] = {{9.99f, GageVerdict::Ok},
                        {10.0f, GageVerdict::MayBeAcceptable},
                        {30.0f, GageVerdict::MayBeAcceptable},
                        {30.01f, GageVerdict::NeedsImprovement},
                        {workbench::notAvailableValue(), GageVerdict::Ok}};
  for (const Case& c : cases) EXPECT_EQ(gageVerdict(c.percent), c.verdict) << c.percent;
  EXPECT_EQ(verdictText(GageVerdict::Ok), "Gage System is O.K.");
  EXPECT_EQ(verdictText(GageVerdict::MayBeAcceptable),
            "Gage may be acceptable based upon importance of application.");
  EXPECT_EQ(verdictText(GageVerdict::NeedsImprovement),
            "Gage system needs improvement. Make every effort to correct.");
  EXPECT_EQ(verdictText(GageVerdict::NotAvailable), "N/A");
}

}  // namespace
}  // namespace methodkit
