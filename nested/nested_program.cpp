/*
 * Describes the MSR-NST program to the workbench and ties the study in memory to the nested grid,
 * report and data records. Counts and specification are read from the session's texts on each call
 * through countsOf and specificationOf, so they follow an edited text without being stored a
 * second time. The readings and the cursor position belong to NestedMethod, and data entry, the
 * report and the record methods all work on that one set of readings.
 */
#include "nested/nested_program.h"

#include <algorithm>

#include "nested/nested_data_entry.h"
#include "nested/nested_records.h"
#include "nested/nested_report.h"
#include "nested/nested_report_layout.h"
#include "nested/nested_report_side.h"
#include "workbench/gage_library.h"
#include "workbench/study_files.h"
#include "workbench/suite_programs.h"

namespace nested {

using workbench::StudyProgramDescription;
using workbench::StudyText;

namespace {

workbench::CountRule countRule(StudyText text, const CountRange& range, std::string name) {
  return {text, range.minimum, range.maximum, std::to_string(range.firstStudyDefault), std::move(name)};
}

StudyProgramDescription describe() {
  StudyProgramDescription p = workbench::describeStudyProgram("MSR-NST");
  p.rightColumnHeading = "Routines for Nested Files";

  // Study template: the specification, the process's historical standard
  // deviation, the study variation and the three counts.
  std::vector<workbench::TemplateField> start = workbench::commonTemplateStart();
  start.insert(start.end(), {
                                {StudyText::MinimumSpec, "Minimum Spec.:", 6, 2, 6, 22, 8, 8},
                                {StudyText::MaximumSpec, "Maximum Spec.:", 6, 43, 6, 58, 8, 8},
                            });
  // The ranges in the three count labels are plain text, while the rules below take theirs from
  // the CountRange constants, so a changed range has to be changed in both places.
  p.studyTemplate.fields = workbench::templateFields(
      std::move(start),
      {{kHistoricalDeviation, "Historical Std. Dev.:", 7, 2, 7, 30, 8, 8, workbench::FieldType::Numeric},
       {kStudyVariation, "Study Variation (sd):", 8, 2, 8, 30, 4, 4, workbench::FieldType::Numeric},
       workbench::countField(kOperatorsText, "Number of Operators (2-10):", 9, 2),
       workbench::countField(kPartsText, "Parts per Operator (2-10):", 10, 2),
       workbench::countField(kReadingsText, "Readings per Part (2-5):", 11, 1)});
  p.studyTemplate.counts = {countRule(kOperatorsText, kOperatorRange, "Number of Operators"),
                            countRule(kPartsText, kPartRange, "Parts per Operator"),
                            countRule(kReadingsText, kReadingRange, "Readings per Part")};
  p.studyHeader = nestedStudyHeaderLayout();

  // Screen 3 is the readings grid, the same number infoLineText tests for.
  p.screens[3].fieldKeyHelp = true;
  workbench::drawnScreen(p.screens[3], "GAGE R&R NESTED - READINGS BY OPERATOR",
                         {{19, 2, "<F5> Save     <F9> Clear Data"},
                          {20, 56, "<PgUp> Prev Operator"},
                          {21, 56, "<PgDn> Next Operator"}});
  // The two report screens are indexed by the constants nestedReport gives its pages, so a
  // renumbered screen stays matched to its page.
  workbench::drawnReportScreen(p.screens[kAnovaScreen], 3, "VARIABLE MEASUREMENT SYSTEM STUDY",
                               "GAGE R&R NESTED - ANALYSIS OF VARIANCE",
                               "<P> Print   <C> Components   <T> Transfer Results");
  workbench::drawnReportScreen(p.screens[kComponentsScreen], 3, "VARIABLE MEASUREMENT SYSTEM STUDY",
                               "GAGE R&R NESTED - COMPONENTS OF VARIATION",
                               "<P> Print   <T> Transfer Results");
  return p;
}

}  // namespace

// A held count below its range's minimum is raised to it: where the minimum is 2, a held 0 or 1
// counts as 2. The grid, the report and the number of data records all take their counts from here
// and so agree on the size of the study.
NestedCounts countsOf(const workbench::StudySession& session) {
  return {std::max(workbench::heldCount(session, kOperatorsText), kOperatorRange.minimum),
          std::max(workbench::heldCount(session, kPartsText), kPartRange.minimum),
          std::max(workbench::heldCount(session, kReadingsText), kReadingRange.minimum)};
}

// The texts go over unparsed, in the member order of NestedSpecification; the order here must
// follow any change there.
NestedSpecification specificationOf(const workbench::StudySession& session) {
  const workbench::Workspace& w = session.workspace;
  return {w.text(StudyText::MinimumSpec), w.text(StudyText::MaximumSpec), w.text(kHistoricalDeviation),
          w.text(kStudyVariation)};
}

std::string NestedMethod::infoLineText(const workbench::StudySession& session, int screen) const {
  if (screen != 3) return {};
  return methodkit::studyLabel(session) + "    OPER: " + methodkit::operatorLetter(position.operatorIndex) +
         "  PART: " + methodkit::twoPlaces(position.part) + "  READING: " + std::to_string(position.trial);
}

void NestedMethod::firstStudyTexts(workbench::StudySession& session) {
  session.workspace.text(kStudyVariation) = "6";
}

bool NestedMethod::studyTextsValid(const workbench::StudySession& session) const {
  return studyVariationOf(session.workspace.text(kStudyVariation)).has_value() &&
         historicalOf(session.workspace.text(kHistoricalDeviation)).valid;
}

// Means something only after studyTextsValid has returned false: the second message is returned
// without testing the historical deviation. When both texts are wrong, the study variation is
// named first.
std::string NestedMethod::studyTextsRule(const workbench::StudySession& session) const {
  if (!studyVariationOf(session.workspace.text(kStudyVariation))) return "Study Variation: 6 or 5.15";
  return "Historical Std. Dev.: blank or above 0";
}

void NestedMethod::clearedStudyTexts(workbench::StudySession& session) { workbench::firstStudyDefaults(session); }

void NestedMethod::clearMeasurements(workbench::StudySession&) { readings.clear(); }

void NestedMethod::dataEntry(workbench::StudySession& session) {
  nestedDataEntry(session, readings, countsOf(session), position);
}

void NestedMethod::report(workbench::StudySession& session) { nestedReport(session, readings); }

// The nested:: qualifier is needed, as the plain name would find this member instead of the
// layout's function. With 3 operators the result is 4 x 3 = 12.
int NestedMethod::dataRecordCount(const workbench::StudySession& session) const {
  return nested::dataRecordCount(countsOf(session).operators);
}

// The session is not needed, because the record number k alone fixes which operator and parts the
// slots belong to.
void NestedMethod::splitDataRecord(workbench::StudySession&, int k, std::string_view record) {
  splitReadingsRecord(record, k, readings);
}

void NestedMethod::composeDataRecord(const workbench::StudySession&, int k, std::string& record) const {
  record = composeReadingsRecord(readings, k);
}

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const StudyProgramDescription& nestedProgram() {
  static const StudyProgramDescription program = describe();
  return program;
}

// The description is handed over as a function and is not built here.
methodkit::StudyProgramCode studyProgramCode() {
  return {nestedProgram, methodkit::newMethod<NestedMethod>, reportSide};
}

}  // namespace nested
