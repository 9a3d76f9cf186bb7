// The agreement statistics over counts against published examples and
// closed forms.

#include "attribute/agreement_statistics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace attribute {
namespace {

TEST(ClopperPearson, ExactBoundsAgainstBisectionAndClosedForms) {
  // Bounds in percent from the binomial distribution solved by bisection
  // (reference_figures.py); at x = 0 and x = n the one-sided closed forms
  // 1 - 0.025^(1/n) and 0.025^(1/n).
  struct Case {
    int x, n;
    double low, high;
  };
  const Case cases[] = {
      {42, 50, 70.88736934, 92.82992328}, {45, 50, 78.18646336, 96.67249064}, {39, 50, 64.03881114, 88.47341740},
      {3, 300, 0.20670072, 2.89445113},   {0, 10, 0.0, 30.84971078},          {10, 10, 69.15028922, 100.0},
      {1, 1, 2.5, 100.0},                  {0, 1, 0.0, 97.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + " of " + std::to_string(c.n));
    const Interval i = clopperPearson(c.x, c.n);
    EXPECT_NEAR(100.0 * i.low, c.low, 1e-7);
    EXPECT_NEAR(100.0 * i.high, c.high, 1e-7);
  }
  EXPECT_NEAR(clopperPearson(0, 50).high, 1.0 - std::pow(0.025, 1.0 / 50.0), 1e-12);
  EXPECT_NEAR(clopperPearson(50, 50).low, std::pow(0.025, 1.0 / 50.0), 1e-12);
}

TEST(FleissKappa, PublishedExampleAndChanceAgreementOne) {
  // Ten subjects, fourteen raters, five categories: kappa 0.20993.
  const std::vector<std::vector<int>> counts = {{0, 0, 0, 0, 14}, {0, 2, 6, 4, 2}, {0, 0, 3, 5, 6}, {0, 3, 9, 2, 0},
                                                {2, 2, 8, 1, 1},  {7, 7, 0, 0, 0}, {3, 2, 6, 3, 0}, {2, 5, 3, 2, 2},
                                                {6, 5, 2, 1, 0},  {0, 2, 2, 3, 7}};
  ASSERT_TRUE(fleissKappa(counts).has_value());
  EXPECT_NEAR(*fleissKappa(counts), 0.209931, 5e-7);
  // Full agreement in two categories is 1; every rating one category has no kappa.
  EXPECT_DOUBLE_EQ(*fleissKappa({{3, 0}, {0, 3}, {3, 0}}), 1.0);
  EXPECT_FALSE(fleissKappa({{0, 3}, {0, 3}}).has_value());
  EXPECT_FALSE(fleissKappa({}).has_value());
  EXPECT_FALSE(fleissKappa({{1, 0}, {0, 1}}).has_value());  // one rater: no pairs to agree
}

TEST(CohenKappa, PublishedTablesAndTheirEdges) {
  struct Case {
    CrossTable table;
    double kappa;
  };
  // Two raters, yes / no: po 0.70, pe 0.50 gives 0.4; the classic pair of
  // tables of equal agreement 0.60 gives 0.1304 and 0.2593.
  const Case cases[] = {
      {{{20, 5}, {10, 15}}, 0.4},
      {{{45, 15}, {25, 15}}, 0.130435},
      {{{25, 35}, {5, 35}}, 0.259259},
      {{{5, 0}, {0, 5}}, 1.0},
      {{{0, 5}, {5, 0}}, -1.0},
      {{{0, 7}, {0, 0}}, 0.0},  // both always one category, but not the same
  };
  for (const Case& c : cases) EXPECT_NEAR(*cohenKappa(c.table), c.kappa, 5e-7);
  EXPECT_FALSE(cohenKappa({{7, 0}, {0, 0}}).has_value());
  EXPECT_FALSE(cohenKappa({{0, 0}, {0, 0}}).has_value());
}

TEST(KendallStatistics, RanksAgreeingReversedAndTied) {
  EXPECT_DOUBLE_EQ(*kendallW({{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}}), 1.0);
  EXPECT_DOUBLE_EQ(*kendallW({{1, 2, 3, 4}, {4, 3, 2, 1}}), 0.0);
  // With ties: judges (1,1,2) and (1,2,2): mid-ranks (1.5,1.5,3) and
  // (1,2.5,2.5), rank sums 2.5 4 5.5, S = 4.5, T = 6 + 6:
  // W = 54 / (4 x 24 - 2 x 12) = 0.75.
  EXPECT_DOUBLE_EQ(*kendallW({{1, 1, 2}, {1, 2, 2}}), 0.75);
  EXPECT_FALSE(kendallW({{2, 2, 2}, {1, 1, 1}}).has_value());
  EXPECT_FALSE(kendallW({{1, 2, 3}}).has_value());
  EXPECT_FALSE(kendallW({{1}, {2}}).has_value());

  EXPECT_DOUBLE_EQ(*kendallTauB({{2, 0, 0}, {0, 2, 0}, {0, 0, 2}}), 1.0);
  EXPECT_DOUBLE_EQ(*kendallTauB({{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}), -1.0);
  // x = (1,1,2,2), y = (1,2,1,2): one concordant and one discordant pair.
  EXPECT_DOUBLE_EQ(*kendallTauB({{1, 1}, {1, 1}}), 0.0);
  // (1,1) (1,2) (2,2): one concordant pair, one tie in x, one in y:
  // 1 / sqrt(2 x 2).
  EXPECT_DOUBLE_EQ(*kendallTauB({{1, 1}, {0, 1}}), 0.5);
  EXPECT_FALSE(kendallTauB({{3, 2}, {0, 0}}).has_value());
}

}  // namespace
}  // namespace attribute
