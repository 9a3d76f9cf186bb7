#include "longmethod/long_computation.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "workbench/numbers.h"
#include "manual_long_study.h"

namespace longmethod {
namespace {

using workbench::isNotAvailable;
using workbench::notAvailableValue;

// texts[operator - 1][trial - 1][part - 1]
using StudyTexts = std::vector<std::vector<std::vector<std::string>>>;

LongMeasurementGrid gridOf(const StudyTexts& texts) {
  LongMeasurementGrid grid;
  for (std::size_t o = 0; o < texts.size(); ++o)
    for (std::size_t t = 0; t < texts[o].size(); ++t)
      for (std::size_t p = 0; p < texts[o][t].size(); ++p)
        grid.cell(static_cast<int>(p + 1), static_cast<int>(o + 1), static_cast<int>(t + 1)) =
            texts[o][t][p];
  return grid;
}

StudyCounts countsOf(const StudyTexts& texts) {
  return {static_cast<int>(texts.size()), static_cast<int>(texts[0][0].size()),
          static_cast<int>(texts[0].size())};
}

// Every operator reads every part the same way, trial by trial.
StudyTexts uniformStudy(int operators, int parts, const std::vector<std::string>& trialTexts) {
  StudyTexts texts(static_cast<std::size_t>(operators));
  for (auto& op : texts)
    for (const std::string& text : trialTexts) op.emplace_back(static_cast<std::size_t>(parts), text);
  return texts;
}

// ---------------------------------------------------------------------------
// Reference: Measurement Systems Analysis Reference Manual, Fourth Edition,
// the gage repeatability and reproducibility example worked by the average
// and range method (data collection sheet and report): appraisers A, B, C,
// ten parts, three trials.
//
// Published figures: R-bar A 0.184, B 0.513, C 0.328; X-bar A 0.1903,
// B 0.0683, C -0.2543; R-double-bar 0.3417; X-diff 0.4446 (from the rounded
// averages); UCL 0.8816 (2.58 x 0.3417, unrounded); part averages 0.169
// -0.851 1.099 0.367 -1.064 -0.186 0.454 -0.342 1.940 -1.571, Rp 3.511.
// Report (one standard deviation): EV 0.20188, AV 0.22963, GRR 0.30575,
// PV 1.10456, TV 1.14610; %EV 17.6, %AV 20.0, %GRR 26.7, %PV 96.4; ndc 5.
// The manual's report multiplies by K1 = 0.5908, K2 = 0.5231, K3 = 0.3146,
// that is 1/d2* with d2* to more places (K2 = 1/1.9115); this system divides
// by the d2* of its table (1.693, 1.91, 3.18), so its report figures agree
// with the published ones to within 0.2 % of a standard deviation and a few
// hundredths of a percent.
const StudyTexts& kManualStudy = testsupport::kManualLongStudy;

TEST(ManualExample, StageOneGivesThePublishedDataSheetFigures) {
  const LongComputation c = computeLongStudy(gridOf(kManualStudy), countsOf(kManualStudy), {});
  const LongAveragesAndRanges& s = c.averagesAndRanges;
  EXPECT_EQ(s.dataMask, "##.##");  // "-0.56": two characters before the point
  EXPECT_EQ(s.dataDecimals, 2);

  // Appraiser A's ranges as on the data sheet; rounded to two decimals they
  // are the singles nearest to the decimal figures.
  const float rangesA[] = {0.35f, 0.12f, 0.17f, 0.17f, 0.12f, 0.23f, 0.16f, 0.14f, 0.27f, 0.11f};
  for (int p = 1; p <= 10; ++p) EXPECT_EQ(s.R(p, 1), rangesA[p - 1]) << "part " << p;

  EXPECT_NEAR(s.RB(1), 0.184, 0.0005);
  EXPECT_NEAR(s.RB(2), 0.513, 0.0005);
  EXPECT_NEAR(s.RB(3), 0.328, 0.0005);
  EXPECT_NEAR(s.rDoubleBar(), 0.3417, 0.00005);
  EXPECT_NEAR(s.XA(1), 0.1903, 0.00005);
  EXPECT_NEAR(s.XA(2), 0.0683, 0.00005);
  EXPECT_NEAR(s.XA(3), -0.2543, 0.00005);
  EXPECT_NEAR(s.xDiff(), 0.4446, 0.0001);  // published from the rounded averages
  const double partAverages[] = {0.169, -0.851, 1.099, 0.367, -1.064, -0.186, 0.454, -0.342, 1.940, -1.571};
  for (int p = 1; p <= 10; ++p) EXPECT_NEAR(s.PA(p), partAverages[p - 1], 0.0005) << "part " << p;
  EXPECT_NEAR(s.rp, 3.511, 0.0005);
  // 2.58 x R-double-bar is 0.8815 (0.8816 from the rounded 0.3417); the
  // limit is kept to the decimals of the data.
  EXPECT_EQ(s.ucl, 0.88f);
}

TEST(ManualExample, ReportAgreesWithThePublishedFigures) {
  const LongComputation c = computeLongStudy(gridOf(kManualStudy), countsOf(kManualStudy), {});
  const LongResults& r = c.results;
  EXPECT_EQ(r.effectiveParts, 10);
  EXPECT_EQ(r.subgroups, 16);  // 30 subgroups read the d2 row

  // One standard deviation is the slot over 5.15.
  const struct {
    LongSlot slot;
    double published;
  } sigmas[] = {{kEV, 0.20188}, {kAV, 0.22963}, {kGageRR, 0.30575}, {kPV, 1.10456}, {kTV, 1.14610}};
  for (const auto& f : sigmas)
    EXPECT_NEAR(r[f.slot] / 5.15, f.published, 0.002 * f.published) << "slot " << f.slot;

  // Percent of study variation to the published tenth; %AV within the
  // rounding of K2 (20.04 published, 20.06 here).
  EXPECT_EQ(std::round(r[kEVPercentTV] * 10.0f) / 10.0f, 17.6f);
  EXPECT_EQ(std::round(r[kGageRRPercentTV] * 10.0f) / 10.0f, 26.7f);
  EXPECT_EQ(std::round(r[kPVPercentTV] * 10.0f) / 10.0f, 96.4f);
  EXPECT_NEAR(r[kAVPercentTV], 20.04, 0.05);
  EXPECT_EQ(std::floor(r[kDistinctCategories]), 5.0f);
  EXPECT_EQ(c.verdicts.categories, CategoriesVerdict::Acceptable);

  // No tolerance and no process were given.
  EXPECT_TRUE(isNotAvailable(r[kTolerance]));
  EXPECT_TRUE(isNotAvailable(r[kProcess]));
  EXPECT_EQ(c.verdicts.gage, GageVerdict::NotAvailable);
}

// Studies against an evaluation of the rules operation by operation in
// single precision, done apart from this code (each sum, product, quotient
// and square root rounded to single, in the order of the rules; the
// tolerance and the process scaling in double). Every figure must be the
// same single, bit for bit.
TEST(ExactSingles, EveryFigureIsTheSingleOfTheRules) {
  const float na = notAvailableValue();
  struct Case {
    const char* name;
    StudyTexts texts;
    std::vector<int> deleted;
    methodkit::SpecificationTexts specification;
    std::vector<float> rb, xa, pa;  // RB(0..O), XA(0..O), PA(1..P)
    float rp, ucl;
    std::array<float, 20> slots;  // slots 1-20
  };
  const Case cases[] = {
      {"manual example, tolerance 0..5, process 6",
       kManualStudy,
       {},
       {"0", "5", "6"},
       {0x1.5dddda0p-2f, 0x1.78d4fc0p-3f, 0x1.06a7ee0p-1f, 0x1.4fdf3c0p-2f},
       {0x1.c756b40p-2f, 0x1.85cd7e0p-3f, 0x1.17e4b00p-4f, -0x1.046ff60p-2f},
       {0x1.59e26ap-3f, -0x1.b3c4d8p-1f, 0x1.1950c8p+0f, 0x1.777778p-2f, -0x1.107f6cp+0f,
        -0x1.7c048ep-3f, 0x1.d159e0p-2f, -0x1.5e6f80p-2f, 0x1.f0a3d8p+0f, -0x1.923456p+0f},
       0x1.c16c18p+1f,
       0.88f,
       {0x1.0a116ep+0f, 0x1.2f116ap+0f, 0x1.934a20p+0f, 0x1.6beb40p+2f,     // 1-4
        0x1.19d4e6p+4f, 0x1.410610p+4f, 0x1.ab2ed6p+4f, 0x1.817ad4p+6f,     // 5-8
        0x1.4c95c8p+4f, 0x1.7ad5c4p+4f, 0x1.f81caap+4f, 0x1.c6e610p+6f,     // 9-12
        0x1.42e5eep+4f, 0x1.6fcd0ep+4f, 0x1.e96dd6p+4f, 0x1.7cd38ap+6f,     // 13-16
        0x1.79a084p+2f, 5.0f, 0x1.49999ap+2f, 0x1.45b8c6p+2f}},             // 17-20
      {"6 x 2 x 2, three decimals, part 4 deleted, tolerance 12..13.5, process 0.9",
       {{{"12.513", "12.707", "12.388", "12.800", "12.951", "12.620"},
         {"12.538", "12.691", "12.402", "12.801", "12.933", "12.655"}},
        {{"12.517", "12.750", "12.391", "12.802", "12.988", "12.631"},
         {"12.549", "12.722", "12.435", "12.803", "12.960", "12.651"}}},
       {4},
       {"12.000", "13.500", "0.9"},
       {0x1.a9fbe6p-6f, 0x1.61e4f6p-6f, 0x1.f212d6p-6f},
       {0x1.411c00p-6f, 0x1.94793ep+3f, 0x1.9519ccp+3f},
       {0x1.90ef9ep+3f, 0x1.96f5c2p+3f, 0x1.8ced92p+3f, na, 0x1.9ea7eep+3f, 0x1.9474bcp+3f},
       0x1.1ba5c0p-1f,
       0.085f,
       {0x1.d8ce36p-4f, 0x1.f8744ap-5f, 0x1.0bf030p-3f, 0x1.268354p+0f,     // 1-4
        0x1.3f051ap+3f, 0x1.545fe0p+2f, 0x1.699388p+3f, 0x1.8d7036p+6f,     // 5-8
        0x1.ec8178p+2f, 0x1.06bc90p+2f, 0x1.171a32p+3f, 0x1.32c8ccp+6f,     // 9-12
        0x1.de2932p+3f, 0x1.fe2b0ep+2f, 0x1.0ef920p+4f, 0x1.8a38c8p+6f,     // 13-16
        0x1.28694ap+0f, 1.5f, 0x1.8b851ep-1f, 0x1.8cc2c8p+3f}},             // 17-20
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LongMeasurementGrid grid = gridOf(c.texts);
    const StudyCounts counts = countsOf(c.texts);
    for (int p : c.deleted) grid.deletePart(p, counts);
    const LongComputation r = computeLongStudy(grid, counts, c.specification);
    for (std::size_t o = 0; o < c.rb.size(); ++o) {
      EXPECT_EQ(r.averagesAndRanges.RB(static_cast<int>(o)), c.rb[o]) << "RB(" << o << ")";
      EXPECT_EQ(r.averagesAndRanges.XA(static_cast<int>(o)), c.xa[o]) << "XA(" << o << ")";
    }
    for (std::size_t p = 0; p < c.pa.size(); ++p)
      EXPECT_EQ(r.averagesAndRanges.PA(static_cast<int>(p + 1)), c.pa[p]) << "PA(" << p + 1 << ")";
    EXPECT_EQ(r.averagesAndRanges.rp, c.rp);
    EXPECT_EQ(r.averagesAndRanges.ucl, c.ucl);
    EXPECT_EQ(r.results.slots[0], 0.0f);
    for (std::size_t k = 1; k <= 20; ++k) EXPECT_EQ(r.results.slots[k], c.slots[k - 1]) << "slot " << k;
  }
}

// Every range is exactly 1, so R-double-bar is 1 and EV = 5.15 / d2*(g, T);
// the expected EV is 5.15 divided by the d2* of the row the subgroups call
// for, worked out by hand.
TEST(Repeatability, ReadsTheTableRowOfTheSubgroups) {
  struct Case {
    int operators, parts, trials;
    std::vector<int> deleted;
    int subgroups;
    double ev;  // 5.15 / d2*
  };
  const Case cases[] = {
      {3, 10, 3, {}, 16, 5.15 / 1.693},      // g = 30 above 15: row 16
      {2, 8, 2, {}, 16, 5.15 / 1.128},       // g = 16: row 16
      {3, 5, 2, {}, 15, 5.15 / 1.15},        // g = 15: row 15, not the d2 row
      {3, 5, 2, {4}, 12, 5.15 / 1.15},       // one part deleted: g = 12
      {2, 5, 3, {}, 10, 5.15 / 1.72},        // row 10 (row 11 has 1.71)
      {2, 6, 3, {2, 5}, 8, 5.15 / 1.72},
      {3, 3, 2, {}, 9, 5.15 / 1.16},
      {3, 1, 2, {}, 3, 5.15 / 1.23},
      {2, 10, 3, {1, 9}, 16, 5.15 / 1.693},  // 8 parts x 2 = 16
  };
  for (const Case& c : cases) {
    const StudyTexts texts =
        uniformStudy(c.operators, c.parts, c.trials == 2 ? std::vector<std::string>{"1", "2"}
                                                         : std::vector<std::string>{"1", "2", "2"});
    LongMeasurementGrid grid = gridOf(texts);
    const StudyCounts counts = countsOf(texts);
    for (int p : c.deleted) grid.deletePart(p, counts);
    const LongComputation r = computeLongStudy(grid, counts, {});
    EXPECT_EQ(r.averagesAndRanges.rDoubleBar(), 1.0f);
    EXPECT_EQ(r.results.deletedParts, static_cast<int>(c.deleted.size()));
    EXPECT_EQ(r.results.subgroups, c.subgroups);
    EXPECT_NEAR(r.results[kEV], c.ev, 1e-5) << c.operators << " x " << c.parts << " x " << c.trials;
  }
}

// ---------------------------------------------------------------------------
// Ranges and the control limit

TEST(Ranges, AreRoundedToTheDecimalsOfTheData) {
  // 12.5f - 12.2f is 0.30000019; the range is the single nearest to 0.3.
  ASSERT_NE(12.5f - 12.2f, 0.3f);
  const StudyTexts texts = {{{"12.5"}, {"12.2"}}, {{"12.2"}, {"12.5"}}};
  const LongAveragesAndRanges s = computeLongStudy(gridOf(texts), countsOf(texts), {}).averagesAndRanges;
  EXPECT_EQ(s.dataDecimals, 1);
  EXPECT_EQ(s.R(1, 1), 0.3f);
  EXPECT_EQ(s.R(1, 2), 0.3f);  // a falling range is taken as positive
  EXPECT_EQ(s.rDoubleBar(), 0.3f);
  // UCL = 3.27 x 0.3 = 0.981, kept to one decimal.
  EXPECT_EQ(s.ucl, 1.0f);
}

TEST(Ranges, ControlLimitUsesTheFactorOfTheTrials) {
  struct Case {
    std::vector<std::string> trials;
    float ucl;
  };
  const Case cases[] = {
      {{"1.0", "1.5"}, 1.6f},         // 3.27 x 0.5 = 1.635
      {{"1.0", "1.5", "1.2"}, 1.3f},  // 2.58 x 0.5 = 1.29
      {{"10", "14"}, 13.0f},          // 3.27 x 4 = 13.08
      {{"10", "14", "12"}, 10.0f},    // 2.58 x 4 = 10.32
      {{"1.00", "1.25"}, 0.82f},      // 3.27 x 0.25 = 0.8175: rounds up
  };
  for (const Case& c : cases) {
    const StudyTexts texts = uniformStudy(2, 3, c.trials);
    EXPECT_EQ(computeLongStudy(gridOf(texts), countsOf(texts), {}).averagesAndRanges.ucl, c.ucl)
        << c.trials.size() << " trials from " << c.trials[0];
  }
}

TEST(DataMask, ComesFromOperatorATrialOneOfThePartsNotDeleted) {
  struct Case {
    std::vector<std::string> firstCells;  // operator A, trial 1, per part
    std::string mask;
    int decimals;
  };
  const Case cases[] = {
      {{"12.50"}, "##.##", 2},
      {{"3"}, "#.", 0},
      {{".5"}, ".#", 1},
      {{"  7.1   ", "123", "4.125"}, "###.###", 3},
      {{"DELETED", "12.5"}, "##.#", 1},  // part 1 is deleted
      {{"DELETED"}, ".", 0},
  };
  for (const Case& c : cases) {
    const int parts = static_cast<int>(c.firstCells.size());
    StudyTexts texts = uniformStudy(2, parts, {"1", "2"});
    texts[0][0] = c.firstCells;
    texts[1][0] = std::vector<std::string>(c.firstCells.size(), "12345.6789");  // not looked at
    LongMeasurementGrid grid = gridOf(texts);
    const workbench::DataFormat f = prepareLongDataMask(grid, countsOf(texts));
    EXPECT_EQ(f.mask, c.mask) << c.firstCells[0];
    EXPECT_EQ(f.decimals, c.decimals) << c.firstCells[0];
  }
}

// ---------------------------------------------------------------------------
// Reproducibility, part variation, deleted parts

TEST(Reproducibility, IdenticalOperatorAveragesGiveNoAppraiserVariation) {
  // A and B read the same values in opposite trials: equal averages (2.5),
  // every range 1. EV = 5.15 x 1 / d2*(6, 2) = 5.15 / 1.18.
  const StudyTexts texts = {{{"1", "2", "3"}, {"2", "3", "4"}}, {{"2", "3", "4"}, {"1", "2", "3"}}};
  const LongComputation c = computeLongStudy(gridOf(texts), countsOf(texts), {});
  EXPECT_EQ(c.averagesAndRanges.xDiff(), 0.0f);
  EXPECT_EQ(c.results[kAV], 0.0f);
  EXPECT_EQ(c.results.sigmaO, 0.0f);
  EXPECT_EQ(c.results[kGageRR], c.results[kEV]);
  EXPECT_NEAR(c.results[kEV], 5.15 / 1.18, 1e-5);
  EXPECT_EQ(c.results[kAVPercentTV], 0.0f);
}

TEST(PartVariation, DeletedPartsAreLeftOutOfEveryAverage) {
  // Part 1 would widen Rp to 11 if it were read as zeros; parts 2 and 3
  // average 5 and 11, so Rp is 6. Ranges are 2 for every part left.
  const StudyTexts texts = {{{"9", "4", "10"}, {"1", "6", "12"}}, {{"5", "4", "10"}, {"3", "6", "12"}}};
  LongMeasurementGrid grid = gridOf(texts);
  const StudyCounts counts = countsOf(texts);
  grid.deletePart(1, counts);
  const LongComputation c = computeLongStudy(grid, counts, {});
  const LongAveragesAndRanges& s = c.averagesAndRanges;
  for (int o = 1; o <= 2; ++o) {
    EXPECT_TRUE(isNotAvailable(s.R(1, o)));
    EXPECT_TRUE(isNotAvailable(s.M(1, o)));
    EXPECT_EQ(s.RB(o), 2.0f);
    EXPECT_EQ(s.XA(o), 8.0f);
  }
  EXPECT_TRUE(isNotAvailable(s.PA(1)));
  EXPECT_EQ(s.PA(2), 5.0f);
  EXPECT_EQ(s.PA(3), 11.0f);
  EXPECT_EQ(s.rp, 6.0f);
  EXPECT_EQ(c.results.deletedParts, 1);
  EXPECT_EQ(c.results.effectiveParts, 2);
  EXPECT_EQ(c.results.subgroups, 4);
  // PV = 5.15 x 6 / d2*(1, 2) = 30.9 / 1.41
  EXPECT_NEAR(c.results[kPV], 30.9 / 1.41, 1e-4);
}

// ---------------------------------------------------------------------------
// Tolerance, process and the verdicts

// A 3 x 3 x 2 study with every range 1 and parts 1, 2, 3 apart by 1:
// EV = 5.15 / 1.16 = 4.4397, PV = 5.15 x 2 / 1.91 = 5.3927.
const StudyTexts kSmallStudy = {{{"1", "2", "3"}, {"2", "3", "4"}},
                                {{"1", "2", "3"}, {"2", "3", "4"}},
                                {{"1", "2", "3"}, {"2", "3", "4"}}};

TEST(Tolerance, IsTheSpecificationWidthWhenAMinimumIsGiven) {
  struct Case {
    const char* minimum;
    const char* maximum;
    std::optional<float> tolerance;
  };
  const Case cases[] = {
      {"", "5", std::nullopt},      // blank minimum: no tolerance even with a maximum
      {"        ", "5", std::nullopt},
      {"2.5", "", 2.5f},            // blank maximum is 0
      {"1", "1", std::nullopt},     // zero width
      {"-0.5", "0.5", 1.0f},
      {"10.05", "9.95", 0.1f},      // difference in double, 0.10000000000000142
      {"4", "8", 4.0f},
  };
  for (const Case& c : cases) {
    const LongComputation r =
        computeLongStudy(gridOf(kSmallStudy), countsOf(kSmallStudy), {c.minimum, c.maximum, ""});
    const std::string label = std::string("min \"") + c.minimum + "\" max \"" + c.maximum + "\"";
    if (!c.tolerance) {
      EXPECT_TRUE(isNotAvailable(r.results[kTolerance])) << label;
      for (std::size_t k = 9; k <= 12; ++k) EXPECT_TRUE(isNotAvailable(r.results.slots[k])) << label;
      EXPECT_EQ(r.verdicts.gage, GageVerdict::NotAvailable) << label;
      continue;
    }
    EXPECT_EQ(r.results[kTolerance], *c.tolerance) << label;
    EXPECT_NEAR(r.results[kEVPercentTolerance], 100.0 * 5.15 / 1.16 / *c.tolerance, 1e-3) << label;
    EXPECT_NE(r.verdicts.gage, GageVerdict::NotAvailable) << label;
  }
}

TEST(Process, IsScaledFromSixToFivePointOneFiveStandardDeviations) {
  struct Case {
    const char* process;
    std::optional<float> scaled;
  };
  const Case cases[] = {
      {"0", std::nullopt},  {"", std::nullopt}, {"ABC", std::nullopt},
      {"0.06", 0.0515f},    {"60", 51.5f},      {"  12", 10.3f},
  };
  for (const Case& c : cases) {
    const LongResults r =
        computeLongStudy(gridOf(kSmallStudy), countsOf(kSmallStudy), {"", "", c.process}).results;
    if (!c.scaled) {
      for (std::size_t k = 13; k <= 16; ++k) EXPECT_TRUE(isNotAvailable(r.slots[k])) << c.process;
      EXPECT_TRUE(isNotAvailable(r[kProcess])) << c.process;
      continue;
    }
    EXPECT_EQ(r[kProcess], *c.scaled) << c.process;
    // R&R = EV here (AV 0); EV / process as percent.
    EXPECT_NEAR(r[kEVPercentProcess], 100.0 * (5.15 / 1.16) / *c.scaled, 1e-2) << c.process;
  }
}

TEST(Process, BelowTheGageRRLeavesNoAdjustedPartShare) {
  // Process 0.06 scales to 0.0515, far below the R&R of 4.44.
  const LongResults small =
      computeLongStudy(gridOf(kSmallStudy), countsOf(kSmallStudy), {"", "", "0.06"}).results;
  EXPECT_TRUE(isNotAvailable(small[kPVPercentProcessAdjusted]));
  EXPECT_FALSE(isNotAvailable(small[kGageRRPercentProcess]));

  // Process 12 scales to 10.3: sqrt(10.3^2 - 4.4397^2) / 10.3 = 90.23 %.
  const LongResults wide =
      computeLongStudy(gridOf(kSmallStudy), countsOf(kSmallStudy), {"", "", "12"}).results;
  const double rr = 5.15 / 1.16;
  EXPECT_NEAR(wide[kPVPercentProcessAdjusted], 100.0 * std::sqrt(10.3 * 10.3 - rr * rr) / 10.3, 1e-3);
}

TEST(Verdicts, FollowTheThresholds) {
  struct Case {
    float rrPercentTolerance;
    GageVerdict gage;
    float categories;
    CategoriesVerdict verdict;
  };
  const Case cases[] = {
      {9.99f, GageVerdict::Ok, 1.99f, CategoriesVerdict::AllNoise},
      {10.0f, GageVerdict::MayBeAcceptable, 2.0f, CategoriesVerdict::HighLowCategories},
      {30.0f, GageVerdict::MayBeAcceptable, 2.01f, CategoriesVerdict::Acceptable},
      {30.01f, GageVerdict::NeedsImprovement, 0.0f, CategoriesVerdict::AllNoise},
  };
  for (const Case& c : cases) {
    LongResults r;
    r.slots[kTolerance] = 1.0f;
    r.slots[kGageRRPercentTolerance] = c.rrPercentTolerance;
    r.slots[kDistinctCategories] = c.categories;
    const LongVerdicts v = longVerdicts(r);
    EXPECT_EQ(v.gage, c.gage) << c.rrPercentTolerance;
    EXPECT_EQ(v.categories, c.verdict) << c.categories;
  }
  EXPECT_EQ(verdictText(GageVerdict::Ok), "Gage System is O.K.");
  EXPECT_EQ(verdictText(GageVerdict::NotAvailable), "N/A");
  EXPECT_EQ(verdictText(CategoriesVerdict::HighLowCategories), "(high/low categories - attribute data)");
  EXPECT_EQ(verdictText(CategoriesVerdict::AllNoise), "(No value - all noise)                ");
  EXPECT_EQ(verdictText(CategoriesVerdict::Acceptable), "(Acceptable).                           ");
}

TEST(Verdicts, WithoutToleranceTheGageVerdictIsNotAvailable) {
  // An R&R percent left over in slot 11 must not decide the verdict.
  LongResults r;
  r.slots[kTolerance] = notAvailableValue();
  r.slots[kGageRRPercentTolerance] = 5.0f;
  r.slots[kDistinctCategories] = notAvailableValue();
  const LongVerdicts v = longVerdicts(r);
  EXPECT_EQ(v.gage, GageVerdict::NotAvailable);
  EXPECT_EQ(v.categories, CategoriesVerdict::NotAvailable);
}

TEST(Verdicts, NothingCarriesOverFromAnEarlierStudy) {
  const LongComputation withTolerance =
      computeLongStudy(gridOf(kSmallStudy), countsOf(kSmallStudy), {"0", "100", "600"});
  ASSERT_EQ(withTolerance.verdicts.gage, GageVerdict::Ok);  // 4.44 % of 100
  const LongComputation without =
      computeLongStudy(gridOf(kSmallStudy), countsOf(kSmallStudy), {"", "100", ""});
  EXPECT_EQ(without.verdicts.gage, GageVerdict::NotAvailable);
  for (std::size_t k = 9; k <= 16; ++k) EXPECT_TRUE(isNotAvailable(without.results.slots[k])) << "slot " << k;
  EXPECT_TRUE(isNotAvailable(without.results[kTolerance]));
  EXPECT_TRUE(isNotAvailable(without.results[kProcess]));
  // What both studies share is the same figure again.
  EXPECT_EQ(without.results[kEV], withTolerance.results[kEV]);
  EXPECT_EQ(without.results[kDistinctCategories], withTolerance.results[kDistinctCategories]);
}

// ---------------------------------------------------------------------------
// Studies whose figures cannot all be computed

TEST(Degenerate, EveryPartDeletedLeavesEveryFigureNotAvailable) {
  StudyTexts texts = uniformStudy(3, 4, {"1.5", "2.5", "2.0"});
  LongMeasurementGrid grid = gridOf(texts);
  const StudyCounts counts = countsOf(texts);
  for (int p = 1; p <= 4; ++p) grid.deletePart(p, counts);
  const LongComputation c = computeLongStudy(grid, counts, {"1", "2", "3"});
  for (int o = 0; o <= 3; ++o) {
    EXPECT_TRUE(isNotAvailable(c.averagesAndRanges.RB(o))) << o;
    EXPECT_TRUE(isNotAvailable(c.averagesAndRanges.XA(o))) << o;
  }
  EXPECT_TRUE(isNotAvailable(c.averagesAndRanges.rp));
  EXPECT_TRUE(isNotAvailable(c.averagesAndRanges.ucl));
  EXPECT_EQ(c.results.effectiveParts, 0);
  for (std::size_t k = 1; k <= 20; ++k) {
    if (k == kTolerance || k == kProcess) continue;
    EXPECT_TRUE(isNotAvailable(c.results.slots[k])) << "slot " << k;
  }
  EXPECT_EQ(c.results[kTolerance], 1.0f);  // the header texts alone
  EXPECT_EQ(c.results[kProcess], 2.575f);
  EXPECT_EQ(c.verdicts.gage, GageVerdict::NotAvailable);
  EXPECT_EQ(c.verdicts.categories, CategoriesVerdict::NotAvailable);
}

TEST(Degenerate, OneEffectivePartHasNoPartVariation) {
  // P = 1, or all parts but one deleted: there is no d2*(1, 1). EV, AV and
  // R&R are still there (g = 3: d2*(3, 2) = 1.23).
  StudyTexts single = {{{"1"}, {"2"}}, {{"1"}, {"2"}}, {{"1.5"}, {"2.5"}}};
  StudyTexts three = {{{"1", "7", "3"}, {"2", "8", "4"}},
                      {{"1", "7", "3"}, {"2", "8", "4"}},
                      {{"1.5", "7", "3"}, {"2.5", "8", "4"}}};
  LongMeasurementGrid threeGrid = gridOf(three);
  threeGrid.deletePart(2, countsOf(three));
  threeGrid.deletePart(3, countsOf(three));
  for (const LongComputation& c : {computeLongStudy(gridOf(single), countsOf(single), {"0", "10", "6"}),
                                   computeLongStudy(threeGrid, countsOf(three), {"0", "10", "6"})}) {
    EXPECT_EQ(c.results.effectiveParts, 1);
    EXPECT_NEAR(c.results[kEV], 5.15 / 1.23, 1e-5);
    EXPECT_FALSE(isNotAvailable(c.results[kAV]));
    EXPECT_FALSE(isNotAvailable(c.results[kGageRR]));
    EXPECT_FALSE(isNotAvailable(c.results[kGageRRPercentTolerance]));
    for (LongSlot s : {kPV, kTV, kEVPercentTV, kAVPercentTV, kGageRRPercentTV, kPVPercentTV,
                       kPVPercentTolerance, kDistinctCategories})
      EXPECT_TRUE(isNotAvailable(c.results[s])) << "slot " << s;
    EXPECT_EQ(c.verdicts.categories, CategoriesVerdict::NotAvailable);
    EXPECT_NE(c.verdicts.gage, GageVerdict::NotAvailable);
  }
}

TEST(Degenerate, NoGageVariationLeavesTheCategoriesNotAvailable) {
  // Every reading of a part the same: EV, AV and R&R are 0, so the number of
  // distinct categories would divide by zero; the parts still vary.
  const StudyTexts texts = {{{"1", "2", "4"}, {"1", "2", "4"}}, {{"1", "2", "4"}, {"1", "2", "4"}}};
  const LongComputation c = computeLongStudy(gridOf(texts), countsOf(texts), {"0", "10", ""});
  EXPECT_EQ(c.results[kGageRR], 0.0f);
  EXPECT_TRUE(isNotAvailable(c.results[kDistinctCategories]));
  EXPECT_EQ(c.verdicts.categories, CategoriesVerdict::NotAvailable);
  EXPECT_EQ(c.results[kPVPercentTV], 100.0f);
  EXPECT_EQ(c.results[kGageRRPercentTolerance], 0.0f);
  EXPECT_EQ(c.verdicts.gage, GageVerdict::Ok);
}

}  // namespace
}  // namespace longmethod

namespace longmethod {
namespace {

// Every slot without a number says why, as the computation found it, and a
// slot with one says nothing.
TEST(NotAvailable, EachResultSaysWhyItHasNoNumber) {
  using N = LongNotAvailable;
  struct Case {
    const char* what;
    StudyTexts texts;
    methodkit::SpecificationTexts specification;
    std::vector<std::pair<LongSlot, LongNotAvailable>> expected;
  };
  const StudyTexts onePart = {{{"1.0"}, {"1.2"}}, {{"1.1"}, {"1.4"}}};
  const Case cases[] = {
      {"no specification, no process", kManualStudy, {"", "3.0", ""},
       {{kEV, N::Available}, {kTolerance, N::NoTolerance}, {kGageRRPercentTolerance, N::NoTolerance},
        {kPVPercentTolerance, N::NoTolerance}, {kProcess, N::NoProcess}, {kEVPercentProcess, N::NoProcess},
        {kPVPercentProcessAdjusted, N::NoProcess}}},
      {"equal specifications", kManualStudy, {"3.0", "3.0", "6"},
       {{kTolerance, N::NoTolerance}, {kProcess, N::Available}, {kPVPercentProcessAdjusted, N::Available}}},
      {"a process below R&R", kSmallStudy, {"", "", "0.06"},
       {{kGageRRPercentProcess, N::Available}, {kPVPercentProcessAdjusted, N::GageRRAboveProcess}}},
      {"one part", onePart, {"0", "4", "6"},
       {{kEV, N::Available}, {kPV, N::FewerThanTwoParts}, {kDistinctCategories, N::FewerThanTwoParts},
        {kTV, N::NotComputable}, {kPVPercentTolerance, N::NotComputable}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LongResults r = computeLongStudy(gridOf(c.texts), countsOf(c.texts), c.specification).results;
    for (const auto& [slot, why] : c.expected) {
      EXPECT_EQ(static_cast<int>(r.why[slot]), static_cast<int>(why)) << slot;
      EXPECT_EQ(isNotAvailable(r[slot]), why != N::Available) << slot;
    }
    for (std::size_t k = 1; k < kLongResultSlots; ++k)
      EXPECT_EQ(isNotAvailable(r.slots[k]), r.why[k] != N::Available) << k;
  }
  EXPECT_EQ(notAvailableText(N::NoProcess), "no process: Process (6 sigma) blank or 0");
  EXPECT_EQ(notAvailableText(N::Available), "");
}

}  // namespace
}  // namespace longmethod
