#include "type1/type1_computation.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <string>
#include <vector>

#include "type1/type1_report_layout.h"
#include "workbench/numbers.h"
#include "type1_master_study.h"

namespace capability {
namespace {

const std::vector<std::string>& kMasterReadings = testsupport::kType1MasterReadings;

Type1Specification spec(std::string reference, std::string minimum, std::string maximum, std::string k = "20",
                        std::string l = "6") {
  return {std::move(reference), std::move(minimum), std::move(maximum), std::move(k), std::move(l)};
}

TEST(Type1Computation, MasterPartStudyGivesThePublishedFigures) {
  const Type1Results r = computeType1(kMasterReadings, spec("5.000", "4.9", "5.1"));
  const Type1Places places = placesOf(r);
  EXPECT_EQ(r.readings, 25);
  EXPECT_EQ(r.decimals, 3);
  EXPECT_EQ(fixedFigure(r.mean, places.mean), "5.00048");
  EXPECT_EQ(fixedFigure(r.standardDeviation, places.deviation), "0.0017588");
  EXPECT_EQ(fixedFigure(r.bias, places.mean), "0.00048");
  EXPECT_EQ(fixedFigure(r.cg, kIndexPlaces), "3.790");
  EXPECT_EQ(fixedFigure(r.cgk, kIndexPlaces), "3.700");
  EXPECT_EQ(fixedFigure(r.percentVariationEV, kPercentPlaces), "5.28");
  EXPECT_EQ(fixedFigure(r.percentVariationEVBias, kPercentPlaces), "5.41");
  EXPECT_EQ(fixedFigure(r.t, kIndexPlaces), "1.365");
  EXPECT_EQ(r.degreesOfFreedom, 24);
  EXPECT_EQ(fixedFigure(r.p, kIndexPlaces), "0.185");
  EXPECT_EQ(fixedFigure(r.resolutionPercent, kResolutionPlaces), "0.5");
  EXPECT_EQ(r.verdict, Type1Verdict::Capable);
  EXPECT_FALSE(r.biasSignificant);
  EXPECT_FALSE(r.resolutionTooCoarse);
  EXPECT_EQ(r.shortfall, Type1Shortfall::None);
  EXPECT_LT(r.confidenceLow, 0.0f);
  EXPECT_GT(r.confidenceHigh, 0.0f);
}

// The same formulas in double precision, straight from the readings'
// values: the single-precision figures must lie within half a unit of the
// last place the report prints.
struct DoubleStudy {
  double mean, s, bias, cg, cgk, varEV, varEVBias, t, p, low, high;
};

DoubleStudy inDouble(const std::vector<std::string>& texts, const Type1Specification& sp) {
  std::vector<double> x;
  for (const auto& t : texts) x.push_back(workbench::valueOf(t));
  const double n = static_cast<double>(x.size());
  double sum = 0;
  for (double v : x) sum += v;
  DoubleStudy d{};
  d.mean = sum / n;
  double squares = 0;
  for (double v : x) squares += (v - d.mean) * (v - d.mean);
  d.s = std::sqrt(squares / (n - 1));
  d.bias = d.mean - workbench::valueOf(sp.referenceValue);
  const double T = std::fabs(workbench::valueOf(sp.maximumSpec) - workbench::valueOf(sp.minimumSpec));
  const double K = workbench::valueOf(sp.tolerancePercent), L = workbench::valueOf(sp.studyVariation);
  d.cg = K / 100 * T / (L * d.s);
  d.cgk = (K / 200 * T - std::fabs(d.bias)) / (L / 2 * d.s);
  d.varEV = K / d.cg;
  d.varEVBias = K / d.cgk;
  const double se = d.s / std::sqrt(n);
  d.t = d.bias / se;
  const boost::math::students_t_distribution<double> dist(n - 1);
  d.p = 2 * boost::math::cdf(boost::math::complement(dist, std::fabs(d.t)));
  const double q = boost::math::quantile(boost::math::complement(dist, 0.025));
  d.low = d.bias - q * se;
  d.high = d.bias + q * se;
  return d;
}

TEST(Type1Computation, SinglePrecisionStaysWithinHalfAPrintedUnitOfDouble) {
  struct Case {
    const char* name;
    std::vector<std::string> readings;
    Type1Specification spec;
  };
  const Case cases[] = {
      {"master part", kMasterReadings, spec("5.000", "4.9", "5.1")},
      {"large readings", {"123456.7", "123456.9", "123456.8", "123457.0", "123456.6", "123456.8", "123456.9",
                          "123456.7", "123456.8", "123456.8"},
       spec("123456.75", "123450", "123464", "15", "4")},
      {"negative, biased", {"-2.31", "-2.29", "-2.35", "-2.30", "-2.33", "-2.32", "-2.28", "-2.34", "-2.31", "-2.30",
                            "-2.36", "-2.29"},
       spec("-2.30", "-2.5", "-2.0", "20", "5.15")},
      {"fine readings", {".0012", ".0015", ".0011", ".0014", ".0013", ".0012", ".0016", ".0013", ".0012", ".0014"},
       spec(".0013", "0", ".01")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Type1Results r = computeType1(c.readings, c.spec);
    const DoubleStudy d = inDouble(c.readings, c.spec);
    const Type1Places places = placesOf(r);
    const auto half = [](int p) { return 0.5 * std::pow(10.0, -p); };
    EXPECT_NEAR(r.mean, d.mean, std::max(half(places.mean), 0.5 * std::fabs(d.mean) * 1.2e-7));
    EXPECT_NEAR(r.standardDeviation, d.s, half(places.deviation));
    EXPECT_NEAR(r.bias, d.bias, half(places.mean));
    EXPECT_NEAR(r.cg, d.cg, half(kIndexPlaces));
    EXPECT_NEAR(r.cgk, d.cgk, half(kIndexPlaces));
    EXPECT_NEAR(r.percentVariationEV, d.varEV, half(kPercentPlaces));
    EXPECT_NEAR(r.percentVariationEVBias, d.varEVBias, half(kPercentPlaces));
    EXPECT_NEAR(r.t, d.t, half(kIndexPlaces));
    EXPECT_NEAR(r.p, d.p, half(kIndexPlaces));
    EXPECT_NEAR(r.confidenceLow, d.low, half(places.mean));
    EXPECT_NEAR(r.confidenceHigh, d.high, half(places.mean));
  }
}

TEST(Type1Computation, DegenerateStudiesGiveNotAvailableWithTheirReason) {
  const std::vector<std::string> equal(12, "3.5");
  struct Case {
    const char* name;
    std::vector<std::string> readings;
    Type1Specification spec;
    Type1Shortfall shortfall;
    bool cgShown, tShown;
  };
  const Case cases[] = {
      {"no readings", {"", "  "}, spec("1", "0", "2"), Type1Shortfall::NoReadings, false, false},
      {"one reading", {"1.01"}, spec("1", "0", "2"), Type1Shortfall::OneReading, false, false},
      {"no spread", equal, spec("3.5", "3", "4"), Type1Shortfall::NoSpread, false, false},
      {"no minimum spec", kMasterReadings, spec("5.000", "", "5.1"), Type1Shortfall::NoTolerance, false, true},
      {"equal specs", kMasterReadings, spec("5.000", "5.1", "5.1"), Type1Shortfall::NoTolerance, false, true},
      {"K of 0.5", kMasterReadings, spec("5.000", "4.9", "5.1", "0.5"), Type1Shortfall::ToleranceShare, false, true},
      {"K above 50", kMasterReadings, spec("5.000", "4.9", "5.1", "60"), Type1Shortfall::ToleranceShare, false, true},
      {"L of 5", kMasterReadings, spec("5.000", "4.9", "5.1", "20", "5"), Type1Shortfall::StudyVariation, false,
       true},
      {"L blank", kMasterReadings, spec("5.000", "4.9", "5.1", "20", ""), Type1Shortfall::StudyVariation, false,
       true},
      {"bias beyond K/2 T", kMasterReadings, spec("4.975", "4.9", "5.1"), Type1Shortfall::CgkNotPositive, true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Type1Results r = computeType1(c.readings, c.spec);
    EXPECT_EQ(r.shortfall, c.shortfall);
    EXPECT_FALSE(shortfallText(r.shortfall).empty());
    EXPECT_EQ(fixedFigure(r.cg, 3) != "N/A", c.cgShown);
    EXPECT_EQ(fixedFigure(r.t, 3) != "N/A", c.tShown);
    EXPECT_EQ(fixedFigure(r.percentVariationEVBias, 2), "N/A");
    EXPECT_EQ(r.verdict == Type1Verdict::NotAvailable, !c.cgShown);
  }
  // Outside the template's ranges a lab's own K and L are taken.
  Type1Specification own = spec("5.000", "4.9", "5.1", "60", "5");
  own.templateRanges = false;
  const Type1Results labRule = computeType1(kMasterReadings, own);
  EXPECT_EQ(labRule.shortfall, Type1Shortfall::None);
  EXPECT_EQ(fixedFigure(labRule.cg, 3), "13.646");  // 0.6 x 0.2 / (5 x 0.00175879)

  // A bias of 0.02548 is more than K/200 x T = 0.02: Cgk is shown as
  // computed, (0.02 - 0.02548) / (3 x 0.0017588), and the gage is not capable.
  const Type1Results beyond = computeType1(kMasterReadings, spec("4.975", "4.9", "5.1"));
  EXPECT_LT(beyond.cgk, 0.0f);
  EXPECT_EQ(fixedFigure(beyond.cgk, 3), "-1.039");
  EXPECT_EQ(beyond.verdict, Type1Verdict::NotCapable);
  EXPECT_TRUE(beyond.biasSignificant);
}

TEST(Type1Computation, VerdictBiasTestAndResolutionAreNamed) {
  // Cg just at and just under 1.33: the three decimals shown decide.
  struct Case {
    const char* name;
    std::vector<std::string> readings;
    Type1Specification spec;
    Type1Verdict verdict;
    bool significant, coarse;
  };
  const std::vector<std::string> coarse = {"5.0", "5.1", "4.9", "5.0", "5.1", "4.9", "5.0", "5.0", "5.1", "4.9"};
  const Case cases[] = {
      {"capable", kMasterReadings, spec("5.000", "4.9", "5.1"), Type1Verdict::Capable, false, false},
      {"narrow tolerance", kMasterReadings, spec("5.000", "4.97", "5.03"), Type1Verdict::NotCapable, false, false},
      {"biased", kMasterReadings, spec("4.999", "4.9", "5.1"), Type1Verdict::Capable, true, false},
      {"coarse gage", coarse, spec("5.0", "4.5", "5.5"), Type1Verdict::NotCapable, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Type1Results r = computeType1(c.readings, c.spec);
    EXPECT_EQ(r.verdict, c.verdict);
    EXPECT_EQ(r.biasSignificant, c.significant);
    EXPECT_EQ(r.resolutionTooCoarse, c.coarse);
  }
  EXPECT_EQ(verdictText(Type1Verdict::Capable), "Gage capable");
  EXPECT_EQ(verdictText(Type1Verdict::NotCapable), "Gage not capable");
}

TEST(Type1Computation, BlankReadingsAnywhereAreLeftOut) {
  std::vector<std::string> gappy = kMasterReadings;
  gappy.insert(gappy.begin() + 3, "");
  gappy.insert(gappy.begin() + 10, "   ");
  gappy.resize(50);
  const Type1Results r = computeType1(gappy, spec("5.000", "4.9", "5.1"));
  EXPECT_EQ(r.readings, 25);
  EXPECT_EQ(fixedFigure(r.cg, 3), "3.790");
}

}  // namespace
}  // namespace capability
