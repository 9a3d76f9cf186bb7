/*
 * Defines MSR-CGK for the shared study program: a description of its template, file header and
 * screens, and the hooks of its method object. The description is built once and stays constant;
 * what a study holds lives in the session's workspace and in the method's readings. The hooks are
 * thin and pass the work on to the entry, report and record functions, so the grid, the report and
 * the reading records are changed there.
 */
#include "type1/type1_program.h"

#include "type1/type1_study.h"
#include "type1/type1_data_entry.h"
#include "type1/type1_records.h"
#include "type1/type1_report.h"
#include "type1/type1_report_layout.h"
#include "workbench/study_files.h"
#include "workbench/suite_programs.h"
#include "type1/type1_report_side.h"

namespace capability {

using workbench::StudyProgramDescription;
using workbench::StudyText;

namespace {

StudyProgramDescription describe() {
  // The names, file prefix and flag come from the suite's table; the lines below add what is
  // particular to this program.
  StudyProgramDescription p = workbench::describeStudyProgram("MSR-CGK");
  p.rightColumnHeading = "Routines for Type 1 Files";

  // Study template: the reference value of the master, the specification,
  // K, the study variation and the number of readings.
  std::vector<workbench::TemplateField> start = workbench::commonTemplateStart();
  // These fields must be added before start is moved into templateFields below.
  start.insert(start.end(), {
                                {kReferenceValue, "Reference Value:", 6, 2, 6, 22, 8, 8, workbench::FieldType::Numeric},
                                {StudyText::MinimumSpec, "Minimum Spec.:", 7, 2, 7, 22, 8, 8},
                                {StudyText::MaximumSpec, "Maximum Spec.:", 7, 43, 7, 58, 8, 8},
                            });
  p.studyTemplate.fields = workbench::templateFields(
      std::move(start),
      {{kTolerancePercent, "Percent of Tolerance K (%):", 9, 2, 9, 30, 4, 4, workbench::FieldType::Numeric},
       {kStudyVariation, "Study Variation (sd):", 10, 2, 10, 30, 4, 4, workbench::FieldType::Numeric},
       workbench::countField(kPlannedReadings,
                             "Number of Readings (" + std::to_string(kReadingsRule.minimum) + "-" +
                                 std::to_string(kReadingsRule.maximum) + "):",
                             11, 2)});
  p.studyTemplate.counts = {kToleranceRule, kReadingsRule};
  // Each entry is a text, its offset and its width. They join without gaps, 0 + 8, 8 + 8, 16 + 10
  // and so on up to 64 + 70 = 134, and the 6 blanks fill the record to 140 bytes, the length of
  // the reading records. A changed width moves the offsets after it, and files already written
  // would then be read at the wrong places.
  p.studyHeader.fields = {{StudyText::MinimumSpec, 0, 8},  {StudyText::MaximumSpec, 8, 8},
                          {StudyText::Unit, 16, 10},       {kReferenceValue, 26, 8},
                          {kTolerancePercent, 34, 4},      {kStudyVariation, 38, 4},
                          {kPlannedReadings, 42, 2},       {StudyText::PerformedBy, 44, 20},
                          {StudyText::Comment, 64, 70}};
  p.studyHeader.blanks = {{134, 6}};

  p.screens[3].fieldKeyHelp = true;
  workbench::drawnScreen(p.screens[3], "TYPE 1 STUDY - READINGS OF THE MASTER PART",
                         {{19, 2, "<F5> Save     <F9> Clear Data"}});
  workbench::drawnReportScreen(p.screens[7], 3, "VARIABLE MEASUREMENT SYSTEM STUDY", "TYPE 1 GAGE STUDY REPORT",
                               "<P> Print        <T> Transfer Results");
  p.screens[7].legends.push_back({23, 71, "<N> Notes"});
  workbench::drawnReportScreen(p.screens[kNotesScreen], 2, "TYPE 1 GAGE STUDY REPORT - STUDY AND NOTICES", "",
                               "<P> Print        <T> Transfer Results");
  return p;
}

}  // namespace

Type1Specification specificationOf(const workbench::StudySession& session) {
  const workbench::Workspace& w = session.workspace;
  // Filled by position: the texts are all strings, so two swapped ones would still compile and
  // give wrong figures.
  return {w.text(kReferenceValue),   w.text(StudyText::MinimumSpec), w.text(StudyText::MaximumSpec),
          w.text(kTolerancePercent), w.text(kStudyVariation),        Type1Ranges{},
          w.text(kPlannedReadings)};
}

std::string Type1Method::infoLineText(const workbench::StudySession& session, int screen) const {
  if (screen != 3) return {};
  // The grid updates reading through the reference dataEntry gives it, so this line follows the
  // cursor.
  return methodkit::studyLabel(session) + "    READING: " + methodkit::twoPlaces(reading);
}

void Type1Method::firstStudyTexts(workbench::StudySession& session) {
  session.workspace.text(kStudyVariation) = std::string(kFirstStudyVariation);
}

// Accepts what studyVariationTaken accepts; the wording in studyTextsRule has to change together
// with it.
bool Type1Method::studyTextsValid(const workbench::StudySession& session) const {
  return studyVariationTaken(session.workspace.text(kStudyVariation));
}

std::string Type1Method::studyTextsRule(const workbench::StudySession&) const {
  return "Study Variation: 4, 5.15 or 6";
}

// firstStudyTexts sets the study variation alone; the workbench's routine brings back the other
// defaults as well.
void Type1Method::clearedStudyTexts(workbench::StudySession& session) { workbench::firstStudyDefaults(session); }

void Type1Method::clearMeasurements(workbench::StudySession&) { readings.clear(); }

void Type1Method::dataEntry(workbench::StudySession& session) { type1DataEntry(session, readings, reading); }

void Type1Method::report(workbench::StudySession& session) { type1Report(session, readings); }

int Type1Method::dataRecordCount(const workbench::StudySession&) const { return kReadingRecords; }

void Type1Method::splitDataRecord(workbench::StudySession&, int k, std::string_view record) {
  splitReadingsRecord(record, k, readings);
}

void Type1Method::composeDataRecord(const workbench::StudySession&, int k, std::string& record) const {
  record = composeReadingsRecord(readings, k);
}

const StudyProgramDescription& type1Program() {
  // Built on the first call and kept to the end of the run, so callers may hold on to the
  // reference.
  static const StudyProgramDescription program = describe();
  return program;
}

methodkit::StudyProgramCode studyProgramCode() {
  return {type1Program, methodkit::newMethod<Type1Method>, reportSide};
}

}  // namespace capability
