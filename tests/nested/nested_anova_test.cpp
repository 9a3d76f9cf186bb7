/*
 * Runs nestedAnova on whole studies and compares every table figure with reference values, then
 * feeds it studies that leave some figures without a value. The fixture rows become readings and
 * counts, go in with a specification of typed texts, and come back as ANOVA rows, components, a
 * verdict and a list of reasons. A figure that cannot be computed is expected as an empty
 * optional, with the reason listed, and the order of the reasons counts. The last tests take the
 * verdict bands and the reading of two template texts. The tests share only constant fixtures, so
 * they can run in any order.
 */
#include "nested/nested_anova.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "nested_fixtures.h"

namespace nested {
namespace {

using methodkit::GageVerdict;
using nestedtest::StudyRows;

// Figures from nested_reference.py, printed with 10 significant digits.
void expectNear(const std::optional<double>& got, double want, const std::string& what) {
  // ASSERT_TRUE leaves only this helper: a missing figure is reported by name, the dereference
  // below is not reached, and the calling test goes on with its next figure.
  ASSERT_TRUE(got.has_value()) << what;
  // The tolerance is relative above 1 and absolute below it: 2.12e-7 for a wanted 106, 2e-9 for
  // 0.0247. Ten printed digits are off by at most 5e-10 of the value, so rounding of the reference
  // fits inside.
  EXPECT_NEAR(*got, want, 2e-9 * std::max(1.0, std::fabs(want))) << what;
}

// One component's line. In the hand-worked study the gage variance 2 has sd 1.414214, times 6 a
// study variation of 8.485281, which is 21.21 % of the tolerance 40. Contribution is a share of
// the total variance (2 of 21), percentStudy a share of the total sd, so only the contributions
// add up to 100.
struct ComponentFigures {
  double variance, contribution, sd, studyVariation, percentStudy;
  // Empty where the specification gives no tolerance; the test then demands that the figure be
  // absent, not zero.
  std::optional<double> percentTolerance;
};

// Arrays run operator, part within operator, repeatability, total. They get shorter because the
// total has no mean square, and neither repeatability nor the total has an F or p.
struct Case {
  const char* name;
  const StudyRows* rows;
  NestedSpecification spec;
  // For o operators, b parts and n readings: o-1, o(b-1), ob(n-1) and obn-1, so 3x5x2 gives 2, 12,
  // 15 and 29.
  std::array<int, 4> df;
  std::array<double, 4> ss;
  std::array<double, 3> ms;
  std::array<double, 2> f, p;
  std::array<ComponentFigures, 5> components;  // GRR, repeatability, reproducibility, part, total
  // About 1.41 times the part sd over the gage sd, cut to a whole number but at least 1:
  // hand-worked 4.35 gives 4, the historical 0.45 case 1.59 gives 1, and a part variation of 0
  // still gives 1.
  int ndc;
  GageVerdict verdict;
  bool onTolerance;
  std::vector<NestedReason> reasons;
};

// Built on the first call and kept, so the returned reference stays valid; the rows are pointers
// to the shared fixtures.
const std::vector<Case>& cases() {
  // The hand-worked case shows the arithmetic: F is 18/40 = 0.45 for operators, tested against
  // parts, and 40/2 = 20 for parts. Part variance is (40-2)/2 = 19; reproducibility is (18-40)/4 =
  // -5.5, floored at 0. A historical deviation replaces the total: 0.45 squared is 0.2025, less
  // the gage's 0.0889 leaves 0.1136 for the parts.
  static const std::vector<Case> kCases = {
      {"hand-worked 2x2x2, reproducibility floored",
       &nestedtest::kHandWorked,
       {"0", "40", "", "6"},
       {1, 2, 4, 7},
       {18, 80, 8, 106},
       {18, 40, 2},
       {0.45, 20},
       {0.5714285714, 0.00826446281},
       {{{2, 9.523809524, 1.414213562, 8.485281374, 30.86066999, 21.21320344},
         {2, 9.523809524, 1.414213562, 8.485281374, 30.86066999, 21.21320344},
         {0, 0, 0, 0, 0, 0},
         {19, 90.47619048, 4.358898944, 26.15339366, 95.11897312, 65.38348415},
         {21, 100, 4.582575695, 27.49545417, 100, 68.73863542}}},
       4,
       GageVerdict::MayBeAcceptable,
       true,
       {NestedReason::ReproducibilityFloored}},
      {"burst 3x5x2",
       &nestedtest::kBurst,
       {"12.0", "14.0", "", "6"},
       {2, 12, 15, 29},
       {1.504666667, 1.32, 0.37, 3.194666667},
       {0.7523333333, 0.11, 0.02466666667},
       {6.839393939, 4.459459459},
       {0.01041454636, 0.003950341983},
       {{{0.0889, 67.57030656, 0.2981610303, 1.788966182, 82.2011597, 89.4483091},
         {0.02466666667, 18.74841652, 0.1570562532, 0.9423375192, 43.2994417, 47.11687596},
         {0.06423333333, 48.82189004, 0.2534429587, 1.520657752, 69.87266278, 76.03288762},
         {0.04266666667, 32.42969344, 0.2065591118, 1.239354671, 56.94707494, 61.96773354},
         {0.1315666667, 100, 0.3627211969, 2.176327181, 100, 108.8163591}}},
       1,
       GageVerdict::NeedsImprovement,
       true,
       {}},
      {"burst 3x5x2 with a historical standard deviation",
       &nestedtest::kBurst,
       {"12.0", "14.0", "0.45", "6"},
       {2, 12, 15, 29},
       {1.504666667, 1.32, 0.37, 3.194666667},
       {0.7523333333, 0.11, 0.02466666667},
       {6.839393939, 4.459459459},
       {0.01041454636, 0.003950341983},
       {{{0.0889, 43.90123457, 0.2981610303, 1.788966182, 66.25800674, 89.4483091},
         {0.02466666667, 12.18106996, 0.1570562532, 0.9423375192, 34.9013896, 47.11687596},
         {0.06423333333, 31.72016461, 0.2534429587, 1.520657752, 56.3206575, 76.03288762},
         {0.1136, 56.09876543, 0.3370459909, 2.022275946, 74.89910909, 101.1137973},
         {0.2025, 100, 0.45, 2.7, 100, 135}}},
       1,
       GageVerdict::NeedsImprovement,
       true,
       {}},
      {"historical below the gage, L 5.15, no tolerance",
       &nestedtest::kBurst,
       {"", "14.0", "0.2", "5.15"},
       {2, 12, 15, 29},
       {1.504666667, 1.32, 0.37, 3.194666667},
       {0.7523333333, 0.11, 0.02466666667},
       {6.839393939, 4.459459459},
       {0.01041454636, 0.003950341983},
       {{{0.0889, 222.25, 0.2981610303, 1.535529306, 149.0805152, std::nullopt},
         {0.02466666667, 61.66666667, 0.1570562532, 0.8088397039, 78.5281266, std::nullopt},
         {0.06423333333, 160.5833333, 0.2534429587, 1.305231237, 126.7214794, std::nullopt},
         {0, 0, 0, 0, 0, std::nullopt},
         {0.04, 100, 0.2, 1.03, 100, std::nullopt}}},
       1,
       GageVerdict::NeedsImprovement,
       false,
       {NestedReason::HistoricalBelowGage, NestedReason::NoTolerance}},
      {"hardness 3x10x3",
       &nestedtest::kHardness,
       {"58", "62", "", "6"},
       {2, 27, 60, 89},
       {3.557555556, 21.98566667, 0.7599999999, 26.30322222},
       {1.778777778, 0.8142839506, 0.01266666666},
       {2.184468669, 64.28557506},
       {0.132027204, 7.004910716e-35},
       {{{0.0448164609, 14.36322727, 0.2116989865, 1.270193919, 37.89884862, 31.75484798},
         {0.01266666666, 4.059539918, 0.1125462868, 0.6752777206, 20.14829997, 16.88194301},
         {0.03214979424, 10.30368735, 0.179303637, 1.075821822, 32.09935724, 26.89554555},
         {0.2672057613, 85.63677273, 0.5169194921, 3.101516953, 92.54013871, 77.53792382},
         {0.3120222222, 100, 0.5585894935, 3.351536961, 100, 83.78842402}}},
       3,
       GageVerdict::NeedsImprovement,
       true,
       {}},
      {"operators alike 2x3x2",
       &nestedtest::kOperatorsAlike,
       {"9", "12", "", "6"},
       {1, 4, 6, 11},
       {0.01333333333, 5.253333333, 0.12, 5.386666667},
       {0.01333333333, 1.313333333, 0.02},
       {0.01015228426, 65.66666667},
       {0.9245904996, 4.380630376e-05},
       {{{0.02, 3, 0.1414213562, 0.8485281374, 17.32050808, 28.28427125},
         {0.02, 3, 0.1414213562, 0.8485281374, 17.32050808, 28.28427125},
         {0, 0, 0, 0, 0, 0},
         {0.6466666667, 97, 0.8041558721, 4.824935233, 98.48857802, 160.8311744},
         {0.6666666667, 100, 0.8164965809, 4.898979486, 100, 163.2993162}}},
       8,
       GageVerdict::MayBeAcceptable,
       true,
       {NestedReason::ReproducibilityFloored}},
  };
  return kCases;
}

TEST(NestedAnova, TablesAndComponentsMatchTheReference) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const NestedResults r = nestedAnova(nestedtest::readingsOf(*c.rows), nestedtest::countsOf(*c.rows), c.spec);
    // Ends the whole test, later cases included, since every check below needs a filled table.
    ASSERT_TRUE(r.analysed);
    for (std::size_t i = 0; i < kAnovaSources; ++i) {
      EXPECT_EQ(r.anova[i].df, c.df[i]) << i;
      expectNear(r.anova[i].ss, c.ss[i], "SS " + std::to_string(i));
    }
    for (std::size_t i = 0; i < 3; ++i) expectNear(r.anova[i].ms, c.ms[i], "MS " + std::to_string(i));
    EXPECT_FALSE(r.row(AnovaSource::Total).ms);
    EXPECT_FALSE(r.row(AnovaSource::Repeatability).f);
    for (std::size_t i = 0; i < 2; ++i) {
      expectNear(r.anova[i].f, c.f[i], "F " + std::to_string(i));
      ASSERT_TRUE(r.anova[i].p);
      // p gets a tighter bound than expectNear, whose absolute 2e-9 would be coarse for small
      // values. The 1e-15 covers rounding in p values near zero, such as the hardness study's
      // 7.0e-35.
      EXPECT_NEAR(*r.anova[i].p, c.p[i], 2e-9 * c.p[i] + 1e-15) << "p " << i;
    }
    for (std::size_t i = 0; i < kComponents; ++i) {
      const NestedComponent& got = r.components[i];
      const ComponentFigures& want = c.components[i];
      const std::string which = "component " + std::to_string(i);
      expectNear(got.variance, want.variance, which + " variance");
      expectNear(got.percentContribution, want.contribution, which + " % contribution");
      expectNear(got.standardDeviation, want.sd, which + " sd");
      expectNear(got.studyVariation, want.studyVariation, which + " study variation");
      expectNear(got.percentStudyVariation, want.percentStudy, which + " % study variation");
      if (want.percentTolerance)
        expectNear(got.percentTolerance, *want.percentTolerance, which + " % tolerance");
      else
        EXPECT_FALSE(got.percentTolerance) << which;
    }
    EXPECT_EQ(r.distinctCategories, c.ndc);
    EXPECT_EQ(r.verdict, c.verdict);
    EXPECT_EQ(r.verdictOnTolerance, c.onTolerance);
    EXPECT_EQ(r.reasons, c.reasons);
  }
}

NestedReadings constantStudy(const char* text) {
  NestedReadings readings;
  for (int o = 1; o <= 2; ++o)
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 2; ++k) readings.text(o, p, k) = text;
  return readings;
}

TEST(NestedAnova, EveryReadingTheSameGivesNAWithItsReasonNotAStop) {
  // The tolerance is 6 - 4 = 2, so % tolerance is 0/2 = 0 and exists, while shares of the total
  // variation would be 0/0 and are left empty.
  const NestedResults r = nestedAnova(constantStudy("5.00"), {2, 2, 2}, {"4", "6", "", "6"});
  ASSERT_TRUE(r.analysed);
  EXPECT_EQ(r.row(AnovaSource::Total).ss, 0.0);
  EXPECT_FALSE(r.row(AnovaSource::Operator).f);  // no MS part to test against
  EXPECT_FALSE(r.row(AnovaSource::PartWithinOperator).f);
  EXPECT_FALSE(r.component(Component::GageRR).percentStudyVariation);
  EXPECT_FALSE(r.component(Component::GageRR).percentContribution);
  EXPECT_EQ(r.component(Component::GageRR).percentTolerance, 0.0);
  EXPECT_FALSE(r.distinctCategories);
  EXPECT_EQ(r.reasons, std::vector<NestedReason>{NestedReason::NoVariation});
  // Judged on % tolerance, which is there: 0.
  EXPECT_EQ(r.verdict, GageVerdict::Ok);
  EXPECT_EQ(reasonText(r, NestedReason::NoVariation), "N/A: no variation, every reading the same");

  // With no tolerance either, both bases of the verdict are gone, and each missing basis adds its
  // own reason.
  const NestedResults untoleranced = nestedAnova(constantStudy("5.00"), {2, 2, 2}, {"", "", "", "6"});
  EXPECT_EQ(untoleranced.verdict, GageVerdict::NotAvailable);
  EXPECT_EQ(untoleranced.reasons, (std::vector<NestedReason>{NestedReason::NoVariation, NestedReason::NoTolerance}));
}

TEST(NestedAnova, NoGageVariationLeavesTheCategoriesOut) {
  // Each part read the same twice, the operators alike (their mean squares
  // below the parts', so reproducibility is floored): all of it is
  // part-to-part.
  NestedReadings readings;
  // Both operators average 2, so their mean square is 0. The parts lie 1 from that mean: SS 8 on 2
  // degrees of freedom, mean square 4, variance (4-0)/2 = 2. Reproducibility is (0-4)/4 = -1,
  // floored at 0, which leaves the parts 100 %.
  const char* values[2][2] = {{"1", "3"}, {"3", "1"}};
  for (int o = 1; o <= 2; ++o)
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 2; ++k) readings.text(o, p, k) = values[o - 1][p - 1];
  const NestedResults r = nestedAnova(readings, {2, 2, 2}, {"0", "10", "", "6"});
  EXPECT_EQ(r.component(Component::GageRR).variance, 0.0);
  EXPECT_EQ(r.component(Component::PartToPart).percentContribution, 100.0);
  // The category count divides by the gage sd, which is 0 here.
  EXPECT_FALSE(r.distinctCategories);
  EXPECT_FALSE(r.row(AnovaSource::PartWithinOperator).f);  // MS repeatability 0
  EXPECT_EQ(r.reasons,
            (std::vector<NestedReason>{NestedReason::ReproducibilityFloored, NestedReason::NoGageVariation}));
  EXPECT_EQ(r.verdict, GageVerdict::Ok);
}

TEST(NestedAnova, BlankReadingsLeaveTheAnalysisOutAndNameTheFirst) {
  struct Blank {
    std::vector<ReadingCell> cells;
    const char* text;
  };
  // The second entry lists its cells out of order on purpose: the reason names the first blank by
  // operator, part and reading, not by the order of blanking.
  const Blank blanks[] = {
      {{{2, 3, 1}}, "N/A: blank reading operator B, part 3, reading 1"},
      {{{3, 5, 2}, {1, 4, 2}, {2, 1, 1}}, "N/A: 3 blank readings, first operator A, part 4, reading 2"},
      // Blanks only count within the counts; a blank of all blanks counts.
      {{{1, 1, 1}}, "N/A: blank reading operator A, part 1, reading 1"},
  };
  for (const Blank& b : blanks) {
    NestedReadings readings = nestedtest::readingsOf(nestedtest::kBurst);
    // Only the third entry touches operator A's part 1, so it alone tries a text of spaces; the
    // others use an empty text.
    for (const ReadingCell& c : b.cells) readings.text(c) = c.op == 1 && c.part == 1 ? "   " : "";
    const NestedResults r = nestedAnova(readings, nestedtest::countsOf(nestedtest::kBurst), {"12", "14", "", "6"});
    EXPECT_FALSE(r.analysed);
    EXPECT_FALSE(r.row(AnovaSource::Operator).ss);
    EXPECT_FALSE(r.component(Component::GageRR).variance);
    EXPECT_EQ(r.verdict, GageVerdict::NotAvailable);
    ASSERT_EQ(r.reasons, std::vector<NestedReason>{NestedReason::BlankReading});
    EXPECT_EQ(reasonText(r, NestedReason::BlankReading), b.text);
  }
  // A reading past the counts is no part of the study.
  NestedReadings readings = nestedtest::readingsOf(nestedtest::kBurst);
  EXPECT_TRUE(nestedAnova(readings, {3, 5, 2}, {}).analysed);
  // Asking for a third reading, or below for a fourth operator, reaches cells the fixture never
  // filled, and they count as blank.
  EXPECT_FALSE(nestedAnova(readings, {3, 5, 3}, {}).analysed);
  EXPECT_FALSE(nestedAnova(readings, {4, 5, 2}, {}).analysed);
}

TEST(NestedAnova, VerdictIsOnToleranceElseOnStudyVariationInTheKitsBands) {
  // The hand-worked study's gage R&R sd is sqrt(2); with L 6 its study
  // variation is 8.485281374. A tolerance of 100 gives 8.49 %, of 40 21.2 %.
  const auto verdict = [](const char* max) {
    // The minimum is 0, so the maximum typed is the tolerance itself; 20 gives 8.485/20 = 42.4 %.
    return nestedAnova(nestedtest::readingsOf(nestedtest::kHandWorked), {2, 2, 2}, {"0", max, "", "6"}).verdict;
  };
  EXPECT_EQ(verdict("100"), GageVerdict::Ok);
  EXPECT_EQ(verdict("40"), GageVerdict::MayBeAcceptable);
  EXPECT_EQ(verdict("20"), GageVerdict::NeedsImprovement);
  EXPECT_EQ(methodkit::verdictText(verdict("100")), "Gage System is O.K.");
}

TEST(NestedAnova, TemplateTextsOfTheStudyVariationAndHistoricalDeviation) {
  EXPECT_EQ(studyVariationOf("6"), 6.0);
  EXPECT_EQ(studyVariationOf("6.00"), 6.0);
  EXPECT_EQ(studyVariationOf(" 5.15"), 5.15);
  // Only the values 6 and 5.15 are taken, compared as numbers, so "6.00" passes and "5.2" does
  // not.
  for (const char* refused : {"", "5", "4", "5.2", "-6"}) EXPECT_FALSE(studyVariationOf(refused)) << refused;
  EXPECT_TRUE(historicalOf("").valid);
  // A blank is valid but carries no deviation, which differs from a refused text: callers must
  // look at both members.
  EXPECT_FALSE(historicalOf("   ").deviation);
  EXPECT_EQ(historicalOf("0.45").deviation, 0.45);
  for (const char* refused : {"0", "-1", ".", "X"}) EXPECT_FALSE(historicalOf(refused).valid) << refused;
}

}  // namespace
}  // namespace nested
