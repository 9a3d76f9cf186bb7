/*
 * Checks the Type 1 study computation by feeding reading texts and a specification through
 * computeType1, then comparing the results with expected figures. Healthy studies are held against
 * two yardsticks: literal strings worked out beforehand and inDouble, which evaluates the same
 * formulas in double precision. Printed texts must match that reference digit for digit, while the
 * raw values only have to lie within half a printed unit of it. The remaining cases drive studies
 * that lack something, sit on a limit or contain blanks, and check the reason, verdict or headline
 * that comes out. The tests share only constant data, so they can run in any order.
 */
#include "type1/type1_study.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "type1/type1_headline.h"
#include "type1/type1_report_layout.h"
#include "workbench/numbers.h"
#include "type1_master_study.h"

namespace capability {
namespace {

const std::vector<std::string>& kMasterReadings = testsupport::kType1MasterReadings;

// Arguments come in the order reference, minimum, maximum, K, L. They stay texts because the
// number of decimals typed carries meaning, as in the resolution cases further down. The planned
// number of readings and the allowed ranges are not set here; a test that needs them assigns them
// afterwards.
Type1Specification spec(std::string reference, std::string minimum, std::string maximum, std::string k = "20",
                        std::string l = "6") {
  return {std::move(reference), std::move(minimum), std::move(maximum), std::move(k), std::move(l)};
}

// 50 readings of 4 decimals around 25.0000 (mean 25.003552), 10 near
// 123456.7 (mean 123456.72) and 30 of 5 decimals near 25 (mean 24.99998733):
// means of 8 and 9 significant digits, more than a single holds.
const std::vector<std::string> kFourDecimals = {
    "25.0037", "25.0031", "25.0039", "25.0028", "25.0029", "25.0030", "25.0038", "25.0028", "25.0043", "25.0033",
    "25.0028", "25.0029", "25.0040", "25.0040", "25.0029", "25.0034", "25.0029", "25.0040", "25.0028", "25.0030",
    "25.0034", "25.0028", "25.0039", "25.0028", "25.0034", "25.0028", "25.0031", "25.0036", "25.0040", "25.0031",
    "25.0030", "25.0036", "25.0032", "25.0030", "25.0033", "25.0038", "25.0030", "25.0029", "25.0028", "25.0033",
    "25.0042", "25.0040", "25.0037", "25.0041", "25.0041", "25.0038", "25.0036", "25.0034", "25.0032", "25.0124"};
// Eight readings of .7 and two of .8 give a mean of 123456.72. Singles of this size are 1/128
// (about 0.0078) apart, so a mean kept as a single could not print 123456.720 correctly.
const std::vector<std::string> kLargeReadings = {"123456.7", "123456.7", "123456.8", "123456.7", "123456.7",
                                                 "123456.7", "123456.8", "123456.7", "123456.7", "123456.7"};
// Between 16 and 32 singles are about 0.0000019 apart, which is coarser than the seventh decimal
// expected of this mean, 24.9999873.
const std::vector<std::string> kFiveDecimals = {
    "25.00001", "25.00002", "24.99997", "24.99996", "25.00000", "24.99998", "25.00000", "24.99999", "24.99998", "25.00001",
    "24.99999", "24.99998", "25.00000", "24.99996", "24.99996", "25.00000", "24.99999", "24.99997", "25.00002", "24.99998",
    "24.99997", "24.99999", "24.99999", "24.99996", "25.00001", "24.99996", "25.00002", "25.00000", "25.00000", "24.99995"};

// Anchors the computation to literal strings, independent of inDouble. If this test and the
// reference comparison disagree, these literals show which side moved.
TEST(Type1Computation, MasterPartStudyGivesThePublishedFigures) {
  const Type1Results r = computeType1(kMasterReadings, spec("5.000", "4.9", "5.1"));
  const Type1Places places = placesOf(r);
  EXPECT_EQ(r.readings, 25);
  EXPECT_EQ(r.decimals, 3);
  EXPECT_EQ(type1FigureTexts(r, spec("5.000", "4.9", "5.1")).mean, "5.00048");
  EXPECT_EQ(fixedFigure(r.standardDeviation, places.deviation), "0.0017588");
  EXPECT_EQ(fixedFigure(r.bias, places.mean), "0.00048");
  // K/100 x T / (L x s) = 0.2 x 0.2 / (6 x 0.0017588) = 0.04 / 0.0105528 = 3.790.
  EXPECT_EQ(fixedFigure(r.cg, kIndexPlaces), "3.790");
  EXPECT_EQ(fixedFigure(r.cgk, kIndexPlaces), "3.700");
  EXPECT_EQ(fixedFigure(r.percentVariationEV, kPercentPlaces), "5.28");
  EXPECT_EQ(fixedFigure(r.percentVariationEVBias, kPercentPlaces), "5.41");
  // The bias over its standard error: 0.00048 / (0.0017588 / 5) = 1.365, the 5 being the root of
  // 25 readings.
  EXPECT_EQ(fixedFigure(r.t, kIndexPlaces), "1.365");
  EXPECT_EQ(r.degreesOfFreedom, 24);
  EXPECT_EQ(fixedFigure(r.p, kIndexPlaces), "0.185");
  EXPECT_EQ(fixedFigure(r.resolutionPercent, kResolutionPlaces), "0.5");
  EXPECT_EQ(r.verdict, Type1Verdict::Capable);
  EXPECT_FALSE(r.biasSignificant);
  EXPECT_FALSE(r.resolutionTooCoarse);
  EXPECT_EQ(r.shortfall, Type1Shortfall::None);
  // The interval has to contain 0 exactly when the bias is not significant at the same level, so
  // these two signs must agree with biasSignificant being false above.
  EXPECT_LT(r.confidenceLow, 0.0f);
  EXPECT_GT(r.confidenceHigh, 0.0f);
}

// The same formulas in double precision, straight from the readings'
// values: the single-precision figures must lie within half a unit of the
// last place the report prints.
struct DoubleStudy {
  // low and high bound the bias, not the mean; varEV and varEVBias are percentages.
  double mean, s, bias, cg, cgk, varEV, varEVBias, t, p, low, high;
};

// Has no guards: it needs at least two readings, some spread and a Cgk other than 0, or it divides
// by zero. Each text counts towards n, blanks included, so pass only complete lists of numbers.
DoubleStudy inDouble(const std::vector<std::string>& texts, const Type1Specification& sp) {
  std::vector<double> x;
  for (const auto& t : texts) x.push_back(workbench::valueOf(t));
  const double n = static_cast<double>(x.size());
  double sum = 0;
  for (double v : x) sum += v;
  DoubleStudy d{};
  d.mean = sum / n;
  double squares = 0;
  // A second pass around the finished mean. Subtracting n times the squared mean from a sum of
  // squares would cancel away most digits for readings near 123456.7 that differ by 0.1.
  for (double v : x) squares += (v - d.mean) * (v - d.mean);
  d.s = std::sqrt(squares / (n - 1));
  d.bias = d.mean - workbench::valueOf(sp.referenceValue);
  const double T = std::fabs(workbench::valueOf(sp.maximumSpec) - workbench::valueOf(sp.minimumSpec));
  const double K = workbench::valueOf(sp.tolerancePercent), L = workbench::valueOf(sp.studyVariation);
  d.cg = K / 100 * T / (L * d.s);
  // Half the tolerance share less the bias, over half the study variation: (0.02 - 0.00048) / (3 x
  // 0.0017588) = 3.700 for the master part. It turns negative once the bias exceeds K/200 x T.
  d.cgk = (K / 200 * T - std::fabs(d.bias)) / (L / 2 * d.s);
  // K cancels out here, leaving 100 x L x s / T: 600 x 0.0017588 / 0.2 = 5.28 for the master part.
  d.varEV = K / d.cg;
  d.varEVBias = K / d.cgk;
  const double se = d.s / std::sqrt(n);
  d.t = d.bias / se;
  const boost::math::students_t_distribution<double> dist(n - 1);
  // Two-sided: the upper tail beyond |t| is doubled, so the sign of the bias does not matter.
  // Asking for the complement avoids computing 1 - cdf, which loses digits when p is small.
  d.p = 2 * boost::math::cdf(boost::math::complement(dist, std::fabs(d.t)));
  // 2.5 % in the upper tail gives the 95 % interval. With 24 degrees of freedom q is about 2.064,
  // and 2.064 x 0.00035176 puts the limits about 0.00073 either side of the bias.
  const double q = boost::math::quantile(boost::math::complement(dist, 0.025));
  d.low = d.bias - q * se;
  d.high = d.bias + q * se;
  return d;
}

// A double rounded to `places` decimals as text, "-0" written "0".
std::string rounded(double v, int places) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", places, v);
  std::string t = text;
  // Only a text made up entirely of '-', '0' and '.' loses its sign: -0.0004 at 3 places prints
  // "-0.000" and becomes "0.000", while "-0.001" contains a 1 and stays as it is.
  if (t.find_first_not_of("-0.") == std::string::npos && t.front() == '-') t.erase(0, 1);
  return t;
}

// Compares texts rather than values, so a figure that is off by one in its last printed digit
// fails. Sizes, signs, K and L vary between the cases because the number of places and the
// rounding depend on them.
TEST(Type1Computation, PrintedFiguresAreTheDoubleReferenceToTheirLastDigit) {
  struct Case {
    const char* name;
    std::vector<std::string> readings;
    Type1Specification spec;
    std::string mean;  // worked out beside the reference: 8 significant digits
  };
  const Case cases[] = {
      {"master part", kMasterReadings, spec("5.000", "4.9", "5.1"), "5.00048"},
      {"four decimals", kFourDecimals, spec("25.0000", "24.98", "25.02"), "25.003552"},
      {"large readings", kLargeReadings, spec("123456.7", "123456.0", "123457.6", "20", "4"), "123456.720"},
      {"five decimals", kFiveDecimals, spec("25.00000", "24.9995", "25.0005", "15", "5.15"), "24.9999873"},
      {"negative, biased", {"-2.31", "-2.29", "-2.35", "-2.30", "-2.33", "-2.32", "-2.28", "-2.34", "-2.31", "-2.30",
                            "-2.36", "-2.29"},
       spec("-2.30", "-2.5", "-2.0", "20", "5.15"), "-2.3150"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Type1Results r = computeType1(c.readings, c.spec);
    const DoubleStudy d = inDouble(c.readings, c.spec);
    const Type1FigureTexts f = type1FigureTexts(r, c.spec);
    const Type1Places places = placesOf(r);
    // The literal checks the number of places as well as the digits. The next line rounds the
    // reference to placesOf's places, so it would follow a wrong choice of places without
    // noticing.
    EXPECT_EQ(f.mean, c.mean);
    EXPECT_EQ(f.mean, rounded(d.mean, places.mean));
    EXPECT_EQ(f.bias, rounded(d.bias, places.mean));
    // Mean - Reference is the Bias beside it, digit for digit.
    EXPECT_EQ(rounded(workbench::valueOf(f.mean) - workbench::valueOf(f.reference), places.mean), f.bias);
    EXPECT_EQ(f.deviation, rounded(d.s, places.deviation));
    EXPECT_EQ(f.cg, rounded(d.cg, kIndexPlaces));
    EXPECT_EQ(f.cgk, rounded(d.cgk, kIndexPlaces));
    EXPECT_EQ(f.percentVariationEV, rounded(d.varEV, kPercentPlaces));
    EXPECT_EQ(f.t, rounded(d.t, kIndexPlaces));
    EXPECT_EQ(f.p, rounded(d.p, kIndexPlaces));
    // The interval limits are in the unit of the readings, like the bias, and so share the mean's
    // places instead of having their own.
    EXPECT_EQ(f.confidenceLow, rounded(d.low, places.mean));
    EXPECT_EQ(f.confidenceHigh, rounded(d.high, places.mean));
    EXPECT_EQ(f.degreesOfFreedom, std::to_string(c.readings.size() - 1));
  }
}

TEST(Type1Computation, SinglePrecisionStaysWithinHalfAPrintedUnitOfDouble) {
  struct Case {
    const char* name;
    std::vector<std::string> readings;
    Type1Specification spec;
  };
  // The last case writes its numbers without a leading zero and has a bias of only 0.00002 (mean
  // 0.00132 against .0013), so small differences between small values are covered too.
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
    // Half a unit of the last of p decimals: half(3) is 0.0005 and half(2) is 0.005.
    const auto half = [](int p) { return 0.5 * std::pow(10.0, -p); };
    EXPECT_NEAR(r.mean, d.mean, half(places.mean));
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
  // Twelve readings, so that the shortfall reported is the missing spread and not too few
  // readings.
  const std::vector<std::string> equal(12, "3.5");
  struct Case {
    const char* name;
    std::vector<std::string> readings;
    Type1Specification spec;
    Type1Shortfall shortfall;
    // Held apart because the two figures need different inputs: t needs readings, a reference and
    // spread, whereas Cg also needs a tolerance, a valid K and L and enough readings. Five
    // readings therefore show t but not Cg.
    bool cgShown, tShown;
  };
  std::vector<std::string> typo = kMasterReadings;
  // Index 11 is the twelfth reading, which is how the reason further down names it.
  typo[11] = "1-3";
  const std::vector<std::string> five(kMasterReadings.begin(), kMasterReadings.begin() + 5);
  const Case cases[] = {
      {"a reading not a number", typo, spec("5.000", "4.9", "5.1"), Type1Shortfall::NotANumber, false, false},
      {"five readings", five, spec("5.000", "4.9", "5.1"), Type1Shortfall::FewReadings, false, true},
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
    // N/A in every case of the table, the last included: there Cg exists, but a Cgk below 0 gives
    // no meaningful percentage.
    EXPECT_EQ(fixedFigure(r.percentVariationEVBias, 2), "N/A");
    // The verdict is available exactly when Cg is. A negative Cgk still yields a verdict, a
    // missing tolerance does not.
    EXPECT_EQ(r.verdict == Type1Verdict::NotAvailable, !c.cgShown);
  }
  // The reading that is not a number is named; the numbers alone are
  // counted.
  const Type1Results typed = computeType1(typo, spec("5.000", "4.9", "5.1"));
  EXPECT_EQ(shortfallReason(typed), "N/A: reading 12 is not a number (1-3)");
  EXPECT_EQ(typed.readings, 24);
  EXPECT_EQ(fixedFigure(typed.standardDeviation, 4), "N/A");
  // Spellings that must not pass as numbers. 1e-3 is in the list although C's strtod would read it
  // as 0.001.
  for (const char* text : {"0..1", "-", "1e-3", ".", "+", "1 2"}) {
    SCOPED_TRACE(text);
    std::vector<std::string> bad = kMasterReadings;
    bad[0] = text;
    EXPECT_EQ(computeType1(bad, spec("5.000", "4.9", "5.1")).notANumber, 1);
  }
  // Every reading the same: s is 0, the degrees of freedom are still n - 1.
  EXPECT_EQ(computeType1(equal, spec("3.5", "3", "4")).degreesOfFreedom, 11);
  // Five of ten planned readings: fewer than planned, no Cg or verdict.
  Type1Specification planned = spec("5.000", "4.9", "5.1");
  planned.plannedReadings = "10";
  const Type1Results short5 = computeType1(five, planned);
  EXPECT_EQ(short5.planned, 10);
  EXPECT_TRUE(fewerThanPlanned(short5));
  EXPECT_EQ(short5.verdict, Type1Verdict::NotAvailable);
  // 25 readings against 10 planned: having more than planned does not count as a shortage.
  EXPECT_FALSE(fewerThanPlanned(computeType1(kMasterReadings, planned)));

  // Outside the template's ranges a lab's own K and L are taken.
  Type1Specification own = spec("5.000", "4.9", "5.1", "60", "5");
  // With these ranges K 60 and L 5 are accepted, although each of them gives a shortfall in the
  // table above under the default ranges.
  own.ranges = {0.1, 100.0, {}, 1.0, 12.0};
  const Type1Results labRule = computeType1(kMasterReadings, own);
  EXPECT_EQ(labRule.shortfall, Type1Shortfall::None);
  EXPECT_EQ(fixedFigure(labRule.cg, 3), "13.646");  // 0.6 x 0.2 / (5 x 0.00175879)

  // A bias of 0.02548 is more than K/200 x T = 0.02: Cgk is shown as
  // computed, (0.02 - 0.02548) / (3 x 0.0017588), and the gage is not capable.
  const Type1Results beyond = computeType1(kMasterReadings, spec("4.975", "4.9", "5.1"));
  EXPECT_LT(beyond.cgk, 0.0f);
  EXPECT_EQ(fixedFigure(beyond.cgk, 3), "-1.039");
  EXPECT_EQ(beyond.verdict, Type1Verdict::NotCapable);
  // t is 0.02548 / 0.00035176, about 72.
  EXPECT_TRUE(beyond.biasSignificant);
}

TEST(Type1Computation, VerdictBiasTestAndResolutionAreNamed) {
  struct Case {
    const char* name;
    std::vector<std::string> readings;
    Type1Specification spec;
    Type1Verdict verdict;
    bool significant, coarse;
  };
  // One decimal makes the resolution 0.1, which is 10 % of the tolerance of 1.0. With s = 0.0816
  // the Cg is only 0.2 / 0.49 = 0.41, so the gage is not capable either.
  const std::vector<std::string> coarse = {"5.0", "5.1", "4.9", "5.0", "5.1", "4.9", "5.0", "5.0", "5.1", "4.9"};
  // The three outcomes are independent. A reference of 4.999 gives a bias of 0.00148 and t = 4.2,
  // significant, while Cgk is still 3.51 and the gage capable. A tolerance of 0.06 lowers Cg to
  // 1.137 without making the resolution coarse (1.7 %).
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

TEST(Type1Computation, VerdictsCompareTheValuesWithTheirDecimalLimits) {
  // s = 0.002 and no bias: Cg = Cgk = T / 0.06 with K 20 and 6 sd, so a
  // tolerance of 0.0798 gives the single nearest 1.33 itself.
  const std::vector<std::string> readings = {"5.003", "4.997", "5.003", "4.997", "5.000",
                                             "5.000", "5.000", "5.000", "5.000", "5.000"};
  struct Case {
    const char* maximum;
    std::string shown;
    Type1Verdict verdict;
  };
  // The tolerance runs from 4.96 to each maximum: 5.03978 gives 0.07978 / 0.06 = 1.32967, which 3
  // places would print as 1.330 beside a verdict of not capable. 5.03976 gives 1.32933, already
  // below the limit at 3 places, so it gets no extra decimal.
  const Case cases[] = {
      {"5.0398", "1.330", Type1Verdict::Capable},      // exactly at the limit
      {"5.03978", "1.3297", Type1Verdict::NotCapable},  // just under: 1.330 at 3 places
      {"5.03977", "1.3295", Type1Verdict::NotCapable},
      {"5.03976", "1.329", Type1Verdict::NotCapable},
      {"5.04", "1.333", Type1Verdict::Capable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maximum);
    const Type1Specification sp = spec("5.000", "4.96", c.maximum);
    const Type1Results r = computeType1(readings, sp);
    EXPECT_EQ(r.verdict, c.verdict);
    EXPECT_EQ(type1FigureTexts(r, sp).cg, c.shown);
    EXPECT_EQ(type1FigureTexts(r, sp).cgk, c.shown);
  }
  // Exact equality on purpose: a Cg one step below the single 1.33f would turn the study at the
  // limit into not capable.
  EXPECT_EQ(computeType1(readings, spec("5.000", "4.96", "5.0398")).cg, 1.33f);

  // The figure of a limit gets the decimals that keep it on its side.
  struct Figure {
    float v;
    int places;
    float limit;
    // True where only values above the limit count as over it, false where the limit itself
    // counts.
    bool strict;
    std::string shown;
  };
  // 0.0496 at 3 places would read 0.050, as if it had reached the limit, so it gets a fourth
  // decimal; 0.04996 needs a fifth because 4 give 0.0500. 4.96 may print as 5.0, since a strict
  // limit is not passed by 5.0 itself.
  const Figure figures[] = {
      {0.0496f, 3, kSignificance, false, "0.0496"}, {0.04996f, 3, kSignificance, false, "0.04996"},
      {0.0504f, 3, kSignificance, false, "0.050"},  {0.0512f, 3, kSignificance, false, "0.051"},
      {5.04f, 1, kCoarseResolutionPercent, true, "5.04"}, {4.96f, 1, kCoarseResolutionPercent, true, "5.0"},
      {1.3304f, 3, kCapableIndex, false, "1.330"},
  };
  for (const Figure& f : figures) {
    // limitFigure is told which side the value is on and does not decide it; the single case after
    // this loop depends on that.
    const bool above = f.strict ? f.v > f.limit : f.v >= f.limit;
    EXPECT_EQ(limitFigure(f.v, f.places, f.limit, f.strict, above), f.shown) << f.v;
  }
  // A resolution of exactly 5 % whose single lies above 5: not coarse, so
  // its figure shows no more than 5.0.
  EXPECT_EQ(limitFigure(5.0000005f, 1, kCoarseResolutionPercent, true, false), "5.0");

  // The resolution against 5 % of T from the texts' decimals: exactly 5 %
  // is not coarse.
  const std::vector<std::string> tenths = {"5.0", "5.1", "4.9", "5.0", "5.1", "4.9", "5.0", "5.0", "5.1", "4.9"};
  struct Resolution {
    std::vector<std::string> readings;
    const char *minimum, *maximum;
    bool coarse;
  };
  // A resolution of 0.001 on 0.020 is exactly 5 %, on 0.019 it is 5.26 %; the tenths behave alike
  // with 0.1 on 2.0 and on 1.9. Differences such as 5.020 - 5.000 are not exact in binary, so a
  // plain division could land on either side of 5.
  const Resolution resolutions[] = {
      {kMasterReadings, "5.000", "5.020", false}, {kMasterReadings, "5.000", "5.019", true},
      {kMasterReadings, "4.99", "5.01", false},   {tenths, "4.0", "6.0", false},
      {tenths, "4", "6", false},                  {tenths, "4.1", "6.0", true},
  };
  for (const Resolution& c : resolutions) {
    SCOPED_TRACE(std::string(c.minimum) + " " + c.maximum);
    EXPECT_EQ(computeType1(c.readings, spec("5.000", c.minimum, c.maximum)).resolutionTooCoarse, c.coarse);
  }
}

TEST(Type1Computation, TheHeadlineTakesTheReportsTextsAndReasons) {
  const std::vector<std::string> readings = {"5.003", "4.997", "5.003", "4.997", "5.000",
                                             "5.000", "5.000", "5.000", "5.000", "5.000"};
  const methodkit::Headline under = type1Headline(computeType1(readings, spec("5.000", "4.96", "5.03977")));
  // An ASSERT, because the next line indexes the vector.
  ASSERT_EQ(under.figures.size(), 2u);
  EXPECT_EQ(under.figures[0].text, "1.3295");
  EXPECT_EQ(under.standing, methodkit::Standing::Unacceptable);
  std::vector<std::string> typo = kMasterReadings;
  typo[11] = "1-3";
  const methodkit::Headline typed = type1Headline(computeType1(typo, spec("5.000", "4.9", "5.1")));
  EXPECT_EQ(typed.standing, methodkit::Standing::NotAvailable);
  // The same reason as shortfallReason gives, but without its "N/A: " in front.
  EXPECT_EQ(typed.reason, "reading 12 is not a number (1-3)");
}

TEST(Type1Computation, BlankReadingsAnywhereAreLeftOut) {
  std::vector<std::string> gappy = kMasterReadings;
  // The second insert counts positions in the list already lengthened by the first. With 27
  // entries after both, the resize adds 23 empty texts, so blanks stand inside the list and after
  // it, and the 25 readings still give the master part's Cg.
  gappy.insert(gappy.begin() + 3, "");
  gappy.insert(gappy.begin() + 10, "   ");
  gappy.resize(50);
  const Type1Results r = computeType1(gappy, spec("5.000", "4.9", "5.1"));
  EXPECT_EQ(r.readings, 25);
  EXPECT_EQ(fixedFigure(r.cg, 3), "3.790");
}

}  // namespace
}  // namespace capability
