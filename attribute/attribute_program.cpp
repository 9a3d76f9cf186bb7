/*
 * Describes the attribute agreement program to the workbench and gives its method the behaviour
 * the workbench calls for. The description is built once from a common base, then given its own
 * template fields, header layout and screens. The study's texts stay in the session workspace,
 * while the ratings and the entry position live in the method object. Data entry, the data records
 * and the report work on those same ratings. Counts pass through countsOf, which clamps them, and
 * studyOf joins counts, texts and ratings for the computation.
 */
#include "attribute/attribute_program.h"

#include "attribute/attribute_data_entry.h"
#include "attribute/attribute_records.h"
#include "attribute/attribute_report.h"
#include "attribute/attribute_report_side.h"
#include "workbench/study_files.h"
#include "workbench/suite_programs.h"

namespace attribute {

using workbench::StudyProgramDescription;
using workbench::StudyText;

namespace {

// Rows 10 to 12 of the template share this entry column, so the three fields line up.
constexpr int kOwnFieldColumn = 30;

// The order inside the braces matters: minimum, maximum, then the first study's default as text.
workbench::CountRule countRule(StudyText text, const CountRange& range, std::string name) {
  return {text, range.minimum, range.maximum, std::to_string(range.firstStudyDefault), std::move(name)};
}

// The rule the template's own texts break first; empty when they keep them all.
std::string brokenRule(const workbench::Workspace& w) {
  // The scale must be checked before scaleOf reads it, because the accept rating below is judged
  // by that scale. The first broken rule wins, so a text with two faults reports the earlier one.
  if (!scaleTaken(w.text(kRatingScale))) return "Rating Scale: B, N or O";
  if (!standardAnswerTaken(w.text(kKnownStandard))) return "Known Standard: Y or N";
  const RatingScale scale = scaleOf(w.text(kRatingScale));
  if (!ratingTaken(w.text(kAcceptRating), scale))
    return scale == RatingScale::Ordinal ? "Accept Rating: a whole number" : "Accept Rating: letters or digits";
  // A blank accept rating is refused at this point for one combination: a binary scale with the
  // standard answered Y. With the standard answered N, or on another scale, this test lets a blank
  // through.
  const bool binaryWithStandard = scale == RatingScale::Binary && trimmedRating(w.text(kKnownStandard)) == "Y";
  if (binaryWithStandard && trimmedRating(w.text(kAcceptRating)).empty())
    return "Accept Rating: needed for a binary scale with a standard";
  return "";
}

StudyProgramDescription describe() {
  StudyProgramDescription p = workbench::describeStudyProgram("MSR-ATT");
  p.rightColumnHeading = "Routines for Attribute Files";

  // Study template: date, part number and characteristic, the counts, the
  // scale, the accept rating and whether the standard is known.
  std::vector<workbench::TemplateField> start = workbench::commonTemplateStart();
  // This relies on the unit of measure being the last common field. A field appended after it
  // would be dropped in its place.
  start.pop_back();  // no unit of measure: ratings have none
  p.studyTemplate.fields = workbench::templateFields(
      std::move(start),
      {workbench::countField(kAppraisers, "Number of Appraisers (1-5):", 7, 1),
       workbench::countField(kPartsCount, "Number of Parts (1-50):", 8, 2),
       workbench::countField(kTrialsCount, "Number of Trials (1-5):", 9, 1),
       {kRatingScale, "Rating Scale (B/N/O):", 10, 2, 10, kOwnFieldColumn, 1, 1, workbench::FieldType::Mark},
       {kAcceptRating, "Accept Rating:", 11, 2, 11, kOwnFieldColumn, 3, 3, workbench::FieldType::Mark},
       {kKnownStandard, "Known Standard (Y/N):", 12, 2, 12, kOwnFieldColumn, 1, 1, workbench::FieldType::Mark}});
  // These are the ranges countOf clamps to, so the limits for entry and for use stay the same.
  p.studyTemplate.counts = {countRule(kAppraisers, kAppraiserRange, "Number of Appraisers"),
                            countRule(kPartsCount, kPartRange, "Number of Parts"),
                            countRule(kTrialsCount, kTrialRange, "Number of Trials")};
  // Each entry is a text, its offset and its width, and each offset is the previous offset plus
  // width: the comment starts at 31, is 70 wide and ends before 101. The 39 blanks then fill the
  // record to 140, the length of the data records. A changed width moves every field after it and
  // makes stored headers read differently.
  p.studyHeader.fields = {{kAppraisers, 0, 2},      {kPartsCount, 2, 2},          {kTrialsCount, 4, 2},
                          {kRatingScale, 6, 1},     {kAcceptRating, 7, 3},        {kKnownStandard, 10, 1},
                          {StudyText::PerformedBy, 11, 20}, {StudyText::Comment, 31, 70}};
  p.studyHeader.blanks = {{101, 39}};

  // Screen 3 is the ratings grid, the one screen for which infoLineText returns text.
  p.screens[3].fieldKeyHelp = true;
  workbench::drawnScreen(p.screens[3], "ATTRIBUTE AGREEMENT STUDY - RATINGS",
                         {{19, 2, "<F5> Save     <F9> Clear Data"},
                          {19, 50, "<PgUp/PgDn> Parts"},
                          {20, 50, "<Ctrl+PgUp/PgDn> Appraiser"}});
  const std::string legend = "<K> Kappa  <C> Cross-Tabs  <E> Eff./Kendall  <P> Print  <T> Transfer";
  // Screens 7 and 8 are the numbers attributeReport uses for its first and detail pages. Both get
  // the same legend, whose K, C and E must match the page keys set there.
  for (int n : {7, 8}) {
    workbench::drawnReportScreen(p.screens[static_cast<std::size_t>(n)], 3, "ATTRIBUTE MEASUREMENT SYSTEM STUDY",
                                 n == 7 ? "ATTRIBUTE AGREEMENT REPORT" : "ATTRIBUTE AGREEMENT REPORT - DETAIL", "");
    p.screens[static_cast<std::size_t>(n)].legends = {{23, 2, legend}};
  }
  return p;
}

// Clamping here lets callers use a count as a loop bound or part number without a check of their
// own. With a range of 1 to 5, a text of 9 counts as 5.
int countOf(const workbench::StudySession& session, StudyText text, const CountRange& range) {
  return std::clamp(workbench::countOfText(session.workspace.text(text)), range.minimum, range.maximum);
}

}  // namespace

AttributeCounts countsOf(const workbench::StudySession& session) {
  return {countOf(session, kAppraisers, kAppraiserRange), countOf(session, kPartsCount, kPartRange),
          countOf(session, kTrialsCount, kTrialRange)};
}

// The result holds a pointer to the ratings, not a copy, so it must not outlive them, and later
// changes to the ratings show through it.
AttributeStudy studyOf(const workbench::StudySession& session, const AttributeRatings& ratings) {
  const workbench::Workspace& w = session.workspace;
  AttributeStudy s;
  s.counts = countsOf(session);
  s.scale = scaleOf(w.text(kRatingScale));
  s.acceptRating = w.text(kAcceptRating);
  s.knownStandard = trimmedRating(w.text(kKnownStandard)) == "Y";
  s.ratings = &ratings;
  return s;
}

// Trial 0 stands for the part's standard, so the line ends in STANDARD there and in TRIAL: 2 on
// the second trial.
std::string AttributeMethod::infoLineText(const workbench::StudySession& session, int screen) const {
  if (screen != 3) return {};
  const std::string where = methodkit::studyLabel(session) + " APPRAISER: " +
                            methodkit::operatorLetter(position.operatorIndex) + " PART: " +
                            methodkit::twoPlaces(position.part);
  return where + (position.trial == 0 ? std::string(" STANDARD") : " TRIAL: " + std::to_string(position.trial));
}

// The accept rating is left as it is. If the scale is binary and the standard Y, brokenRule asks
// for one before the texts are valid.
void AttributeMethod::firstStudyTexts(workbench::StudySession& session) {
  session.workspace.text(kRatingScale) = std::string(kFirstStudyScale);
  session.workspace.text(kKnownStandard) = std::string(kFirstStudyStandard);
}

// Validity and the message come from the same brokenRule, so a refused study has a message to show
// and a valid one has none.
bool AttributeMethod::studyTextsValid(const workbench::StudySession& session) const {
  return brokenRule(session.workspace).empty();
}

std::string AttributeMethod::studyTextsRule(const workbench::StudySession& session) const {
  return brokenRule(session.workspace);
}

void AttributeMethod::clearedStudyTexts(workbench::StudySession& session) { workbench::firstStudyDefaults(session); }

// The entry position and the study's texts are not touched.
void AttributeMethod::clearMeasurements(workbench::StudySession&) { ratings.clear(); }

void AttributeMethod::dataEntry(workbench::StudySession& session) {
  attributeDataEntry(session, countsOf(session), studyOf(session, ratings).knownStandard, ratings, position);
}

void AttributeMethod::report(workbench::StudySession& session) { attributeReport(session, ratings); }

// Record k holds part k, so the record count is the clamped number of parts.
int AttributeMethod::dataRecordCount(const workbench::StudySession& session) const { return countsOf(session).parts; }

void AttributeMethod::splitDataRecord(workbench::StudySession&, int k, std::string_view record) {
  splitRatingsRecord(record, k, ratings);
}

void AttributeMethod::composeDataRecord(const workbench::StudySession&, int k, std::string& record) const {
  record = composeRatingsRecord(ratings, k);
}

// The description is built on the first call and lives until the program ends, so callers may keep
// the reference.
const StudyProgramDescription& attributeProgram() {
  static const StudyProgramDescription program = describe();
  return program;
}

methodkit::StudyProgramCode studyProgramCode() {
  return {attributeProgram, methodkit::newMethod<AttributeMethod>, reportSide};
}

}  // namespace attribute
