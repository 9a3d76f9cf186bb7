#include "methodkit/headline.h"

#include <gtest/gtest.h>

#include "workbench/numbers.h"

namespace methodkit {
namespace {

// The bands of a method without a verdict are the gage verdict's, on the
// magnitude (a linearity may be negative); not available stays N/A.
TEST(Headline, PercentStandingTakesTheGageVerdictsBands) {
  const struct {
    float percent;
    Standing standing;
  } cases[] = {{0.0f, Standing::Acceptable},          {9.99f, Standing::Acceptable},
               {10.0f, Standing::Marginal},           {30.0f, Standing::Marginal},
               {30.01f, Standing::Unacceptable},      {-9.99f, Standing::Acceptable},
               {-45.0f, Standing::Unacceptable},      {workbench::notAvailableValue(), Standing::NotAvailable}};
  for (const auto& c : cases) EXPECT_EQ(percentStanding(c.percent), c.standing) << c.percent;
  EXPECT_EQ(standingOf(GageVerdict::NotAvailable), Standing::NotAvailable);
  EXPECT_EQ(standingText(Standing::Unacceptable), "unacceptable");
  EXPECT_EQ(standingText(Standing::NotAvailable), "N/A");
  // Worst first is the order of the enumeration.
  EXPECT_LT(Standing::Unacceptable, Standing::Marginal);
  EXPECT_LT(Standing::Acceptable, Standing::NotAvailable);
}

TEST(Headline, FigureKeepsTheShortestValueAndTheScreensTextWithoutItsBlanks) {
  const HeadlineFigure f = headlineFigure("grr", 5.95f, "  5.9 ", "unused");
  ASSERT_TRUE(f.value);
  EXPECT_EQ(*f.value, 5.95);
  EXPECT_EQ(f.text, "5.9");
  EXPECT_EQ(f.reason, "");
  const HeadlineFigure none = headlineFigure("grr", workbench::notAvailableValue(), "", "no tolerance");
  EXPECT_FALSE(none.value);
  EXPECT_EQ(none.text, "N/A");
  EXPECT_EQ(none.reason, "no tolerance");
}

}  // namespace
}  // namespace methodkit
