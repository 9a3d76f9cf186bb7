#include "accuracy/accuracy_computation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace accuracy {
namespace {

using R = AccuracyResults;
using workbench::isNotAvailable;

AccuracyStudy rawStudy(const std::vector<std::string>& readings, const std::string& master) {
  AccuracyStudy s;
  for (std::size_t i = 0; i < readings.size(); ++i) s.text(static_cast<int>(i) + 1) = readings[i];
  s.text(kMasterText) = master;
  return s;
}

AccuracyStudy longStudy(const std::vector<std::string>& masters, const std::vector<float>& averages) {
  AccuracyStudy s;
  for (std::size_t i = 0; i < masters.size(); ++i) s.text(static_cast<int>(i) + 1) = masters[i];
  s.operators = static_cast<int>(averages.size());
  for (std::size_t k = 0; k < averages.size(); ++k) s.operatorAverage(static_cast<int>(k) + 1) = averages[k];
  return s;
}

TEST(RawDataAccuracy, WorkedExample) {
  const R r = computeAccuracy(rawStudy({"10.02", "10.04", "10.03"}, "10.00"), DataSource::RawData, 3,
                              {"9.9", "10.1", "0.3"});
  EXPECT_EQ(r.format.mask, "##.##");
  EXPECT_EQ(r.format.decimals, 2);
  EXPECT_EQ(r.measurements, 3);
  EXPECT_FLOAT_EQ(r[R::kAverage], 10.03f);
  EXPECT_NEAR(r[R::accuracy(1)], 0.03f, 1e-6);
  EXPECT_NEAR(r[R::kTolerance], 0.2f, 1e-6);
  EXPECT_FLOAT_EQ(r[R::kProcess], 0.3f);
  EXPECT_FLOAT_EQ(r[R::percentTolerance(1)], 15.0f);
  EXPECT_FLOAT_EQ(r[R::percentVariation(1)], 10.0f);
  for (int e : {5, 6, 8, 9, 11, 12, 13, 14, 15, 16, 18, 19, 20}) EXPECT_TRUE(isNotAvailable(r[e])) << e;
}

// "Given the data below, what is the estimated bias given a reference value
// of 48.627?" (a published statistics exercise with its worked answer): nine
// readings 47.8424 ... 48.1102, total difference -4.0541, mean difference
// (bias) -0.450455556. The accuracy is its magnitude.
TEST(RawDataAccuracy, PublishedBiasExercise) {
  const R r = computeAccuracy(rawStudy({"47.8424", "50.0131", "48.8784", "47.6569", "48.0765", "48.4825",
                                        "47.5835", "46.9454", "48.1102"},
                                       "48.627"),
                              DataSource::RawData, 10, {});
  EXPECT_EQ(r.measurements, 9);  // the tenth reading is blank
  EXPECT_EQ(r.format.mask, "##.####");
  EXPECT_NEAR(r[R::kAverage] - 48.627f, -4.0541 / 9, 1e-5);
  EXPECT_NEAR(r[R::accuracy(1)], 0.450455556, 1e-5);
  EXPECT_TRUE(isNotAvailable(r[R::kTolerance]));
  EXPECT_TRUE(isNotAvailable(r[R::percentTolerance(1)]));
  EXPECT_TRUE(isNotAvailable(r[R::kProcess]));
  EXPECT_TRUE(isNotAvailable(r[R::percentVariation(1)]));
}

TEST(RawDataAccuracy, ReadingsAreTakenUpToTheFirstBlankOne) {
  struct Case {
    std::vector<std::string> readings;
    int n;
    int taken;
    float average;
  };
  const Case cases[] = {
      {{"10.1", "10.3", "  ", "50"}, 4, 2, 10.2f},
      {{"", "10.3", ""}, 3, 2, 5.15f},  // the first text is always taken, blank or not
      {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, 3, 10, 5.5f},
  };
  for (const Case& c : cases) {
    const R r = computeAccuracy(rawStudy(c.readings, "10"), DataSource::RawData, c.n, {});
    EXPECT_EQ(r.measurements, c.taken) << c.readings.size();
    EXPECT_FLOAT_EQ(r[R::kAverage], c.average) << c.readings.size();
  }
}

TEST(RawDataAccuracy, ToleranceAndProcessRules) {
  struct Case {
    methodkit::SpecificationTexts spec;
    float tolerance;  // 0: not available
    float process;
  };
  const Case cases[] = {
      {{"5", "", "1"}, 5.0f, 1.0f},           // maximum blank
      {{"", "5", "1"}, 0.0f, 1.0f},           // minimum blank
      {{"  ", "5", "0"}, 0.0f, 0.0f},
      {{"4.5", "4.50", ""}, 0.0f, 0.0f},      // no difference, process blank
      {{"10.1", "9.9", "-.6"}, 0.2f, -0.6f},  // the process as entered
  };
  for (const Case& c : cases) {
    const R r = computeAccuracy(rawStudy({"10.0"}, "10.1"), DataSource::RawData, 1, c.spec);
    const std::string what = c.spec.minimumSpec + "/" + c.spec.maximumSpec + "/" + c.spec.process;
    if (c.tolerance == 0.0f) {
      EXPECT_TRUE(isNotAvailable(r[R::kTolerance])) << what;
      EXPECT_TRUE(isNotAvailable(r[R::percentTolerance(1)])) << what;
    } else {
      EXPECT_NEAR(r[R::kTolerance], c.tolerance, 1e-6) << what;
      EXPECT_FALSE(isNotAvailable(r[R::percentTolerance(1)])) << what;
    }
    if (c.process == 0.0f) {
      EXPECT_TRUE(isNotAvailable(r[R::kProcess])) << what;
      EXPECT_TRUE(isNotAvailable(r[R::percentVariation(1)])) << what;
    } else {
      EXPECT_FLOAT_EQ(r[R::kProcess], c.process) << what;
    }
  }
}

TEST(RawDataAccuracy, PercentagesComeFromValuesRoundedToTheDataDecimals) {
  // One decimal: accuracy 0.04 rounds to 0.0, tolerance 0.26 to 0.3.
  R r = computeAccuracy(rawStudy({"10.0", "10.1", "10.0", "10.0", "10.1"}, "10.0"), DataSource::RawData, 5,
                        {"9.87", "10.13", "0.14"});
  EXPECT_EQ(r.format.decimals, 1);
  EXPECT_NEAR(r[R::accuracy(1)], 0.04f, 1e-5);
  EXPECT_FLOAT_EQ(r[R::percentTolerance(1)], 0.0f);
  EXPECT_FLOAT_EQ(r[R::percentVariation(1)], 0.0f);
  // A tolerance or process that rounds to 0 gives no percentage rather
  // than a division by zero.
  r = computeAccuracy(rawStudy({"10.3"}, "10.0"), DataSource::RawData, 1, {"10.00", "10.04", "0.04"});
  EXPECT_FALSE(isNotAvailable(r[R::kTolerance]));
  EXPECT_TRUE(isNotAvailable(r[R::percentTolerance(1)]));
  EXPECT_FALSE(isNotAvailable(r[R::kProcess]));
  EXPECT_TRUE(isNotAvailable(r[R::percentVariation(1)]));
}

TEST(LongMethodAccuracy, PerOperatorAndGrandFigures) {
  const R r = computeAccuracy(longStudy({"1.00", "2.00", "3.00"}, {2.01f, 1.98f, 2.03f}),
                              DataSource::LongMethodData, 3, {"1.9", "2.1", "0.4"});
  EXPECT_EQ(r.format.mask, "#.##");
  EXPECT_FLOAT_EQ(r[R::kAverage], 2.0f);
  const float accuracies[] = {0.01f, 0.02f, 0.03f};
  const float ofTolerance[] = {5.0f, 10.0f, 15.0f};
  const float ofProcess[] = {2.5f, 5.0f, 7.5f};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NEAR(r[R::accuracy(k)], accuracies[k - 1], 1e-6) << k;
    EXPECT_NEAR(r[R::percentTolerance(k)], ofTolerance[k - 1], 1e-4) << k;
    EXPECT_NEAR(r[R::percentVariation(k)], ofProcess[k - 1], 1e-4) << k;
  }
  EXPECT_FLOAT_EQ(r[R::operatorAverage(2)], 1.98f);
  EXPECT_NEAR(r[R::kGrandAverage], 6.02f / 3, 1e-6);
  EXPECT_NEAR(r[R::kGrandAccuracy], 0.02f / 3, 1e-6);
  // 0.00667 rounds to 0.01 before the percentages are taken.
  EXPECT_NEAR(r[R::kGrandPercentTolerance], 5.0f, 1e-4);
  EXPECT_NEAR(r[R::kGrandPercentVariation], 2.5f, 1e-4);
}

TEST(LongMethodAccuracy, TwoOperatorsLeaveTheThirdUnsetAndEmptyMastersCountAsZero) {
  const R r = computeAccuracy(longStudy({"4", "", "5"}, {3.0f, 3.5f}), DataSource::LongMethodData, 3, {});
  EXPECT_EQ(r.operators, 2);
  EXPECT_FLOAT_EQ(r[R::kAverage], 3.0f);  // (4 + 0 + 5) / 3
  EXPECT_FLOAT_EQ(r[R::accuracy(1)], 0.0f);
  EXPECT_FLOAT_EQ(r[R::accuracy(2)], 0.5f);
  EXPECT_TRUE(isNotAvailable(r[R::accuracy(3)]));
  EXPECT_TRUE(isNotAvailable(r[R::operatorAverage(3)]));
  EXPECT_FLOAT_EQ(r[R::kGrandAverage], 3.25f);
  EXPECT_FLOAT_EQ(r[R::kGrandAccuracy], 0.25f);
  EXPECT_TRUE(isNotAvailable(r[R::kGrandPercentTolerance]));
  EXPECT_TRUE(isNotAvailable(r[R::kGrandPercentVariation]));
}

}  // namespace
}  // namespace accuracy

namespace accuracy {
namespace {

// Every element without a number says why, as the computation found it.
TEST(NotAvailable, EachElementSaysWhyItHasNoNumber) {
  using N = AccuracyNotAvailable;
  struct Case {
    const char* what;
    AccuracyStudy study;
    DataSource source;
    methodkit::SpecificationTexts specification;
    std::vector<std::pair<int, N>> expected;
  };
  const Case cases[] = {
      {"raw data, no specification, no process", rawStudy({"10.0"}, "10.1"), DataSource::RawData, {"", "10.5", ""},
       {{R::kAverage, N::Available}, {R::accuracy(1), N::Available}, {R::kTolerance, N::NoTolerance},
        {R::percentTolerance(1), N::NoTolerance}, {R::kProcess, N::NoProcess}, {R::percentVariation(1), N::NoProcess},
        {R::accuracy(2), N::NotComputable}, {R::kGrandAccuracy, N::NotComputable}}},
      {"a base that rounds to 0", rawStudy({"10.3"}, "10.0"), DataSource::RawData, {"10.00", "10.04", "0.04"},
       {{R::kTolerance, N::Available}, {R::percentTolerance(1), N::BaseRoundsToZero},
        {R::percentVariation(1), N::BaseRoundsToZero}}},
      {"long method data without operators", longStudy({"10.00"}, {}), DataSource::LongMethodData, {"9", "11", "1"},
       {{R::kGrandAverage, N::NoOperators}, {R::kGrandPercentTolerance, N::NoOperators}, {R::kTolerance, N::Available}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const R r = computeAccuracy(c.study, c.source, 1, c.specification);
    for (const auto& [element, why] : c.expected) {
      EXPECT_EQ(static_cast<int>(r.why.at(static_cast<std::size_t>(element))), static_cast<int>(why)) << element;
      EXPECT_EQ(isNotAvailable(r[element]), why != N::Available) << element;
    }
    for (std::size_t e = 1; e < r.elements.size(); ++e)
      EXPECT_EQ(isNotAvailable(r.elements[e]), r.why[e] != N::Available) << e;
  }
  EXPECT_EQ(notAvailableText(N::BaseRoundsToZero), "the base rounds to 0 at the data's decimals");
}

}  // namespace
}  // namespace accuracy
