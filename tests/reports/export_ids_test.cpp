// Every id of an export names the figure of the computation it says: each
// numeric figure of the results is looked up by its id and compared with
// the value the method's own computation gives for the quantity of that
// name, so two ids swapped (ev_percent_tv and av_percent_tv) fail here. The
// tables below are written from the quantities' names, not from the export.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "command_run.h"
#include "longmethod/long_anova.h"
#include "longmethod/long_computation.h"
#include "manual_long_study.h"
#include "planted_study.h"
#include "accuracy/accuracy_computation.h"
#include "linearity/linearity_bias.h"
#include "linearity/linearity_computation.h"
#include "methodkit/type1_computation.h"
#include "shortmethod/short_computation.h"
#include "type1_master_study.h"
#include "temp_directory.h"

namespace reports {
namespace {

using reportstest::Json;
using reportstest::run;
using reportstest::section;
using workbench::StudyText;

// The figure of `id` has the computation's value: the same float for a
// single-precision result, or none for one not available.
void expectFigure(const Json& s, const std::string& id, std::optional<double> expected, bool single) {
  // Failures below carry the id, because callers run this helper in loops where the line alone
  // would not tell which figure differs.
  SCOPED_TRACE(id);
  const Json& f = reportstest::figure(s, id);
  // A quantity the computation marks as not available has to be exported as null, not as a marker
  // number. The early return also keeps the null away from the numeric conversion below.
  if (!expected) {
    EXPECT_TRUE(f["value"].is_null());
    return;
  }
  // A fatal assertion in a void helper returns only to its caller, so the loop there still goes on
  // to its next id.
  ASSERT_FALSE(f["value"].is_null());
  if (single) {
    // Both sides are narrowed before comparing because the JSON number is read back as a double: a
    // printed 0.1 reads as 0.1, while the float 0.1f widened is 0.10000000149, and only as floats
    // are the two equal.
    EXPECT_EQ(static_cast<float>(f["value"].get<double>()), static_cast<float>(*expected));
  } else {
    // The margin is relative above 1 and absolute below it: 2.5e-10 for an expected 250, 1e-12 for
    // 0.02 or zero.
    EXPECT_NEAR(f["value"].get<double>(), *expected, 1e-12 * std::max(1.0, std::abs(*expected)));
  }
}

// Every figure of the section with a value is among `checked`: a new one
// is given its quantity here.
void expectAllChecked(const Json& s, const std::set<std::string>& checked) {
  // Figures exported as null are passed over, so an id can stay unlisted only while it has no
  // value for the planted study.
  for (const Json& f : s["figures"])
    if (!f["value"].is_null()) {
      EXPECT_EQ(checked.count(f["id"].get<std::string>()), 1u) << f["id"];
    }
}

// Turns the not-available marker of a float into an empty optional, the form expectFigure takes.
// Widening to double is exact, so the narrowing there gives back the same float.
std::optional<double> resultOf(float v) {
  return workbench::isNotAvailable(v) ? std::nullopt : std::optional<double>(v);
}

// The study is written to a directory and kept as a grid as well: the export works from the
// directory, the computation from the grid, and the two must agree id by id.
TEST(ExportIds, EachLongMethodIdNamesItsQuantityOfTheComputation) {
  testsupport::TempDirectory dir;
  // These texts repeat the ones planted with the grid below. If only one place were changed,
  // figures that depend on the specification would differ although every id is right.
  const methodkit::SpecificationTexts specification{"-3.0", "3.0", "6"};
  const longmethod::LongMeasurementGrid grid =
      reportstest::plantLongStudy(dir.path(), testsupport::kManualLongStudy, {"-3.0", "3.0", "6"});
  const longmethod::StudyCounts counts{3, 10, 3};
  const longmethod::LongComputation c = longmethod::computeLongStudy(grid, counts, specification);
  // The output is parsed whole, so anything printed beside the JSON makes the parse throw and the
  // test fail.
  const Json j = Json::parse(run({"--data", dir.path().string(), "export", "--json", "AVR", "G-1", "1"}).out);

  using namespace longmethod;
  const std::pair<const char*, LongSlot> results[] = {
      {"ev", kEV},
      {"av", kAV},
      {"grr", kGageRR},
      {"pv", kPV},
      {"tv", kTV},
      {"ev_percent_tv", kEVPercentTV},
      {"av_percent_tv", kAVPercentTV},
      {"grr_percent_tv", kGageRRPercentTV},
      {"pv_percent_tv", kPVPercentTV},
      {"tolerance", kTolerance},
      {"ev_percent_tolerance", kEVPercentTolerance},
      {"av_percent_tolerance", kAVPercentTolerance},
      {"grr_percent_tolerance", kGageRRPercentTolerance},
      {"pv_percent_tolerance", kPVPercentTolerance},
      {"process", kProcess},
      {"ev_percent_process", kEVPercentProcess},
      {"av_percent_process", kAVPercentProcess},
      {"grr_percent_process", kGageRRPercentProcess},
      {"pv_percent_process_adjusted", kPVPercentProcessAdjusted},
      {"ndc", kDistinctCategories},
  };
  const Json& resultsSection = section(j, "results");
  // Both loops below add to this set before the completeness check runs; checked any earlier, it
  // would report the ids still to come.
  std::set<std::string> checked;
  const LongResults& res = c.results;
  // Only the first entry spells out std::pair: it fixes the element type of the list, and the bare
  // braces after it convert to that type.
  for (const auto& [id, sigma] : {std::pair{"sigma_e", res.sigmaE}, {"sigma_o", res.sigmaO}, {"sigma_m", res.sigmaM},
                                  {"sigma_p", res.sigmaP}, {"sigma_t", res.sigmaT}}) {
    expectFigure(resultsSection, id, resultOf(sigma), true);
    checked.insert(id);
  }
  for (const auto& [id, slot] : results) {
    expectFigure(resultsSection, id, resultOf(c.results[slot]), true);
    checked.insert(id);
  }
  expectAllChecked(resultsSection, checked);

  const LongAveragesAndRanges& s = c.averagesAndRanges;
  const Json& ranges = section(j, "ranges");
  // The ranges are compared for the figures named here only, without the completeness check, so a
  // further figure in this section does not fail the test.
  expectFigure(ranges, "r_double_bar", resultOf(s.rDoubleBar()), true);
  expectFigure(ranges, "x_diff", resultOf(s.xDiff()), true);
  expectFigure(ranges, "rp", resultOf(s.rp), true);
  expectFigure(ranges, "ucl", resultOf(s.ucl), true);
  // The number of decimals is a count, not a float result, so it takes the double comparison,
  // whose margin is far too small to let a neighbouring whole number pass.
  expectFigure(ranges, "data_decimals", s.dataDecimals, false);
  // The id gives operator then part, the accessor takes part then operator: b is the second
  // operator, so range_above_ucl.b.part_4 is R(4, 2).
  expectFigure(ranges, "range_above_ucl.b.part_4", resultOf(s.R(4, 2)), true);

  // The ANOVA's components, cell by cell: row ids are the sources, column
  // ids the quantities.
  const LongAnova anova = longStudyAnova(grid, counts, 6.0);
  // The component lookups below dereference the analysis, so the test has to stop here when there
  // is none.
  ASSERT_TRUE(anova.analysis);
  const std::pair<const char*, VarianceSource> sources[] = {{"total_gage_r_r", VarianceSource::GageRR},
                                                            {"repeatability", VarianceSource::Repeatability},
                                                            {"reproducibility", VarianceSource::Reproducibility},
                                                            {"part_to_part", VarianceSource::PartToPart},
                                                            {"total_variation", VarianceSource::Total}};
  // Stays null when no table has the wanted id; the assertion after the loop turns that into a
  // failure before the pointer is used.
  const Json* components = nullptr;
  for (const Json& t : section(j, "anova")["tables"])
    if (t["id"] == "anova.components") components = &t;
  ASSERT_NE(components, nullptr);
  // Counts the rows that matched a source. The cell comparisons run only for rows that are found,
  // so without this count a missing row would go unnoticed.
  std::size_t rows = 0;
  for (const Json& row : (*components)["rows"]) {
    for (const auto& [id, source] : sources) {
      if (row["id"] != id) continue;
      ++rows;
      SCOPED_TRACE(id);
      const VarianceComponent& v = anova.analysis->component(source);
      const std::pair<const char*, std::optional<double>> cells[] = {
          {"variance", v.variance},
          {"std_dev", v.standardDeviation},
          {"study_var", v.studyVariation},
          {"contribution", v.percentContribution},
          {"pct_study_var", v.percentStudyVariation},
          {"tolerance", v.percentTolerance}};
      // Equal size together with the contains check for each column means the row has exactly
      // these six columns, neither more nor fewer.
      ASSERT_EQ(row["values"].size(), std::size(cells));
      for (const auto& [column, expected] : cells) {
        SCOPED_TRACE(column);
        ASSERT_TRUE(row["values"].contains(column));
        // Unlike in expectFigure, an unavailable quantity is a failure here: all six have to exist
        // for this study before they are dereferenced.
        ASSERT_TRUE(expected);
        // The margin is wider than the one in expectFigure: 4e-5 for an expected 40, and 1e-6 for
        // values up to 1.
        EXPECT_NEAR(row["values"][column].get<double>(), *expected, 1e-6 * std::max(1.0, std::abs(*expected)));
      }
    }
  }
  EXPECT_EQ(rows, std::size(sources));
}

TEST(ExportIds, EachRangeMethodIdNamesItsQuantityOfTheComputation) {
  testsupport::TempDirectory dir;
  reportstest::plantShortStudy(dir.path(), reportstest::kRangeMethodExample,
                               {{StudyText::MinimumSpec, "0.0"}, {StudyText::MaximumSpec, "4.0"},
                                {StudyText::Process, "0.4662"}});
  // The grid is filled by hand from the same constant that was planted, so both sides start from
  // the same readings.
  shortmethod::ShortMeasurementGrid grid;
  const shortmethod::ShortCounts counts{2, 5};
  // The grid counts from 1 and takes part then operator, while the constant counts from 0 and is
  // indexed by operator first: cell(3, 2) receives element [1][2].
  for (int p = 1; p <= counts.parts; ++p)
    for (int o = 1; o <= counts.operators; ++o)
      grid.cell(p, o) = reportstest::kRangeMethodExample[static_cast<std::size_t>(o - 1)][static_cast<std::size_t>(p - 1)];
  const shortmethod::ShortComputation c = shortmethod::computeShortResults(grid, counts, {"0.0", "4.0", "0.4662"});
  const Json j = Json::parse(run({"--data", dir.path().string(), "export", "--json", "RNG", "G-1", "1"}).out);

  using shortmethod::ShortElement;
  shortmethod::ShortResults results = c.results;
  const std::pair<const char*, ShortElement> elements[] = {
      {"repeatability_sd", ShortElement::Repeatability},     {"grr", ShortElement::GageRR},
      {"tolerance", ShortElement::Tolerance},               {"process_variation", ShortElement::ProcessVariation},
      {"grr_percent_tolerance", ShortElement::PercentOfTolerance},
      {"grr_percent_process", ShortElement::PercentOfProcess}};
  const Json& resultsSection = section(j, "results");
  std::set<std::string> checked;
  for (const auto& [id, element] : elements) {
    expectFigure(resultsSection, id, resultOf(results[element]), true);
    checked.insert(id);
  }
  expectAllChecked(resultsSection, checked);
  // The average range is among the computation's results but is exported in the ranges section, so
  // it is compared there and does not belong in the checked set above.
  expectFigure(section(j, "ranges"), "r_bar", resultOf(results[ShortElement::AverageRange]), true);
}

TEST(ExportIds, EachType1IdNamesItsQuantityOfTheComputation) {
  testsupport::TempDirectory dir;
  const auto& readings = testsupport::kType1MasterReadings;
  reportstest::plantType1Study(dir.path(), readings, "5.000", "4.9", "5.1");
  // Planting names only the readings, the reference and the two limits, so the remaining texts
  // given here must match what the export works with. The last one is taken from the readings
  // themselves and follows them if their number changes.
  const methodkit::Type1Results c = methodkit::computeType1(
      readings, {"5.000", "4.9", "5.1", "20", "6", {}, std::to_string(readings.size())});
  const Json j = Json::parse(run({"--data", dir.path().string(), "export", "--json", "CGK", "G-1", "1"}).out);
  const Json& type1 = section(j, "type1");
  std::set<std::string> checked;
  for (const auto& [id, value] : {std::pair{"type1.reference", c.reference},
                                  {"type1.s", c.standardDeviation},
                                  {"type1.bias", c.bias},
                                  {"type1.tolerance", c.tolerance},
                                  {"type1.k_percent", c.tolerancePercent},
                                  {"type1.study_variation", c.studyVariation},
                                  {"type1.cg", c.cg},
                                  {"type1.cgk", c.cgk},
                                  {"type1.var_ev", c.percentVariationEV},
                                  {"type1.var_ev_bias", c.percentVariationEVBias},
                                  {"type1.bias_percent_tolerance", c.biasPercentOfTolerance},
                                  {"type1.t", c.t},
                                  {"type1.p", c.p},
                                  {"type1.ci_low", c.confidenceLow},
                                  {"type1.ci_high", c.confidenceHigh},
                                  {"type1.resolution", c.resolution},
                                  {"type1.resolution_percent", c.resolutionPercent}}) {
    expectFigure(type1, id, resultOf(value), true);
    checked.insert(id);
  }
  // The mean is narrowed to float first because resultOf takes a float, and it is then compared in
  // single precision like the figures of the loop.
  expectFigure(type1, "type1.mean", resultOf(static_cast<float>(c.mean)), true);
  expectFigure(type1, "type1.n", c.readings, false);
  expectFigure(type1, "type1.df", c.degreesOfFreedom, false);
  // Added by hand because these three are compared outside the loop; without them the completeness
  // check would report each one that has a value.
  checked.insert({"type1.mean", "type1.n", "type1.df"});
  expectAllChecked(type1, checked);
}

TEST(ExportIds, EachLinearityIdNamesItsQuantityOfTheComputation) {
  testsupport::TempDirectory dir;
  const auto& parts = reportstest::kPublishedLinearityStudy;
  reportstest::plantLinearityStudy(dir.path(), parts, {{StudyText::Process, "6"}});
  linearity::LinearityGrid grid;
  // The first value of each part is not a trial, hence the minus one: a part listed with 13 values
  // has 12 trials.
  const linearity::LinearityCounts counts{static_cast<int>(parts.size()), static_cast<int>(parts[0].size()) - 1};
  // Rows start at 0 and run through the number of trials, so the leading value goes to row 0 and
  // the trials to rows 1 and up. The constant is indexed by part first, the grid by row first.
  for (int row = 0; row <= counts.trials; ++row)
    for (int p = 1; p <= counts.parts; ++p)
      grid.cell(row, p) = parts[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(row)];
  const linearity::LinearityComputation c = linearity::computeLinearity(grid, counts, {"", "6"});
  // A second computation on the same grid. It supplies r_squared_all_readings and the bias line,
  // while r_squared, slope and intercept come from computeLinearity; ids that sound alike must not
  // be taken from the other one.
  const linearity::LinearityBias bias = linearity::linearityBias(grid, counts);
  const Json j = Json::parse(run({"--data", dir.path().string(), "export", "--json", "SLP", "G-1", "1"}).out);
  const Json& line = section(j, "line");
  std::set<std::string> checked;
  using namespace linearity;
  for (const auto& [id, element] : {std::pair{"tolerance", kLinearityBase}, {"slope", kSlope}, {"intercept", kIntercept},
                                    {"r_squared", kGoodnessOfFit}, {"linearity", kLinearity},
                                    {"percent_linearity", kPercentLinearity}}) {
    expectFigure(line, id, resultOf(c[element]), true);
    checked.insert(id);
  }
  expectFigure(line, "r_squared_all_readings", bias.rSquared, false);
  checked.insert("r_squared_all_readings");
  expectAllChecked(line, checked);
  const Json& biasSection = section(j, "bias");
  expectFigure(biasSection, "bias.slope", bias.slope, false);
  expectFigure(biasSection, "bias.intercept", bias.intercept, false);
  // The whole section may hold only these two figures with a value.
  expectAllChecked(biasSection, {"bias.slope", "bias.intercept"});
}

TEST(ExportIds, EachAccuracyIdNamesItsQuantityOfTheComputation) {
  testsupport::TempDirectory dir;
  const auto& readings = reportstest::kRawReadings;
  reportstest::plantRawAccuracyStudy(dir.path(), readings, "5.95",
                                     {{StudyText::MinimumSpec, "5.0"}, {StudyText::MaximumSpec, "7.0"},
                                      {StudyText::Process, "0.50"}});
  accuracy::AccuracyStudy study;
  const int n = static_cast<int>(readings.size());
  // The texts of the study count from 1, the readings from 0.
  for (int i = 1; i <= n; ++i) study.text(i) = readings[static_cast<std::size_t>(i - 1)];
  // The master value has an index of its own among the texts and must repeat the one planted
  // above.
  study.text(accuracy::kMasterText) = "5.95";
  const accuracy::AccuracyResults c =
      accuracy::computeAccuracy(study, accuracy::DataSource::RawData, n, {"5.0", "7.0", "0.50"});
  const Json j = Json::parse(run({"--data", dir.path().string(), "export", "--json", "BIA", "G-1", "1"}).out);
  const Json& figures = section(j, "accuracy");
  using R = accuracy::AccuracyResults;
  std::set<std::string> checked;
  // The last three elements are numbered, and the ids without a number stand for number 1.
  for (const auto& [id, element] : {std::pair{"average", R::kAverage}, {"tolerance", R::kTolerance},
                                    {"process", R::kProcess}, {"accuracy", R::accuracy(1)},
                                    {"percent_tolerance", R::percentTolerance(1)},
                                    {"percent_process", R::percentVariation(1)}}) {
    expectFigure(figures, id, resultOf(c[element]), true);
    checked.insert(id);
  }
  expectFigure(figures, "measurements", c.measurements, false);
  expectFigure(figures, "data_decimals", c.format.decimals, false);
  checked.insert({"measurements", "data_decimals"});
  expectAllChecked(figures, checked);
}

}  // namespace
}  // namespace reports
