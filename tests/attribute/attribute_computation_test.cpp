// The attribute agreement computation against reference_figures.py, which
// works the same studies out from the definitions on its own.

#include "attribute/attribute_computation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attribute_fixtures.h"

namespace attributetest {
namespace {

using attribute::Agreement;
using attribute::AttributeResults;
using attribute::Reason;
using attribute::RatingScale;
using attribute::Statistic;
using attribute::Verdict;

// Lies outside the range of the kappas, Kendall's W and tau-b, -1 to 1, so it can't be mistaken
// for a real figure.
constexpr double kNA = -99.0;  // the reference's N/A in the tables below

// A percentage as matched / inspected with its interval, to the reference's
// four decimals.
struct Expected {
  // Initialised by position: parts matched, parts or ratings inspected, then the percentage and
  // its interval bounds, all three on a scale of 0 to 100 rather than 0 to 1.
  int matched, inspected;
  double percent, low, high;
};

// Checks the counts exactly and the three percentages to 5e-5, half a unit in the reference's
// fourth decimal. It has to return void, as ASSERT_TRUE leaves by a plain return; an agreement
// that is not available stops here with its reason as the message, and its numbers are not
// compared.
void expectAgreement(const Agreement& a, const Expected& e) {
  ASSERT_TRUE(a.available()) << attribute::reasonText(a.reason);
  EXPECT_EQ(a.matched, e.matched);
  EXPECT_EQ(a.inspected, e.inspected);
  EXPECT_NEAR(a.percent, e.percent, 5e-5);
  EXPECT_NEAR(a.interval.low, e.low, 5e-5);
  EXPECT_NEAR(a.interval.high, e.high, 5e-5);
}

// Checks a statistic to half a unit in its sixth decimal, or that it is not available when kNA is
// expected. The exact == on a double holds because kNA is handed through from the tables and never
// computed.
void expectStatistic(const Statistic& s, double value) {
  if (value == kNA) {
    EXPECT_FALSE(s.available());
    return;
  }
  ASSERT_TRUE(s.available()) << attribute::reasonText(s.reason);
  EXPECT_NEAR(s.value, value, 5e-7);
}

// The tables fill this by position, and the five doubles share one type, so a swapped pair would
// still compile. The order is Fleiss within, Fleiss against the standard, Cohen against the
// standard, Kendall within, tau-b against the standard.
struct AppraiserFigures {
  Expected within, vsStandard;
  double fleissWithin, fleissVsStandard, cohenVsStandard, kendallWithin, tauVsStandard;
};

// Compares every appraiser with its row of the table, appraiser A first. The sizes are asserted
// equal before the loop because both vectors are indexed together.
void expectAppraisers(const AttributeResults& r, const std::vector<AppraiserFigures>& expected, bool standard) {
  ASSERT_EQ(r.appraisers.size(), expected.size());
  for (std::size_t a = 0; a < expected.size(); ++a) {
    SCOPED_TRACE("appraiser " + std::string(1, static_cast<char>('A' + a)));
    const auto& x = r.appraisers[a];
    const AppraiserFigures& e = expected[a];
    expectAgreement(x.within, e.within);
    expectStatistic(x.fleissWithin, e.fleissWithin);
    expectStatistic(x.kendallWithin, e.kendallWithin);
    // Expected has no way to say N/A, so without a standard this row is left empty and skipped.
    // The statistics against the standard are still checked, since kNA can stand for them.
    if (standard) expectAgreement(x.vsStandard, e.vsStandard);
    expectStatistic(x.fleissVsStandard, e.fleissVsStandard);
    expectStatistic(x.cohenVsStandard, e.cohenVsStandard);
    expectStatistic(x.tauVsStandard, e.tauVsStandard);
  }
}

TEST(AttributeComputation, BinaryStudyWithStandard) {
  // Part 13 has a blank rating and drops out whole, which leaves 12 parts, six with the standard G
  // and six with NG. A is 11 of 12 within, as only part 8 varies between trials, but 10 of 12
  // against the standard: part 6 is rated G three times where the standard is NG, consistent yet
  // wrong.
  StudyFixture f = fixture(kBinaryStudy, 3, 3);
  const AttributeResults r = compute(f);
  EXPECT_EQ(r.studyReason, Reason::None);
  EXPECT_EQ(r.parts, 12);
  EXPECT_EQ(r.blankParts, 1);
  EXPECT_EQ(r.categories, (std::vector<std::string>{"G", "NG"}));
  expectAppraisers(r,
                   {{{11, 12, 91.6667, 61.5204, 99.7892}, {10, 12, 83.3333, 51.5862, 97.9137}, 0.883117, 0.773826,
                     0.777778, kNA, kNA},
                    {{10, 12, 83.3333, 51.5862, 97.9137}, {10, 12, 83.3333, 51.5862, 97.9137}, 0.777778, 0.888112,
                     0.888889, kNA, kNA},
                    {{9, 12, 75.0, 42.8142, 94.5139}, {8, 12, 66.6667, 34.8876, 90.0754}, 0.6625, 0.663492, 0.666667,
                     kNA, kNA}},
                   true);
  // A's kappas of trials 1 to 3 beside the standard, whose mean it shows.
  expectStatistic(r.appraisers[0].fleissVsStandardByTrial[1], 0.832168);
  // The trials are indexed from 1. Trial 2 is the lowest because A rates part 8 G there on top of
  // the wrong part 6. (0.832168 + 0.657143 + 0.832168) / 3 = 0.773826, the figure in A's row
  // above.
  expectStatistic(r.appraisers[0].fleissVsStandardByTrial[2], 0.657143);
  expectStatistic(r.appraisers[0].fleissVsStandardByTrial[3], 0.832168);
  // A part counts only when all nine ratings are the same: parts 1, 4, 7, 10 and 11. The standard
  // agrees on each of these, so the next line has the same figures.
  expectAgreement(r.between, {5, 12, 41.6667, 15.1652, 72.3330});
  expectAgreement(r.allVsStandard, {5, 12, 41.6667, 15.1652, 72.3330});
  expectStatistic(r.fleissBetween, 0.619849);
  // The figure for all appraisers is the mean of their own kappas, not a kappa over the pooled
  // ratings. Cohen's below is formed alike: (0.777778 + 0.888889 + 0.666667) / 3 = 0.777778.
  expectStatistic(r.fleissAllVsStandard, (0.773826 + 0.888112 + 0.663492) / 3);
  expectStatistic(r.cohenAllVsStandard, 0.777778);
  ASSERT_EQ(r.pairs.size(), 3u);
  // In the order A-B, A-C, B-C. Ratings are paired trial by trial, 12 x 3 = 36 to a pair: A and B
  // agree on 30, so po = 0.8333, and B's even split of 18 G and 18 NG makes pe = 0.5, which gives
  // 0.666667.
  const double pairKappas[] = {0.666667, 0.457831, 0.555556};
  for (std::size_t i = 0; i < 3; ++i) expectStatistic(r.pairs[i].cohen, pairKappas[i]);
  EXPECT_EQ(r.pairs[1].first, 1);
  EXPECT_EQ(r.pairs[1].second, 3);

  // Effectiveness, miss and false alarm rates over 18 ratings each side.
  const Expected miss[] = {{4, 18, 22.2222, 6.4092, 47.6373}, {1, 18, 5.5556, 0.1406, 27.2944},
                           {2, 18, 11.1111, 1.3751, 34.7120}};
  // The miss rate is taken over the ratings of NG parts and the false alarm rate over those of G
  // parts, each 6 parts x 3 trials = 18. C's four false alarms are part 5 in all three trials and
  // part 9 in the third.
  const Expected falseAlarm[] = {{0, 18, 0.0, 0.0, 18.5302}, {1, 18, 5.5556, 0.1406, 27.2944},
                                 {4, 18, 22.2222, 6.4092, 47.6373}};
  // One row an appraiser, with the columns effectiveness, miss rate, false alarm rate.
  const Verdict verdicts[][3] = {{Verdict::Marginal, Verdict::Unacceptable, Verdict::Acceptable},
                                 {Verdict::Marginal, Verdict::Unacceptable, Verdict::Marginal},
                                 {Verdict::Unacceptable, Verdict::Unacceptable, Verdict::Unacceptable}};
  for (std::size_t a = 0; a < 3; ++a) {
    SCOPED_TRACE(a);
    const auto& x = r.appraisers[a];
    // Effectiveness counts parts, not ratings: a part is matched only if every trial gives the
    // standard, just as in the agreement with the standard.
    EXPECT_EQ(x.effectiveness.matched, x.vsStandard.matched);
    expectAgreement(x.missRate, miss[a]);
    expectAgreement(x.falseAlarmRate, falseAlarm[a]);
    EXPECT_EQ(x.effectivenessVerdict, verdicts[a][0]);
    EXPECT_EQ(x.missVerdict, verdicts[a][1]);
    EXPECT_EQ(x.falseAlarmVerdict, verdicts[a][2]);
  }
  EXPECT_TRUE(r.verdictByEffectiveness);
  EXPECT_EQ(r.verdict, Verdict::Unacceptable);
  // Appraisers are numbered from 1 here, so 3 is C; 0 stands for none, as the ordinal study below
  // shows.
  EXPECT_EQ(r.worstAppraiser, 3);
  EXPECT_EQ(r.lowestWithin, 3);

  // The cross-tabulation of A against the standard, rows A's rating.
  EXPECT_EQ(r.appraisers[0].crossVsStandard, (attribute::CrossTable{{18, 4}, {0, 14}}));
  // The sum of the three appraisers' tables over 3 x 36 = 108 ratings. The upper right cell holds
  // the misses, 4 + 1 + 2 = 7, and the lower left the false alarms, 0 + 1 + 4 = 5.
  EXPECT_EQ(r.crossAllVsStandard, (attribute::CrossTable{{49, 7}, {5, 47}}));
}

TEST(AttributeComputation, OrdinalStudyWithKendall) {
  StudyFixture f = fixture(kOrdinalStudy, 3, 2, RatingScale::Ordinal);
  const AttributeResults r = compute(f);
  // Ordered by value: sorted as text, "-1" would come before "-2".
  EXPECT_EQ(r.categories, (std::vector<std::string>{"-2", "-1", "0", "1", "2"}));
  expectAppraisers(r,
                   {{{8, 10, 80.0, 44.3905, 97.4789}, {8, 10, 80.0, 44.3905, 97.4789}, 0.746835, 0.873418, 0.875,
                     0.981013, 0.955994},
                    {{7, 10, 70.0, 34.7547, 93.3260}, {7, 10, 70.0, 34.7547, 93.3260}, 0.620253, 0.810525, 0.8125,
                     0.968153, 0.937125},
                    {{6, 10, 60.0, 26.2378, 87.8448}, {6, 10, 60.0, 26.2378, 87.8448}, 0.496855, 0.748428, 0.75,
                     0.952532, 0.909095}},
                   true);
  // Only parts 5 and 8 have the same rating from all three appraisers in both trials.
  expectAgreement(r.between, {2, 10, 20.0, 2.5211, 55.6095});
  expectAgreement(r.allVsStandard, {2, 10, 20.0, 2.5211, 55.6095});
  expectStatistic(r.fleissBetween, 0.631285);
  expectStatistic(r.kendallBetween, 0.945032);
  expectStatistic(r.cohenAllVsStandard, 0.8125);
  const double cohen[] = {0.686520, 0.625, 0.559748}, tau[] = {0.905063, 0.876976, 0.832812};
  for (std::size_t i = 0; i < 3; ++i) {
    expectStatistic(r.pairs[i].cohen, cohen[i]);
    expectStatistic(r.pairs[i].tauB, tau[i]);
  }
  // No binary figures; the verdict by Fleiss' kappa between appraisers, fair.
  EXPECT_EQ(r.appraisers[0].effectiveness.reason, Reason::NotBinary);
  EXPECT_FALSE(r.verdictByEffectiveness);
  // With more than two categories there is no effectiveness to judge by, so the kappa between
  // appraisers decides: 0.631285 lies from 0.4 to 0.75, the fair band, which gives Marginal. No
  // appraiser is named worst, though the lowest agreement within, C's 60 %, still is.
  EXPECT_EQ(r.verdict, Verdict::Marginal);
  EXPECT_EQ(r.worstAppraiser, 0);
  EXPECT_EQ(r.lowestWithin, 3);
}

TEST(AttributeComputation, NominalStudyWithoutStandard) {
  StudyFixture f = fixture(kNominalStudy, 2, 2, RatingScale::Nominal, "");
  const AttributeResults r = compute(f);
  // In alphabetical order, not that of first appearance, which would put RED first.
  EXPECT_EQ(r.categories, (std::vector<std::string>{"BLU", "GRN", "RED"}));
  // The empty second entry is the agreement with the standard, which the false at the end keeps
  // from being read.
  expectAppraisers(r,
                   {{{6, 8, 75.0, 34.9144, 96.8146}, {}, 0.604938, kNA, kNA, kNA, kNA},
                    {{6, 8, 75.0, 34.9144, 96.8146}, {}, 0.623529, kNA, kNA, kNA, kNA}},
                   false);
  for (const auto& a : r.appraisers) {
    EXPECT_EQ(a.vsStandard.reason, Reason::NoStandard);
    EXPECT_EQ(a.fleissVsStandard.reason, Reason::NoStandard);
    EXPECT_EQ(a.kendallWithin.reason, Reason::NotOrdinal);
  }
  // Parts 1, 3, 5 and 8 are the ones rated alike by both appraisers in both trials.
  expectAgreement(r.between, {4, 8, 50.0, 15.7013, 84.2987});
  expectStatistic(r.fleissBetween, 0.617910);
  expectStatistic(r.pairs[0].cohen, 0.621302);
  EXPECT_EQ(r.allVsStandard.reason, Reason::NoStandard);
  EXPECT_EQ(r.verdict, Verdict::Marginal);
  EXPECT_EQ(r.lowestWithin, 1);  // A and B equal: the first
}

// One appraiser, binary G / NG with a standard: acceptParts parts whose
// standard is G and rejectParts whose standard is NG, each rated trials
// times; misses rate as many NG parts G once each, falseAlarms as many G
// parts NG once each, all on different parts.
StudyFixture binaryRates(int acceptParts, int rejectParts, int trials, int misses, int falseAlarms) {
  // Each altered rating spoils one whole part but only one rating on its side. For (25, 25, 5, 2,
  // 3) that is 45 of 50 parts, effectiveness 90 %, with a miss rate of 2 / 125 = 1.6 % and a false
  // alarm rate of 3 / 125 = 2.4 %. For the counts to hold, falseAlarms must not exceed
  // acceptParts, nor misses rejectParts.
  StudyFixture f;
  f.study.counts = {1, acceptParts + rejectParts, trials};
  f.study.acceptRating = "G";
  for (int p = 1; p <= acceptParts + rejectParts; ++p) {
    const bool accept = p <= acceptParts;
    f.ratings.standard(p) = accept ? "G" : "NG";
    for (int t = 1; t <= trials; ++t) f.ratings.rating(p, 1, t) = f.ratings.standard(p);
    // The overrides must follow the loop that fills in the standard, or it would write over them.
    // False alarms take the first parts and misses the first after acceptParts, so with 25
    // accepted parts and 2 misses these are parts 26 and 27.
    if (accept && p <= falseAlarms) f.ratings.rating(p, 1, 1) = "NG";
    if (!accept && p - acceptParts <= misses) f.ratings.rating(p, 1, 1) = "G";
  }
  return f;
}

TEST(AttributeComputation, EffectivenessMissAndFalseAlarmLimitsAreTheirOwnVerdict) {
  struct Case {
    const char* name;
    StudyFixture f;
    Verdict effectiveness, miss, falseAlarm;
  };
  // The cases sit on and just past each limit. Effectiveness is acceptable from 90 % and marginal
  // from 80 %; the miss rate is acceptable up to 2 % and marginal up to 5 %; the false alarm rate
  // is acceptable up to 5 % and marginal up to 10 %. The limit itself falls on the better side.
  Case cases[] = {
      // 25 + 25 parts x 5 trials: 125 ratings a side.
      {"effectiveness 90 %", binaryRates(25, 25, 5, 2, 3), Verdict::Acceptable, Verdict::Acceptable,
       Verdict::Acceptable},
      {"effectiveness 88 %", binaryRates(25, 25, 5, 2, 4), Verdict::Marginal, Verdict::Acceptable,
       Verdict::Acceptable},
      // 25 + 25 parts x 2 trials: 50 ratings a side.
      {"miss 2 %", binaryRates(25, 25, 2, 1, 0), Verdict::Acceptable, Verdict::Acceptable, Verdict::Acceptable},
      {"miss 4 %", binaryRates(25, 25, 2, 2, 0), Verdict::Acceptable, Verdict::Marginal, Verdict::Acceptable},
      {"miss 6 %", binaryRates(25, 25, 2, 3, 0), Verdict::Acceptable, Verdict::Unacceptable, Verdict::Acceptable},
      {"effectiveness 80 %", binaryRates(25, 25, 2, 5, 5), Verdict::Marginal, Verdict::Unacceptable,
       Verdict::Marginal},
      {"effectiveness 78 %", binaryRates(25, 25, 2, 5, 6), Verdict::Unacceptable, Verdict::Unacceptable,
       Verdict::Unacceptable},
      // 20 + 20 parts x 2 trials: 40 ratings a side.
      {"miss 5 %, false alarms 5 %", binaryRates(20, 20, 2, 2, 2), Verdict::Acceptable, Verdict::Marginal,
       Verdict::Acceptable},
      {"false alarms 7.5 %", binaryRates(20, 20, 2, 0, 3), Verdict::Acceptable, Verdict::Acceptable,
       Verdict::Marginal},
      {"false alarms 10 %", binaryRates(20, 20, 2, 0, 4), Verdict::Acceptable, Verdict::Acceptable,
       Verdict::Marginal},
      {"false alarms 12.5 %", binaryRates(20, 20, 2, 0, 5), Verdict::Marginal, Verdict::Acceptable,
       Verdict::Unacceptable},
  };
  // Taken by non-const reference because compute stores the address of the fixture's ratings in
  // its study. Setting it only at the call keeps it right after the fixture was put into the
  // table.
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AttributeResults r = compute(c.f);
    const auto& a = r.appraisers[0];
    EXPECT_EQ(a.effectivenessVerdict, c.effectiveness);
    EXPECT_EQ(a.missVerdict, c.miss);
    EXPECT_EQ(a.falseAlarmVerdict, c.falseAlarm);
    // The study is as bad as its worst figure. std::max finds that only while the enumerators rise
    // from Acceptable through Marginal to Unacceptable.
    EXPECT_EQ(r.verdict, std::max({c.effectiveness, c.miss, c.falseAlarm}));
    EXPECT_EQ(r.verdictReason, Reason::None);
  }
}

TEST(AttributeComputation, KappaBandsOnTheKappaAsShown) {
  using attribute::KappaBand;
  // The band is chosen after rounding to four decimals: 0.75006 becomes 0.7501 and is good,
  // 0.75004 becomes 0.7500 and is fair, 0.39996 becomes 0.4000 and is fair, 0.39994 becomes 0.3999
  // and is poor. Good starts above 0.75, while fair includes both 0.4 and 0.75.
  const std::pair<double, KappaBand> cases[] = {
      {0.7501, KappaBand::Good},  {0.75006, KappaBand::Good},  {0.75004, KappaBand::Fair}, {0.75, KappaBand::Fair},
      {0.4, KappaBand::Fair},     {0.39996, KappaBand::Fair},  {0.39994, KappaBand::Poor}, {-0.2, KappaBand::Poor},
  };
  for (const auto& [kappa, band] : cases) EXPECT_EQ(attribute::kappaBand({kappa, Reason::None}), band) << kappa;
  // The reason outranks the value: 0.9 would be good if it were available.
  EXPECT_EQ(attribute::kappaBand({0.9, Reason::OneCategory}), KappaBand::NotAvailable);
  EXPECT_EQ(attribute::bandText(KappaBand::Good), "Good agreement");
  EXPECT_EQ(attribute::verdictText(Verdict::Marginal), "Marginal");
}

TEST(AttributeComputation, WhatCannotBeHadIsNotAvailableWithItsReason) {
  // One trial: nothing within, agreement with the standard still counted.
  {
    StudyFixture f = fixture("G G NG\nNG NG NG\nG G G\n", 3, 1);
    const AttributeResults r = compute(f);
    EXPECT_EQ(r.appraisers[0].within.reason, Reason::OneTrial);
    EXPECT_EQ(r.appraisers[0].fleissWithin.reason, Reason::OneTrial);
    // B departs from the standard on part 1 alone, NG against G, so two of the three parts match.
    EXPECT_EQ(r.appraisers[1].vsStandard.matched, 2);
    EXPECT_EQ(r.lowestWithin, 0);
    EXPECT_TRUE(r.between.available());
  }
  // One appraiser: nothing between, no pairs.
  {
    StudyFixture f = fixture("G G G\nNG NG G\n", 1, 2);
    const AttributeResults r = compute(f);
    EXPECT_EQ(r.between.reason, Reason::OneAppraiser);
    EXPECT_EQ(r.fleissBetween.reason, Reason::OneAppraiser);
    EXPECT_TRUE(r.pairs.empty());
    EXPECT_TRUE(r.allVsStandard.available());
  }
  struct Case {
    const char* name;
    StudyFixture f;
    // The reasons expected for appraiser A's effectiveness, the kappa between appraisers, the
    // verdict and the study as a whole. One that stops the whole study shows in all four, while
    // one that concerns only the accept rating or the binary scale leaves the kappa between
    // appraisers available.
    Reason effectiveness, fleissBetween, verdict, study;
  };
  Case cases[] = {
      {"three ratings in a binary study", fixture("G G G  G G\nNG NG NG  NG M\n", 2, 2), Reason::NotBinary,
       Reason::None, Reason::NotBinary, Reason::None},
      {"accept rating none of them", fixture("OK OK OK  OK OK\nNO NO NO  NO NO\n", 2, 2), Reason::AcceptNotRated,
       Reason::None, Reason::AcceptNotRated, Reason::None},
      {"no accept rating", fixture("G G G  G G\nNG NG NG  NG NG\n", 2, 2, RatingScale::Binary, ""),
       Reason::NoAcceptRating, Reason::None, Reason::NoAcceptRating, Reason::None},
      {"no rejected standard", fixture("G G G  G G\nG G G  G NG\n", 2, 2), Reason::None, Reason::None,
       Reason::NoRejectStandard, Reason::None},
      {"every rating one category", fixture("- G G  G G\n- G G  G G\n", 2, 2), Reason::NoStandard,
       Reason::OneCategory, Reason::OneCategory, Reason::None},
      {"every part blank somewhere", fixture("G G _  G G\nNG NG NG  _ NG\n", 2, 2), Reason::NoCompletePart,
       Reason::NoCompletePart, Reason::NoCompletePart, Reason::NoCompletePart},
      {"a blank standard", fixture("_ G G  G G\nNG NG NG  NG NG\nG G G  G G\n", 2, 2), Reason::None,
       Reason::None, Reason::None, Reason::None},
      {"eleven ratings",
       fixture("- 1 2  3 4\n- 5 6  7 8\n- 9 10  11 1\n", 2, 2, RatingScale::Nominal), Reason::TooManyRatings,
       Reason::TooManyRatings, Reason::TooManyRatings, Reason::TooManyRatings},
      {"an ordinal rating not a number", fixture("1 1 1  1 1\n2 2 2  G 2\n", 2, 2, RatingScale::Ordinal),
       Reason::NotWholeNumber, Reason::NotWholeNumber, Reason::NotWholeNumber, Reason::NotWholeNumber},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AttributeResults r = compute(c.f);
    EXPECT_EQ(r.studyReason, c.study);
    EXPECT_EQ(r.appraisers[0].effectiveness.reason, c.effectiveness);
    EXPECT_EQ(r.fleissBetween.reason, c.fleissBetween);
    EXPECT_EQ(r.verdictReason, c.verdict);
    if (c.verdict != Reason::None) {
      EXPECT_EQ(r.verdict, Verdict::NotAvailable);
      // The prefix "N/A: " is five characters long.
      EXPECT_EQ(attribute::reasonText(c.verdict).substr(0, 5), "N/A: ");
    }
  }
  // The blank standard's part is left out, and counted.
  StudyFixture blankStandard = fixture("_ G G  G G\nNG NG NG  NG NG\nG G G  G G\n", 2, 2);
  const AttributeResults r = compute(blankStandard);
  EXPECT_EQ(r.parts, 2);
  EXPECT_EQ(r.blankParts, 1);
}

TEST(AttributeComputation, MeansOfKappasLeaveOutThoseNotAvailable) {
  // The standard is G throughout: A's trial 1, all G too, has one category
  // beside it and no kappa; its trial 2 rates one part NG and has one.
  StudyFixture f = fixture("G G G  G G\nG G NG  G G\n", 2, 2);
  const AttributeResults r = compute(f);
  const auto& a = r.appraisers[0];
  EXPECT_EQ(a.fleissVsStandardByTrial[1].reason, Reason::OneCategory);
  ASSERT_TRUE(a.fleissVsStandardByTrial[2].available());
  // The mean of one kappa, divided by one and not by the two trials. Trial 2 beside the standard
  // has three G and one NG: agreement 0.5, chance 0.625, kappa -0.125 / 0.375 = -0.333333.
  // Counting trial 1 as zero would halve it.
  EXPECT_DOUBLE_EQ(a.fleissVsStandard.value, a.fleissVsStandardByTrial[2].value);
  // B rates G throughout, as the standard: no kappa at all, and the mean of
  // all appraisers is A's alone.
  EXPECT_EQ(r.appraisers[1].fleissVsStandard.reason, Reason::OneCategory);
  EXPECT_DOUBLE_EQ(r.fleissAllVsStandard.value, a.fleissVsStandard.value);
}

TEST(AttributeComputation, OrdinalLabelsAreTheirWholeNumbers) {
  // Only the ordinal scale reads a rating as a number, dropping leading zeros and the sign of
  // zero. On a nominal scale "01" stays a name of its own.
  EXPECT_EQ(attribute::categoryLabel("01", RatingScale::Ordinal), "1");
  EXPECT_EQ(attribute::categoryLabel("-0", RatingScale::Ordinal), "0");
  EXPECT_EQ(attribute::categoryLabel(" NG", RatingScale::Binary), "NG");
  EXPECT_EQ(attribute::categoryLabel("01", RatingScale::Nominal), "01");
  // "01" and "1" are one rating on an ordinal scale.
  StudyFixture f = fixture("1 01 1  1 1\n-1 -1 -01  -1 -1\n", 2, 2, RatingScale::Ordinal);
  const AttributeResults r = compute(f);
  EXPECT_EQ(r.categories, (std::vector<std::string>{"-1", "1"}));
  // Both parts match although each is spelled in two ways, so ratings are compared by label and
  // not as typed.
  EXPECT_EQ(r.between.matched, 2);
}

}  // namespace
}  // namespace attributetest
