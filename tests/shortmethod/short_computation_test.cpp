#include "shortmethod/short_computation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "workbench/numbers.h"

namespace shortmethod {
namespace {

using E = ShortElement;
using workbench::isNotAvailable;

// texts[part - 1][operator - 1]
using PartTexts = std::vector<std::vector<std::string>>;

struct Study {
  ShortMeasurementGrid grid;
  ShortCounts counts;
};

Study studyOf(const PartTexts& texts) {
  Study s;
  s.counts = {static_cast<int>(texts[0].size()), static_cast<int>(texts.size())};
  for (std::size_t p = 0; p < texts.size(); ++p)
    for (std::size_t o = 0; o < texts[p].size(); ++o)
      s.grid.cell(static_cast<int>(p + 1), static_cast<int>(o + 1)) = texts[p][o];
  return s;
}

ShortComputation compute(const PartTexts& texts, const methodkit::SpecificationTexts& spec = {}) {
  const Study s = studyOf(texts);
  return computeShortResults(s.grid, s.counts, spec);
}

// ---------------------------------------------------------------------------
// Reference: Measurement Systems Analysis Reference Manual, Third Edition,
// the gage study by the range method: two appraisers, five parts.
// Published: ranges .05 .05 .05 .10 .10, average range 0.07, d2* 1.19,
// GRR (one standard deviation) 0.07 / 1.19 = 0.0588; with the process
// standard deviation 0.0777 of a previous study, % GRR 75.7. Here the
// process spread is typed as 6 x 0.0777 = 0.4662 and GR&R is 5.15
// standard deviations.
const PartTexts kManualStudy = {
    {"0.85", "0.80"}, {"0.75", "0.70"}, {"1.00", "0.95"}, {"0.45", "0.55"}, {"0.50", "0.60"}};

TEST(ManualExample, GivesThePublishedFigures) {
  const ShortComputation c = compute(kManualStudy, {"", "", "0.4662"});
  const float expectedRanges[] = {0.05f, 0.05f, 0.05f, 0.10f, 0.10f};
  for (int p = 0; p < 5; ++p) EXPECT_NEAR(c.ranges[static_cast<std::size_t>(p)], expectedRanges[p], 1e-6) << p;
  EXPECT_NEAR(c.results[E::AverageRange], 0.07, 1e-6);
  EXPECT_EQ(c.d2Star, 1.19f);
  EXPECT_NEAR(c.results[E::Repeatability], 0.0588, 5e-5);
  EXPECT_NEAR(c.results[E::GageRR], 5.15 * 0.07 / 1.19, 1e-5);
  EXPECT_NEAR(c.results[E::ProcessVariation], 5.15 * 0.0777, 1e-5);
  EXPECT_NEAR(c.results[E::PercentOfProcess], 75.7, 0.05);
  EXPECT_TRUE(isNotAvailable(c.results[E::Tolerance]));
  EXPECT_TRUE(isNotAvailable(c.results[E::PercentOfTolerance]));
  EXPECT_EQ(c.dataMask, "#.##");
  EXPECT_EQ(c.dataDecimals, 2);
}

TEST(ManualExample, FiguresAreSingleWithTheSingleConstant) {
  const ShortComputation c = compute(kManualStudy, {"0.4", "0.8", "0.4662"});
  const ShortResults& r = c.results;
  // Sums and quotients in single; 5.15 is the single 5.15 also where it
  // multiplies the double value of the process text.
  float sum = 0.0f;
  for (float range : c.ranges) sum += range;
  EXPECT_EQ(r[E::AverageRange], sum / 5.0f);
  EXPECT_EQ(r[E::GageRR], r[E::AverageRange] / 1.19f * 5.15f);
  EXPECT_EQ(r[E::ProcessVariation], static_cast<float>(0.4662 * static_cast<double>(5.15f) / 6.0));
  EXPECT_EQ(r[E::Tolerance], static_cast<float>(0.8 - 0.4));
  EXPECT_EQ(r[E::PercentOfTolerance], r[E::GageRR] / r[E::Tolerance] * 100.0f);
  EXPECT_NEAR(r[E::PercentOfTolerance], 75.7, 0.05);
}

// ---------------------------------------------------------------------------
// d2* by parts and operators.

TEST(D2Star, FollowsTheShortMethodTable) {
  const float table[10][4] = {
      {1.41f, 1.91f, 2.24f, 2.48f}, {1.28f, 1.81f, 2.15f, 2.40f}, {1.23f, 1.77f, 2.12f, 2.38f},
      {1.21f, 1.75f, 2.11f, 2.37f}, {1.19f, 1.74f, 2.10f, 2.36f}, {1.18f, 1.73f, 2.09f, 2.35f},
      {1.17f, 1.73f, 2.09f, 2.35f}, {1.17f, 1.72f, 2.08f, 2.35f}, {1.16f, 1.72f, 2.08f, 2.34f},
      {1.16f, 1.72f, 2.08f, 2.34f}};
  for (int parts = 1; parts <= 10; ++parts)
    for (int operators = 2; operators <= 5; ++operators) {
      const PartTexts texts(static_cast<std::size_t>(parts),
                            std::vector<std::string>(static_cast<std::size_t>(operators), "1"));
      EXPECT_EQ(compute(texts).d2Star, table[parts - 1][operators - 2]) << parts << " x " << operators;
    }
}

TEST(D2Star, CornersDivideTheAverageRange) {
  // 2 operators, 1 part: range 1.41, so one standard deviation exactly 1.
  EXPECT_EQ(compute({{"0", "1.41"}}).results[E::Repeatability], 1.0f);
  // 5 operators, 10 parts.
  const PartTexts wide(10, {"1", "3.34", "2", "3", "1.5"});
  const ShortComputation c = compute(wide);
  EXPECT_EQ(c.d2Star, 2.34f);
  EXPECT_EQ(c.results[E::Repeatability], c.results[E::AverageRange] / 2.34f);
  EXPECT_NEAR(c.results[E::Repeatability], 1.0, 1e-6);
}

// ---------------------------------------------------------------------------
// Ranges.

TEST(PartRanges, AnEmptyCellCountsAsZero) {
  const ShortComputation c = compute({{"12.5", ""}, {"", "-3"}, {"-", "1.2.3"}});
  EXPECT_EQ(c.ranges[0], 12.5f);
  EXPECT_EQ(c.ranges[1], 3.0f);
  EXPECT_EQ(c.ranges[2], 1.2f);  // a lone "-" is 0, "1.2.3" is 1.2
  EXPECT_EQ(c.ranges[3], 0.0f);  // beyond the parts: untouched
}

TEST(PartRanges, AreTakenInDoubleAndHeldAsSingle) {
  // In single, 12.5 - 12.2 would be 0.3000002.
  EXPECT_EQ(compute({{"12.2", "12.5", "12.3"}}).ranges[0], 0.3f);
}

TEST(PartRanges, EmptyOrEqualReadingsGiveZeroFigures) {
  for (const std::string& reading : {std::string(), std::string("7.5")}) {
    const ShortComputation c = compute(PartTexts(4, {reading, reading, reading}), {"1", "2", "6"});
    const ShortResults& r = c.results;
    for (E e : {E::AverageRange, E::Repeatability, E::GageRR, E::PercentOfTolerance, E::PercentOfProcess})
      EXPECT_EQ(r[e], 0.0f) << "'" << reading << "' element " << static_cast<int>(e);
    EXPECT_EQ(shortVerdict(r), "Gage System is O.K.");
  }
}

// ---------------------------------------------------------------------------
// Tolerance and process variation.

TEST(Specification, ToleranceAndProcessRules) {
  struct Case {
    methodkit::SpecificationTexts texts;
    bool toleranceAvailable;
    float tolerance;
    bool processAvailable;
  };
  const Case cases[] = {
      {{"", "5", "6"}, false, 0, true},        // blank minimum: no tolerance even with a maximum
      {{"   ", "5", "6"}, false, 0, true},
      {{"5", "", "6"}, true, 5, true},         // blank maximum counts as 0
      {{"2", "2.0", "6"}, false, 0, true},     // equal specs
      {{"9.5", "10.25", "  "}, true, 0.75f, false},
      {{"-1", "1", "0"}, true, 2, true},
  };
  for (const Case& k : cases) {
    const ShortResults r = compute({{"1", "2"}}, k.texts).results;
    SCOPED_TRACE("min '" + k.texts.minimumSpec + "' max '" + k.texts.maximumSpec + "' process '" +
                 k.texts.process + "'");
    EXPECT_EQ(!isNotAvailable(r[E::Tolerance]), k.toleranceAvailable);
    EXPECT_EQ(!isNotAvailable(r[E::PercentOfTolerance]), k.toleranceAvailable);
    if (k.toleranceAvailable) {
      EXPECT_EQ(r[E::Tolerance], k.tolerance);
    }
    EXPECT_EQ(!isNotAvailable(r[E::ProcessVariation]), k.processAvailable);
  }
}

TEST(Specification, AZeroProcessSpreadGivesNoPercentage) {
  const ShortResults r = compute({{"1", "2"}}, {"", "", "0"}).results;
  EXPECT_EQ(r[E::ProcessVariation], 0.0f);
  EXPECT_TRUE(isNotAvailable(r[E::PercentOfProcess]));
}

// ---------------------------------------------------------------------------
// Verdict.

TEST(Verdict, BoundsOfPercentOfTolerance) {
  const struct {
    float percent;
    std::string_view verdict;
  } cases[] = {
      {0.0f, "Gage System is O.K."},
      {9.99f, "Gage System is O.K."},
      {10.0f, "Gage may be acceptable based upon importance of application."},
      {30.0f, "Gage may be acceptable based upon importance of application."},
      {30.01f, "Gage system needs improvement. Make every effort to correct."},
      {workbench::notAvailableValue(), "N/A"},  // no tolerance: nothing judged
  };
  for (const auto& k : cases) {
    ShortResults r;
    r[E::PercentOfTolerance] = k.percent;
    EXPECT_EQ(shortVerdict(r), k.verdict) << k.percent;
  }
}

TEST(Verdict, WithoutToleranceIsNotAvailable) {
  EXPECT_EQ(shortVerdict(compute({{"1", "2"}}, {"", "3", "6"}).results), "N/A");
  EXPECT_EQ(shortVerdict(compute({{"1", "2"}}, {"3", "3", "6"}).results), "N/A");
}

// ---------------------------------------------------------------------------
// DataMask and DataDecimals.

TEST(DataMask, ComesFromOperatorAOnly) {
  const struct {
    PartTexts texts;
    std::string mask;
    int decimals;
  } cases[] = {
      {{{"12.50", "1"}, {"12.5", "1"}, {"3", "1"}}, "##.##", 2},
      {{{"12.5", "1"}, {"9.125", "1"}, {"10", "1"}}, "##.###", 3},
      {{{"1.5", "1.12345"}, {"2", "100.5"}}, "#.#", 1},  // B's decimals do not widen it
      {{{"", "1.25"}, {"", "3"}}, ".", 0},                // no digits in operator A's column
      {{{"-0.5 ", "1"}}, "##.#", 1},                      // the sign counts, trailing blanks do not
  };
  for (const auto& k : cases) {
    const ShortComputation c = compute(k.texts);
    EXPECT_EQ(c.dataMask, k.mask) << k.texts[0][0];
    EXPECT_EQ(c.dataDecimals, k.decimals) << k.texts[0][0];
  }
}

TEST(DataMask, OnlyThePartsOfTheStudyAreExamined) {
  Study s = studyOf({{"1.5", "2"}, {"1.25", "2"}});
  s.grid.cell(3, 1) = "123.4567";  // left from a study with more parts
  const ShortComputation c = computeShortResults(s.grid, s.counts, {});
  EXPECT_EQ(c.dataMask, "#.##");
}

}  // namespace
}  // namespace shortmethod
