// MSR-NST's side of the report tool: a stored study as the report model
// describes it, and the import of a file of readings. Figures from
// nested_reference.py; chart limits worked by hand from the readings.

#include "nested/nested_report_side.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "methodkit/report_error.h"
#include "nested/nested_program.h"
#include "nested/nested_records.h"
#include "nested_fixtures.h"

namespace nested {
namespace {

using workbench::StudyText;

// Builds a study as it would be held in a file: specification and counts as texts, readings as
// composed records. A blank minimum gives a study without a tolerance. The counts come from the
// rows, so texts and readings agree as long as the rows are regular.
methodkit::StudyFile storedStudy(const nestedtest::StudyRows& rows, const std::string& minimum = "12.0") {
  methodkit::StudyFile f;
  f.gageRecord = 1;
  f.study.number = 1;
  const auto set = [&](StudyText t, std::string v) { f.texts[static_cast<std::size_t>(t)] = std::move(v); };
  const NestedCounts c = nestedtest::countsOf(rows);
  set(StudyText::MinimumSpec, minimum);
  set(StudyText::MaximumSpec, "14.0");
  set(kStudyVariation, "6");
  set(kOperatorsText, std::to_string(c.operators));
  set(kPartsText, std::to_string(c.parts));
  set(kReadingsText, std::to_string(c.readings));
  const NestedReadings readings = nestedtest::readingsOf(rows);
  // Record k lands at index k - 1. Three operators give 12 records, even though parts 6 to 10 are
  // blank in each operator's block.
  for (int k = 1; k <= dataRecordCount(c.operators); ++k) f.dataRecords.push_back(composeReadingsRecord(readings, k));
  return f;
}

// Returns a reference into the report, so the report must outlive it. An unknown id throws, which
// fails the test at once instead of handing back some other section.
const methodkit::Section& section(const methodkit::StudyReport& r, const std::string& id) {
  for (const methodkit::Section& s : r.sections)
    if (s.id == id) return s;
  throw std::out_of_range(id);
}

const methodkit::Figure& figure(const methodkit::Section& s, const std::string& id) {
  for (const methodkit::Figure& f : s.figures)
    if (f.id == id) return f;
  throw std::out_of_range(id);
}

// Row and column ids are looked up separately and their positions index values as [row][column].
// The tests therefore don't depend on the order in which a table lists its rows or columns.
const methodkit::TableCell& cellAt(const methodkit::Table& t, const std::string& row, const std::string& column) {
  const auto r = std::find(t.rowIds.begin(), t.rowIds.end(), row);
  const auto c = std::find(t.columnIds.begin(), t.columnIds.end(), column);
  if (r == t.rowIds.end() || c == t.columnIds.end()) throw std::out_of_range(row + "/" + column);
  return t.values[static_cast<std::size_t>(r - t.rowIds.begin())][static_cast<std::size_t>(c - t.columnIds.begin())];
}

const methodkit::Chart& chart(const methodkit::StudyReport& r, const std::string& title) {
  for (const methodkit::Chart& c : r.charts)
    if (c.title == title) return c;
  throw std::out_of_range(title);
}

// The burst study has 3 operators, 5 parts each and 2 readings per part. Texts are compared
// exactly because they are rounded for display; the values behind them are compared with a
// tolerance because they keep full precision.
TEST(NestedReportSide, ExportCarriesTheTableComponentsAndVerdictWithTheScreensTexts) {
  const methodkit::StudyReport r = nestedStudyReport(storedStudy(nestedtest::kBurst), {});
  const methodkit::Table& anova = section(r, "anova").tables.at(0);
  EXPECT_EQ(cellAt(anova, "operator", "ss").text, "1.504667");
  EXPECT_NEAR(*cellAt(anova, "operator", "ss").value, 1.504666667, 1e-9);
  // Parts are nested, so their degrees of freedom add up over the operators: 3 x (5 - 1) = 12.
  EXPECT_EQ(cellAt(anova, "part_operator", "df").value, 12.0);
  EXPECT_NEAR(*cellAt(anova, "part_operator", "p").value, 0.003950341983, 1e-12);
  EXPECT_EQ(cellAt(anova, "part_operator", "p").text, "0.0040");
  const methodkit::Section& components = section(r, "components");
  const methodkit::Table& table = components.tables.at(0);
  EXPECT_EQ(cellAt(table, "reproducibility", "percent_study_variation").text, "69.87");
  // This percentage is taken against the width of the specification, 14.0 - 12.0, not against the
  // total variation, so the total row can pass 100.
  EXPECT_NEAR(*cellAt(table, "total", "percent_tolerance").value, 108.8163591, 1e-7);
  EXPECT_EQ(figure(components, "grr_percent_tolerance").text, "89.45");
  EXPECT_EQ(figure(components, "ndc").value, 1.0);
  EXPECT_EQ(figure(components, "gage_verdict").text, "Gage system needs improvement. Make every effort to correct.");
  // storedStudy sets no historical standard deviation, so the figure has nothing to show.
  EXPECT_EQ(figure(components, "historical_sd").text, "N/A");
  EXPECT_TRUE(r.dataNotes.empty());

  // The tidy readings: parts numbered within each operator.
  ASSERT_EQ(r.tidyReadings.size(), 30u);
  // Rows run by operator, then part, then reading. Operator A fills 5 x 2 = 10 rows, indexes 0 to
  // 9, so index 10 is the first reading of B, whose parts start again at 1.
  EXPECT_EQ(r.tidyReadings[10].op, "B");
  EXPECT_EQ(r.tidyReadings[10].part, 1);
  EXPECT_EQ(r.tidyReadings[10].trial, 1);
  EXPECT_EQ(r.tidyReadings[10].reading, "12.8");
  // There is one label per part here, not per reading: A's five parts take 0 to 4, and B's first
  // part is 5.
  EXPECT_EQ(r.readings.rowLabels.at(5), "Operator B, part 1");

  // R-bar 3.2 / 15, UCL 3.267 R-bar; X-double-bar 12.61333, A2 1.880.
  const methodkit::Chart& ranges = chart(r, "Range chart by operator");
  // Only the upper limit and the mean are drawn. For subgroups of two readings the lower range
  // limit is zero. The upper one is 3.267 x 0.213333 = 0.69696.
  ASSERT_EQ(ranges.limits.size(), 2u);
  EXPECT_NEAR(ranges.limits[0].value, 0.69696, 1e-9);
  EXPECT_NEAR(ranges.limits[1].value, 0.2133333333, 1e-9);
  EXPECT_EQ(ranges.series.size(), 3u);
  // Categories join operator letter and part number: A1 to A5 take 0 to 4, so B3 is at 5 + 2 = 7.
  EXPECT_EQ(ranges.xCategories.at(7), "B3");
  const methodkit::Chart& xbar = chart(r, "X-bar chart by operator");
  ASSERT_EQ(xbar.limits.size(), 3u);
  // The limits come in the order upper, mean, lower. The half width is 1.880 x 0.213333 =
  // 0.401067, which gives 13.0144 and 12.21227 around 12.61333.
  EXPECT_NEAR(xbar.limits[0].value, 13.0144, 1e-9);
  EXPECT_NEAR(xbar.limits[1].value, 12.6133333333, 1e-9);
  EXPECT_NEAR(xbar.limits[2].value, 12.2122666667, 1e-9);
  EXPECT_EQ(chart(r, "Components of variation").barGroups.size(), 4u);
  EXPECT_EQ(chart(r, "Readings by operator").boxes.size(), 3u);
}

TEST(NestedReportSide, ABlankReadingIsADataNoteAndEveryFigureSaysWhy) {
  nestedtest::StudyRows rows = nestedtest::kBurst;
  // The indexes start at zero while the message counts from one: [2][4][1] is operator C, part 5,
  // reading 2.
  rows[2][4][1] = "";
  const methodkit::StudyReport r = nestedStudyReport(storedStudy(rows, ""), {});
  ASSERT_EQ(r.dataNotes, std::vector<std::string>{"N/A: blank reading operator C, part 5, reading 2"});
  const methodkit::TableCell& ss = cellAt(section(r, "anova").tables.at(0), "operator", "ss");
  EXPECT_EQ(ss.text, "N/A");
  EXPECT_EQ(ss.reason, "N/A: blank reading operator C, part 5, reading 2");
  const methodkit::Section& components = section(r, "components");
  // Two reasons apply to this figure, the blank reading and the blank minimum. The missing
  // tolerance is the one reported.
  EXPECT_EQ(figure(components, "grr_percent_tolerance").note,
            "N/A % Tol.: no tolerance (Minimum Spec. blank or equal to Maximum Spec.)");
  EXPECT_EQ(figure(components, "gage_verdict").text, "N/A");
  // The part with the blank is left out of the charts.
  EXPECT_EQ(chart(r, "Range chart by operator").series[2].points.size(), 4u);
}

methodkit::CsvTable csv(std::vector<std::string> header, std::vector<std::vector<std::string>> rows) {
  methodkit::CsvTable t;
  t.header = std::move(header);
  int line = 1;
  for (auto& fields : rows) t.rows.push_back({++line, std::move(fields)});
  return t;
}

// Both operators use the part names 7 and 9. Under nesting these are different parts, so the count
// is two per operator, and lee's 9 becomes part 2 of operator 2.
TEST(NestedReportSide, ImportTakesEachOperatorsOwnPartsAndTheCounts) {
  const methodkit::CsvTable table = csv({"operator", "part", "reading"}, {{"kim", "7", "10.1"},
                                                                          {"kim", "7", "10.2"},
                                                                          {"kim", "9", "10.3"},
                                                                          {"kim", "9", "10.4"},
                                                                          {"lee", "7", "20.1"},
                                                                          {"lee", "7", "20.2"},
                                                                          {"lee", "9", ""},
                                                                          {"lee", "9", "20.4"}});
  const methodkit::ReadingsFile file(table, "burst.csv");
  NestedMethod method;
  const methodkit::ImportedReadings got = reportSide().import.take(file, {}, method);
  EXPECT_EQ(got.texts.at(kOperatorsText), "2");
  EXPECT_EQ(got.texts.at(kPartsText), "2");
  EXPECT_EQ(got.texts.at(kReadingsText), "2");
  // The request is empty, so the study variation falls back to 6.
  EXPECT_EQ(got.texts.at(kStudyVariation), "6");
  EXPECT_EQ(method.readings.text(2, 1, 2), "20.2");
  // A blank reading still takes its place in the part. Were it skipped, this part would have one
  // reading and the counts would no longer be equal.
  EXPECT_EQ(method.readings.text(2, 2, 1), "");
  ASSERT_EQ(got.notes.size(), 2u);
  EXPECT_EQ(got.notes[0], "operators by name: KIM is A, LEE is B");
}

TEST(NestedReportSide, ImportRefusesNamingTheFileOperatorAndPart) {
  // Operator B, part 1 has a single row where the other three parts have two.
  const methodkit::CsvTable unequal = csv({"operator", "part", "reading", "trial"},
                                          {{"A", "1", "1.0", "1"}, {"A", "1", "1.1", "2"}, {"A", "2", "1.2", "1"},
                                           {"A", "2", "1.3", "2"}, {"B", "1", "2.0", "1"}, {"B", "2", "2.1", "1"},
                                           {"B", "2", "2.2", "2"}});
  NestedMethod method;
  // The message itself matters here, as it must name the file, the operator and the part, so the
  // exception is caught by hand. FAIL is reached only if the import goes through.
  try {
    reportSide().import.take(methodkit::ReadingsFile(unequal, "lot.csv"), {}, method);
    FAIL() << "taken";
  } catch (const methodkit::ReportError& e) {
    EXPECT_STREQ(e.what(),
                 "lot.csv: operator \"B\", part \"1\" has 1 reading, operator \"A\", part \"1\" 2: every part has as "
                 "many readings");
  }
  // Unlike the imports above, this one passes a request with a study variation of its own.
  methodkit::ImportRequest request;
  request.texts[kStudyVariation] = "5";
  const methodkit::CsvTable whole = csv({"operator", "part", "reading"}, {{"A", "1", "1"}});
  EXPECT_THROW(reportSide().import.take(methodkit::ReadingsFile(whole, "x.csv"), request, method),
               methodkit::ReportError);
}

}  // namespace
}  // namespace nested
