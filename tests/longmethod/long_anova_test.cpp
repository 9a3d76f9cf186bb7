/*
 * Checks the crossed analysis of variance at two levels: gageAnova on a CrossedStudy of numbers,
 * and longStudyAnova, which starts from the grid of cell texts. manualStudy and manualGrid fill
 * these two inputs from the same reference texts, so both paths are held against one set of
 * published figures. Other tests use small hand-made studies, or delete and blank cells of the
 * grid, to reach an interaction that is kept, ratios without a value and the reasons given when
 * there is no analysis.
 */
#include "longmethod/long_anova.h"

#include <gtest/gtest.h>

#include "manual_long_study.h"

#include <string>
#include <vector>

namespace longmethod {
namespace {

// Reference: Measurement Systems Analysis Reference Manual, Fourth Edition:
// the gage R&R example (appraisers A, B, C; ten parts; three trials) worked
// by the analysis of variance. Published ANOVA table: Appraiser df 2,
// SS 3.1673, MS 1.58363, F 79.41; Parts df 9, SS 88.3619, MS 9.81799,
// F 492.29; Appraiser by Part df 18, SS 0.3590, MS 0.01994, F 0.434;
// Equipment df 60, SS 2.7589, MS 0.04598; Total df 89, SS 94.6471. With the
// interaction pooled: variances 0.039973 (repeatability), 0.051455
// (appraiser), 1.086447 (part); standard deviations EV 0.199933,
// AV 0.226838, GRR 0.302373, PV 1.042327; % of total variation 18.4, 20.9,
// 27.9, 96.0; % contribution 3.4, 4.4, 7.8, 92.2; ndc 4.
CrossedStudy manualStudy() {
  // Sizes run part, operator, trial, but the reference texts are indexed operator, trial, part.
  // With three operators and three trials, swapping o and t would stay in range and only show as
  // wrong figures.
  CrossedStudy s(10, 3, 3);
  for (int o = 0; o < 3; ++o)
    for (int t = 0; t < 3; ++t)
      for (int p = 0; p < 10; ++p)
        s.at(p, o, t) = std::stod(testsupport::kManualLongStudy[static_cast<std::size_t>(o)][static_cast<std::size_t>(t)]
                                                               [static_cast<std::size_t>(p)]);
  return s;
}

TEST(GageAnova, ManualExampleTableWithInteraction) {
  const GageAnova a = gageAnova(manualStudy(), {}, std::nullopt);
  // Stops here on a wrong row count, because the loop below indexes five rows by position.
  ASSERT_EQ(a.withInteraction.size(), 5u);
  struct Expected {
    std::string source;
    int df;
    double ss, ms, f;
  };
  // The 0.0 entries for F and MS stand for figures a row does not have; the limits i < 4 and i < 3
  // below keep them from being compared.
  const std::vector<Expected> expected = {{"Part", 9, 88.3619, 9.81799, 492.29},
                                          {"Operator", 2, 3.1673, 1.58363, 79.41},
                                          {"Operator x Part", 18, 0.3590, 0.01994, 0.434},
                                          {"Repeatability", 60, 2.7589, 0.04598, 0.0},
                                          {"Total", 89, 94.6471, 0.0, 0.0}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const AnovaRow& r = a.withInteraction[i];
    SCOPED_TRACE(r.source);
    EXPECT_EQ(r.source, expected[i].source);
    EXPECT_EQ(r.df, expected[i].df);
    EXPECT_NEAR(r.ss, expected[i].ss, 5e-4);
    if (i < 4) {
      EXPECT_NEAR(*r.ms, expected[i].ms, 5e-5 * std::max(1.0, expected[i].ms));
    }
    if (i < 3) {
      // The tolerance grows with the figure, since large F ratios carry more of the published
      // rounding: 492.29 is allowed about 0.25, 0.434 only 0.005.
      EXPECT_NEAR(*r.f, expected[i].f, 5e-3 * std::max(1.0, expected[i].f / 10));
    }
  }
  // Repeatability is the error term and has no F of its own; Total carries no mean square. Both
  // must be empty, not zero.
  EXPECT_FALSE(a.withInteraction[3].f);
  EXPECT_FALSE(a.withInteraction[4].ms);
}

TEST(GageAnova, ManualExamplePoolsTheInteractionAndGivesThePublishedComponents) {
  const GageAnova a = gageAnova(manualStudy(), {}, std::nullopt);
  ASSERT_TRUE(a.interactionP);
  EXPECT_GT(*a.interactionP, 0.95);  // F 0.434 on 18 and 60 degrees of freedom
  EXPECT_TRUE(a.interactionPooled);
  ASSERT_EQ(a.pooled.size(), 4u);
  // Pooling adds the interaction to repeatability: df 18 + 60 = 78, and MS (0.3590 + 2.7589) / 78
  // = 0.039973. The interaction row is gone, so repeatability moves up to index 2.
  EXPECT_EQ(a.pooled[2].df, 78);
  EXPECT_NEAR(*a.pooled[2].ms, 0.039973, 1e-6);
  EXPECT_LT(*a.pooled[0].p, 1e-10);

  struct Expected {
    VarianceSource source;
    const char* name;
    double variance, sd, percentStudy, percentContribution;
  };
  for (const Expected& e :
       std::vector<Expected>{{VarianceSource::Repeatability, "Repeatability", 0.039973, 0.199933, 18.4, 3.4},
                             {VarianceSource::Operator, "Operator", 0.051455, 0.226838, 20.9, 4.4},
                             {VarianceSource::GageRR, "Total Gage R&R", 0.091428, 0.302373, 27.9, 7.8},
                             {VarianceSource::PartToPart, "Part-to-Part", 1.086447, 1.042327, 96.0, 92.2}}) {
    SCOPED_TRACE(e.name);
    const VarianceComponent& c = a.component(e.source);
    EXPECT_EQ(c.source, e.name);
    EXPECT_NEAR(c.variance, e.variance, 2e-6);
    EXPECT_NEAR(c.standardDeviation, e.sd, 2e-6);
    // value() throws on an empty percentage and so fails the test, where dereferencing it would be
    // undefined.
    EXPECT_NEAR(c.percentStudyVariation.value(), e.percentStudy, 0.05);
    EXPECT_NEAR(c.percentContribution.value(), e.percentContribution, 0.05);
    // 5.15 is the study variation multiplier that the default options must give.
    EXPECT_NEAR(c.studyVariation, 5.15 * e.sd, 1e-5);
  }
  // 1.41 x 1.042327 / 0.302373 is about 4.86; the count is cut to 4, not rounded to 5.
  EXPECT_EQ(a.distinctCategories, 4);
  EXPECT_THROW(a.component(VarianceSource::Interaction), std::out_of_range);
}

TEST(GageAnova, AlphaDecidesWhetherTheInteractionStaysAndTheMultiplierScalesStudyVariation) {
  // Operator B reads part 1 high and part 2 low: a strong interaction.
  CrossedStudy s(3, 2, 2);
  // Indexed part, operator, trial. Trials differ by at most 0.1 while the operators disagree by
  // 0.9 to 1.0 on parts 1 and 2, so the interaction stands far above repeatability.
  const double y[3][2][2] = {{{1.0, 1.1}, {1.9, 2.0}}, {{2.0, 2.1}, {1.0, 1.1}}, {{3.0, 3.1}, {3.0, 3.05}}};
  for (int p = 0; p < 3; ++p)
    for (int o = 0; o < 2; ++o)
      for (int t = 0; t < 2; ++t) s.at(p, o, t) = y[p][o][t];
  // Alpha 0.05, multiplier 6 and tolerance 2.
  const GageAnova kept = gageAnova(s, {0.05, 6.0}, 2.0);
  ASSERT_TRUE(kept.interactionP);
  EXPECT_LT(*kept.interactionP, 0.05);
  EXPECT_FALSE(kept.interactionPooled);
  EXPECT_TRUE(kept.pooled.empty());
  const VarianceComponent& interaction = kept.component(VarianceSource::Interaction);
  EXPECT_GT(interaction.variance, 0.0);
  EXPECT_NEAR(kept.component(VarianceSource::Reproducibility).variance,
              kept.component(VarianceSource::Operator).variance + interaction.variance, 1e-12);
  const VarianceComponent& gage = kept.component(VarianceSource::GageRR);
  EXPECT_NEAR(gage.studyVariation, 6.0 * gage.standardDeviation, 1e-12);
  ASSERT_TRUE(gage.percentTolerance);
  EXPECT_NEAR(*gage.percentTolerance, 100.0 * 6.0 * gage.standardDeviation / 2.0, 1e-9);

  // No p-value lies below an alpha of 0, so even this strong interaction is pooled.
  const GageAnova pooledAnyway = gageAnova(s, {0.0, 5.15}, std::nullopt);
  EXPECT_TRUE(pooledAnyway.interactionPooled);
  EXPECT_FALSE(pooledAnyway.component(VarianceSource::GageRR).percentTolerance);
}

TEST(GageAnova, DegenerateStudiesGiveNoTestInsteadOfDividingByZero) {
  CrossedStudy same(3, 2, 2);  // every reading 0
  const GageAnova a = gageAnova(same, {}, 1.0);
  for (const AnovaRow& r : a.withInteraction) EXPECT_FALSE(r.f) << r.source;
  EXPECT_FALSE(a.distinctCategories);
  EXPECT_FALSE(a.component(VarianceSource::Total).percentStudyVariation);
  EXPECT_FALSE(a.component(VarianceSource::Repeatability).percentContribution);
  EXPECT_EQ(a.notAvailable, std::vector<std::string>{"no variation: every reading the same"});

  CrossedStudy onePart(1, 3, 2);
  // One reading of 1 among zeros gives both operator and repeatability variation: SS 1/3 on 2 df
  // against 1/2 on 3 df. The operator F therefore exists, while a single part leaves 0 df for
  // parts and no F.
  onePart.at(0, 1, 0) = 1.0;
  const GageAnova b = gageAnova(onePart, {}, std::nullopt);
  EXPECT_TRUE(b.interactionPooled);  // no interaction term to keep
  EXPECT_FALSE(b.withInteraction[0].f);
  EXPECT_TRUE(b.withInteraction[1].f);
  // A single trial leaves repeatability 2 x 2 x 0 = 0 degrees of freedom, which is refused by an
  // exception.
  EXPECT_THROW(gageAnova(CrossedStudy(2, 2, 1), {}, std::nullopt), std::invalid_argument);
}

// The manual's study in the grid as MSR-AVR holds it.
LongMeasurementGrid manualGrid(const StudyCounts& counts) {
  LongMeasurementGrid grid;
  grid.clear(counts);
  for (int o = 1; o <= counts.operators; ++o)
    for (int t = 1; t <= counts.trials; ++t)
      for (int p = 1; p <= counts.parts; ++p)
        grid.cell(p, o, t) = testsupport::kManualLongStudy[static_cast<std::size_t>(o - 1)]
                                                          [static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(p - 1)];
  return grid;
}

TEST(LongStudyAnova, TheGridGivesTheManualsFiguresOverThePartsNotDeleted) {
  // Operators, parts, trials: not the order CrossedStudy takes.
  const StudyCounts counts{3, 10, 3};
  LongMeasurementGrid grid = manualGrid(counts);
  const LongAnova whole = longStudyAnova(grid, counts, 2.0);
  ASSERT_TRUE(whole.analysis) << whole.notAvailable;
  EXPECT_NEAR(whole.analysis->withInteraction[0].ss, 88.3619, 5e-4);
  EXPECT_NEAR(*whole.analysis->component(VarianceSource::GageRR).percentTolerance, 100.0 * 5.15 * 0.302373 / 2.0, 1e-3);

  // A deleted part leaves the study (its DELETED texts are not readings).
  grid.deletePart(10, counts);
  const LongAnova nine = longStudyAnova(grid, counts, std::nullopt);
  ASSERT_TRUE(nine.analysis) << nine.notAvailable;
  // Nine parts leave 9 - 1 = 8 df for parts and 9 x 3 x 3 - 1 = 80 in total.
  EXPECT_EQ(nine.analysis->withInteraction[0].df, 8);
  EXPECT_EQ(nine.analysis->withInteraction[4].df, 80);
}

TEST(LongStudyAnova, BlankCellsAndNoPartsGiveNoAnalysisWithTheReason) {
  const StudyCounts counts{3, 10, 3};
  struct Case {
    const char* name;
    // Part, operator, trial. The "several" case lists part 7 before part 2, yet the reason must
    // name part 2: the first blank goes by position in the grid, not by the order of blanking.
    std::vector<LongCell> blanks;
    bool deleteAll;
    std::string why;
  } cases[] = {
      {"one blank", {{4, 2, 3}}, false, "N/A: blank cell part 4, operator B, trial 3"},
      {"several", {{7, 3, 1}, {2, 1, 2}}, false, "N/A: 2 blank cells, first part 2, operator A, trial 2"},
      {"every part deleted", {}, true, "N/A: every part deleted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LongMeasurementGrid grid = manualGrid(counts);
    for (const LongCell& b : c.blanks) grid.cell(b.part, b.op, b.trial) = "        ";
    if (c.deleteAll)
      for (int p = 1; p <= counts.parts; ++p) grid.deletePart(p, counts);
    const LongAnova a = longStudyAnova(grid, counts, 1.0);
    EXPECT_FALSE(a.analysis);
    EXPECT_EQ(a.notAvailable, c.why);
  }
  // A blank cell of a deleted part is no reading either way.
  LongMeasurementGrid grid = manualGrid(counts);
  grid.deletePart(3, counts);
  // Blanked after the deletion, which writes its own text into the part's cells and would
  // otherwise cover the blank.
  grid.cell(3, 2, 2) = "";
  EXPECT_TRUE(blankCells(grid, counts).empty());
  EXPECT_TRUE(longStudyAnova(grid, counts, std::nullopt).analysis);
}

}  // namespace
}  // namespace longmethod
