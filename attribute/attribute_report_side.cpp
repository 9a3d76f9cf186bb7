#include "attribute/attribute_report_side.h"

#include <algorithm>
#include <map>
#include <optional>

#include "attribute/attribute_program.h"
#include "attribute/attribute_records.h"
#include "workbench/numbers.h"

namespace attribute {

namespace {

using methodkit::CsvRow;
using methodkit::ReadingsFile;

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// A whole number from 1 to limit, else 0.
int wholeNumber(const std::string& text, int limit) {
  if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
  const int v = std::stoi(text);
  return v >= 1 && v <= limit ? v : 0;
}

std::string field(const CsvRow& row, int column) {
  return column >= 0 && static_cast<std::size_t>(column) < row.fields.size()
             ? methodkit::upperCase(methodkit::trimmedField(row.fields[static_cast<std::size_t>(column)]))
             : std::string();
}

// The column of one of two names (the second as the readings export of
// every program writes it); -1 when there is none; `both` when the file has
// the two.
int eitherColumn(const ReadingsFile& file, const char* name, const char* exported, const char* both) {
  if (file.column(name) >= 0 && file.column(exported) >= 0) file.fail(both);
  return file.column(name) >= 0 ? file.column(name) : file.column(exported);
}

// Columns part, appraiser (or operator), trial, rating and, where the
// standard is known, standard; the readings export's reading and master
// stand for rating and standard, so that it imports as it is. Appraisers
// are numbered A to E in the order they first appear.
methodkit::ImportedReadings takeRatings(const ReadingsFile& file, const methodkit::ImportRequest& request,
                                        workbench::StudyMethod& method) {
  file.requireColumns({"part", "trial"}, {"appraiser", "operator", "rating", "reading", "standard", "master"});
  const int appraiserColumn = eitherColumn(file, "appraiser", "operator",
                                           "the file has both an appraiser and an operator column: one names the "
                                           "appraisers");
  if (appraiserColumn < 0) file.fail("the file has no column appraiser (or operator)");
  const int rating =
      eitherColumn(file, "rating", "reading", "the file has both a rating and a reading column: one gives the ratings");
  if (rating < 0) file.fail("the header has no column rating");
  const int part = file.column("part"), trial = file.column("trial"),
            standardColumn = eitherColumn(file, "standard", "master",
                                          "the file has both a standard and a master column: one gives the standards");
  const auto given = request.texts.find(kRatingScale);
  const std::string scaleText = given != request.texts.end() ? methodkit::upperCase(given->second) : "B";
  if (!scaleTaken(scaleText)) throw methodkit::ReportError("--scale " + inQuotes(scaleText) + " is not B, N or O");
  const RatingScale scale = scaleOf(scaleText);

  AttributeRatings& ratings = static_cast<AttributeMethod&>(method).ratings;
  ratings.clear();
  std::vector<std::string> appraisers;
  std::map<std::array<int, 3>, int> seen;  // (part, appraiser, trial): the line
  std::map<int, int> standardLine;          // part: the line its standard was given on
  AttributeCounts counts{0, 0, 0};
  bool anyStandard = false;
  for (const CsvRow& row : file.rows()) {
    const int p = wholeNumber(field(row, part), kMaxParts);
    if (p == 0) file.fail(row, part, "part " + inQuotes(field(row, part)) + " is not a number from 1 to 50");
    const int t = wholeNumber(field(row, trial), kMaxTrials);
    if (t == 0) file.fail(row, trial, "trial " + inQuotes(field(row, trial)) + " is not a number from 1 to 5");
    const std::string name = field(row, appraiserColumn);
    if (name.empty()) file.fail(row, appraiserColumn, "no appraiser");
    auto at = std::find(appraisers.begin(), appraisers.end(), name);
    if (at == appraisers.end()) {
      if (appraisers.size() == static_cast<std::size_t>(kMaxAppraisers))
        file.fail(row, appraiserColumn, "a sixth appraiser " + inQuotes(name) + ": a study takes 1 to 5");
      appraisers.push_back(name);
      at = appraisers.end() - 1;
    }
    const int a = static_cast<int>(at - appraisers.begin()) + 1;
    const std::string text = field(row, rating);
    if (!ratingTaken(text, scale))
      file.fail(row, rating,
                "rating " + inQuotes(text) +
                    (scale == RatingScale::Ordinal ? " is not a whole number of at most 3 characters"
                                                   : " is not 1 to 3 letters or digits"));
    if (const auto [it, added] = seen.emplace(std::array<int, 3>{p, a, t}, row.line); !added)
      file.fail(row, rating, "part " + std::to_string(p) + ", appraiser " + inQuotes(name) + ", trial " +
                                 std::to_string(t) + " is rated on line " + std::to_string(it->second) + " already");
    ratings.rating(p, a, t) = text;
    if (standardColumn >= 0) {
      const std::string standard = field(row, standardColumn);
      if (!ratingTaken(standard, scale))
        file.fail(row, standardColumn, "standard " + inQuotes(standard) + " is not a rating");
      if (!standard.empty()) {
        anyStandard = true;
        if (const auto known = standardLine.find(p); known != standardLine.end() && ratings.standard(p) != standard)
          file.fail(row, standardColumn, "part " + std::to_string(p) + " has the standard " +
                                             inQuotes(ratings.standard(p)) + " on line " +
                                             std::to_string(known->second));
        ratings.standard(p) = standard;
        standardLine.emplace(p, row.line);
      }
    }
    counts = {std::max(counts.appraisers, a), std::max(counts.parts, p), std::max(counts.trials, t)};
  }
  if (file.rows().empty()) file.fail("the file holds no ratings");

  methodkit::ImportedReadings out;
  out.texts = {{kAppraisers, std::to_string(counts.appraisers)},
               {kPartsCount, std::to_string(counts.parts)},
               {kTrialsCount, std::to_string(counts.trials)},
               {kRatingScale, scaleText},
               {kKnownStandard, anyStandard ? "Y" : "N"}};
  for (int a = 1; a <= counts.appraisers; ++a)
    if (appraisers[static_cast<std::size_t>(a - 1)] != methodkit::operatorLetter(a))
      out.notes.push_back("appraiser " + inQuotes(appraisers[static_cast<std::size_t>(a - 1)]) + " is appraiser " +
                          methodkit::operatorLetter(a));
  const int expected = counts.appraisers * counts.parts * counts.trials;
  if (static_cast<int>(seen.size()) < expected)
    out.notes.push_back(std::to_string(expected - static_cast<int>(seen.size())) +
                        " ratings are not in the file: their parts are left out of the tables");
  if (anyStandard && static_cast<int>(standardLine.size()) < counts.parts)
    out.notes.push_back(std::to_string(counts.parts - static_cast<int>(standardLine.size())) +
                        " parts have no standard: they are left out of the tables");
  return out;
}

}  // namespace

methodkit::ReportSide reportSide() {
  methodkit::ReportSide side;
  side.method = "Attribute agreement study (agreement, kappa, Kendall, effectiveness)";
  side.build = [](const methodkit::StudyFile& study, const methodkit::GageInfo& gage,
                  const methodkit::ReportOptionValues&) { return attributeStudyReport(study, gage); };
  side.import.take = takeRatings;
  side.import.columns = "part, appraiser (or operator), trial, rating, standard (when known)";
  side.import.textOptions = {
      {"--scale", kRatingScale, "the rating scale: B binary (default), N nominal, O ordinal"},
      {"--accept", kAcceptRating, "the accept rating of a binary study (the rating of a good part)"}};
  side.headlineKind = attributeHeadlineKind();
  side.headline = attributeStudyHeadline;
  return side;
}

}  // namespace attribute
