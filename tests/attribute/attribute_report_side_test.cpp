// MSR-ATT's side of the report tool: the export of a stored study (every
// figure with its id, value, text and reason, the cross-tabulations, the
// ratings, the agreement chart) and the import of a file of ratings.

#include "attribute/attribute_report_side.h"

#include <gtest/gtest.h>

#include <string>

#include "attribute/attribute_program.h"
#include "attribute/attribute_records.h"
#include "attribute_fixtures.h"
#include "methodkit/report_error.h"

namespace attributetest {
namespace {

using methodkit::Figure;
using methodkit::StudyReport;

// The binary fixture as its study file holds it.
methodkit::StudyFile storedBinaryStudy() {
  const StudyFixture f = fixture(kBinaryStudy, 3, 3);
  methodkit::StudyFile file;
  file.study.number = 1;
  const auto text = [&](workbench::StudyText t) -> std::string& { return file.texts[static_cast<std::size_t>(t)]; };
  text(attribute::kAppraisers) = "3";
  text(attribute::kPartsCount) = "13";
  text(attribute::kTrialsCount) = "3";
  text(attribute::kRatingScale) = "B";
  text(attribute::kAcceptRating) = "G";
  text(attribute::kKnownStandard) = "Y";
  // Records go in by part number, so part p is dataRecords[p - 1]. Part 13 has a blank rating,
  // which leaves 12 parts for the figures.
  for (int p = 1; p <= 13; ++p) file.dataRecords.push_back(attribute::composeRatingsRecord(f.ratings, p));
  return file;
}

// The result refers into the report, so the report must outlive it; the tests keep theirs in a
// local variable. An unknown id throws, as there is no figure to refer to.
const Figure& figure(const StudyReport& r, const std::string& id) {
  for (const auto& s : r.sections)
    for (const Figure& f : s.figures)
      if (f.id == id) return f;
  throw std::out_of_range("no figure " + id);
}

TEST(AttributeExport, EveryFigureWithItsIdIntervalAndReason) {
  const StudyReport r = attribute::attributeStudyReport(storedBinaryStudy(), {});
  struct Case {
    const char* id;
    double value;
    const char* text;
  };
  // reference_figures.py's figures, the texts as the report screen shows them.
  const Case cases[] = {
      {"within.a.percent", 91.6667, "91.67"},     {"within.a.ci_low", 61.5204, "61.52"},
      {"within.a.ci_high", 99.7892, "99.79"},     {"vs_standard.c.matched", 8, "8"},
      {"between.percent", 41.6667, "41.67"},      {"all_vs_standard.ci_high", 72.3330, "72.33"},
      {"fleiss.between", 0.619849, "0.6198"},     {"fleiss.vs_standard.a.trial_2", 0.657143, "0.6571"},
      {"cohen.a_c", 0.457831, "0.4578"},          {"cohen.all_vs_standard", 0.777778, "0.7778"},
      {"miss_rate.c.percent", 11.1111, "11.11"},  {"false_alarm_rate.a.ci_high", 18.5302, "18.53"},
      {"parts_left_out", 1, "1"},
  };
  // The value is checked within 5e-5 and the shown text exactly, so a rounding error in either
  // shows by itself. Two traced figures: miss_rate.c is 2 accepted of 18 ratings of NG parts,
  // 11.1111 %, and within.a is 11 of 12 parts, 91.6667 %, with the exact upper limit 0.975^(1/12),
  // 99.7892 %.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const Figure& f = figure(r, c.id);
    // The assertion ends the test on a figure without a value, before the next line dereferences
    // the optional.
    ASSERT_TRUE(f.value.has_value());
    EXPECT_NEAR(*f.value, c.value, 5e-5);
    EXPECT_EQ(f.text, c.text);
  }
  EXPECT_EQ(figure(r, "verdict").text, "Unacceptable");
  EXPECT_EQ(figure(r, "miss_rate.a.verdict").text, "Unacceptable");
  // Kendall's figures of a binary study: N/A, with why.
  const Figure& w = figure(r, "kendall_w.between");
  // An unavailable figure stays in the report under its id: no value, the text N/A and the reason
  // in its note. A lookup by id therefore still finds it.
  EXPECT_FALSE(w.value.has_value());
  EXPECT_EQ(w.text, "N/A");
  EXPECT_EQ(w.note, "N/A: Kendall's figures are for an ordinal scale");

  // The cross-tabulation of A and C, rows A's rating.
  const methodkit::Section& cross = r.sections.at(2);
  ASSERT_EQ(cross.id, "cross_tabulations");
  const auto at = std::find_if(cross.tables.begin(), cross.tables.end(),
                               [](const methodkit::Table& t) { return t.id == "cross.a_c"; });
  // The iterator is dereferenced below, so a missing table has to stop the test here.
  ASSERT_NE(at, cross.tables.end());
  EXPECT_EQ(at->columns, (std::vector<std::string>{"G", "NG"}));
  // Rows are A's ratings and columns C's: A said G where C said NG 8 times, the reverse 2 times.
  // The sum is 36, 12 parts by 3 trials. Cohen's kappa follows from it: 26/36 agree, 632/1296 is
  // expected by chance, and (0.7222 - 0.4877) / (1 - 0.4877) gives the 0.4578 above.
  EXPECT_EQ(at->cells, (std::vector<std::vector<std::string>>{{"14", "8"}, {"2", "12"}}));

  // The ratings: a row a part, the standard beside them; one tidy row a rating.
  EXPECT_EQ(r.readings.rowLabels.size(), 13u);
  EXPECT_EQ(r.readings.cells[12][2], "");  // part 13, A's trial 2
  // The part with the blank rating is left out of the figures but not of the exported ratings, so
  // the count is 13 parts by 9 ratings, not 12 by 9.
  EXPECT_EQ(r.tidyReadings.size(), 13u * 9u);
  EXPECT_EQ(r.tidyReadings[1].master, "G");
  EXPECT_EQ(r.dataNotes, (std::vector<std::string>{"1 part with a blank rating is left out"}));
  // The chart: each appraiser's % within and against the standard with the
  // ends of its interval.
  ASSERT_EQ(r.charts.size(), 1u);
  EXPECT_EQ(r.charts[0].xCategories, (std::vector<std::string>{"A", "B", "C"}));
  // Six series are two groups, within and against the standard, of three each: the percentage and
  // the two ends of its interval. Points follow the categories, so points[2] is C.
  ASSERT_EQ(r.charts[0].series.size(), 6u);
  EXPECT_NEAR(r.charts[0].series[1].points[2].second, 42.8142, 5e-5);  // C's within, low end
}

TEST(AttributeHeadline, FiguresAndTheStandingOfTheVerdict) {
  methodkit::StudyReport notes;
  const methodkit::Headline h = attribute::attributeStudyHeadline(storedBinaryStudy(), {}, notes);
  ASSERT_EQ(h.figures.size(), 3u);
  EXPECT_EQ(h.figures[0].id, "all_vs_standard.percent");
  EXPECT_EQ(h.figures[0].text, "41.67");
  EXPECT_NEAR(*h.figure("fleiss.between")->value, 0.619849, 5e-7);
  EXPECT_EQ(h.standing, methodkit::Standing::Unacceptable);
  EXPECT_EQ(h.reason, "Unacceptable by effectiveness, miss and false alarm rates");
  // Without a standard: no agreement with it, the standing by the kappa.
  methodkit::StudyFile file = storedBinaryStudy();
  // Only the header text changes; the records still carry their standards. The flag alone must
  // switch off the agreement with the standard, and the kappa of 0.6198 then gives Marginal
  // instead of Unacceptable.
  file.texts[static_cast<std::size_t>(attribute::kKnownStandard)] = "N";
  const methodkit::Headline k = attribute::attributeStudyHeadline(file, {}, notes);
  EXPECT_FALSE(k.figures[0].value.has_value());
  EXPECT_EQ(k.figures[0].reason, "N/A: no known standard");
  EXPECT_EQ(k.standing, methodkit::Standing::Marginal);
}

// Folds the outcome of an import into one string, so that a single comparison covers it: the study
// texts, each followed by a blank, then each note after "| ", or "error: " and the message. The
// ratings taken in stay in the caller's method for further checks.
std::string takeError(attribute::AttributeMethod& method, const std::string& csv, const std::string& scale = "") {
  const methodkit::CsvTable table = [&] {
    methodkit::CsvTable t;
    std::istringstream in(csv);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
      ++n;
      std::vector<std::string> fields;
      std::istringstream cells(line);
      std::string cell;
      while (std::getline(cells, cell, ',')) fields.push_back(cell);
      // getline gives no field after a closing comma, so the empty last field is added by hand;
      // without it the row would be one field short.
      if (line.back() == ',') fields.emplace_back();
      if (n == 1)
        t.header = fields;
      else
        t.rows.push_back({n, fields});
    }
    return t;
  }();
  const methodkit::ReadingsFile file(table, "r.csv");
  methodkit::ImportRequest request;
  // Without a scale the request leaves that text unset, and the import settles it from the
  // ratings: G and NG give B.
  if (!scale.empty()) request.texts[attribute::kRatingScale] = scale;
  try {
    const methodkit::ImportedReadings out = attribute::reportSide().import.take(file, request, method);
    std::string texts;
    for (const auto& [text, value] : out.texts) texts += value + " ";
    for (const std::string& note : out.notes) texts += "| " + note;
    return texts;
  } catch (const methodkit::ReportError& e) {
    return std::string("error: ") + e.what();
  }
}

TEST(AttributeImport, RatingsByPartAppraiserAndTrialNamesNumberedAsTheyComeIn) {
  attribute::AttributeMethod method;
  // Counts, scale and standard; BOB first is appraiser A.
  EXPECT_EQ(takeError(method, "part,operator,trial,rating,standard\n"
                              "2,BOB,1,ng,NG\n1,BOB,1,G,G\n1,ann,2,g,G\n"),
            "2 2 2 B Y | appraiser \"BOB\" is appraiser A| appraiser \"ANN\" is appraiser B"
            "| 5 ratings are not in the file: their parts are left out of the tables");
  EXPECT_EQ(method.ratings.rating(2, 1, 1), "NG");
  EXPECT_EQ(method.ratings.rating(1, 2, 2), "G");
  EXPECT_EQ(method.ratings.standard(2), "NG");
  // A and B already bear the letters they are given, so no naming note appears. Without a standard
  // column the known standard is N.
  EXPECT_EQ(takeError(method, "part,appraiser,trial,rating\n1,A,1,-2\n1,B,1,1\n", "O"), "2 1 1 O N ");

  const std::pair<std::string, std::string> refused[] = {
      {"part,appraiser,trial,rating\n0,A,1,G\n", "r.csv: line 2, column 1 (part): part \"0\" is not a number from 1 to 50"},
      {"part,appraiser,trial,rating\n1,A,6,G\n", "r.csv: line 2, column 3 (trial): trial \"6\" is not a number from 1 to 5"},
      {"part,appraiser,trial,rating\n1,A,1,G\n1,A,1,NG\n",
       "r.csv: line 3, column 4 (rating): part 1, appraiser \"A\", trial 1 is rated on line 2 already"},
      {"part,appraiser,trial,rating\n1,A,1,NOGO\n",
       "r.csv: line 2, column 4 (rating): rating \"NOGO\" is not 1 to 3 letters or digits"},
      {"part,appraiser,trial,rating\n1,A,1,A\n1,B,1,A\n1,C,1,A\n1,D,1,A\n1,E,1,A\n1,F,1,A\n",
       "r.csv: line 7, column 2 (appraiser): a sixth appraiser \"F\": a study takes 1 to 5"},
      {"part,appraiser,trial,rating,standard\n1,A,1,G,G\n1,B,1,G,NG\n",
       "r.csv: line 3, column 5 (standard): part 1 has the standard \"G\" on line 2"},
  };
  // One method goes through all these imports. The lines quoted in the messages are those of the
  // file at hand, so ratings from an earlier import do not count as duplicates.
  for (const auto& [csv, message] : refused) EXPECT_EQ(takeError(method, csv), "error: " + message) << csv;
  // The same rating passes when no scale is requested; here the ordinal scale asked for makes it
  // an error with a rule of its own.
  EXPECT_EQ(takeError(method, "part,appraiser,trial,rating\n1,A,1,G\n", "O"),
            "error: r.csv: line 2, column 4 (rating): rating \"G\" is not a whole number of at most 3 characters");
}

}  // namespace
}  // namespace attributetest
