#include "longmethod/long_method_program.h"

#include "longmethod/long_data_entry.h"
#include "longmethod/range_verification.h"
#include "workbench/long_study_layouts.h"
#include "workbench/suite_programs.h"

namespace longmethod {

using workbench::ScreenLayout;
using workbench::StudyProgramDescription;

namespace {

StudyProgramDescription describe() {
  StudyProgramDescription p = workbench::describeStudyProgram(workbench::SuiteProgramId::LongMethod);

  // Study template: 12 fields, counts 2-3 operators, 1-10 parts, 2-3 trials.
  using workbench::StudyText;
  p.studyTemplate.fields = workbench::templateWithSpecification();
  p.studyTemplate.fields.insert(p.studyTemplate.fields.end(), {
      {StudyText::Operators, "Number of Operators (2-3):", 9, 2, 9, 30, 2, 1, 'N'},
      {StudyText::Parts, "Number of Parts (1-10):", 10, 2, 10, 30, 2, 2, 'N'},
      {StudyText::Trials, "Number of Trials (2-3):", 11, 2, 11, 30, 2, 1, 'N'},
      {StudyText::PerformedBy, "Performed By:", 13, 2, 13, 30, 20, 20},
      {StudyText::Comment, "Comment:", 14, 2, 14, 10, 70, 70},
  });
  p.studyTemplate.counts = workbench::longStudyCounts();
  p.studyHeader = workbench::longStudyHeaderLayout();

  ScreenLayout& entry = p.screens[3];
  entry.drawn = true;
  entry.fieldKeyHelp = true;
  entry.title = "LONG METHOD DATA ENTRY" + std::string(25, ' ');
  entry.legends = {{19, 2, "<F5> Save            "},
                   {20, 2, "<F9> Clear Data"},
                   {20, 56, "<PgUp> Prev Trial"},
                   {21, 56, "<PgDn> Next Trial"}};

  ScreenLayout& verify = p.screens[6];
  verify.drawn = true;
  verify.dividerRow = 17;
  verify.splitColumn = true;
  verify.title = "VERIFY RANGES AGAINST DERIVED UCL";
  verify.legends = {{20, 2, "<PgDn> Next Operator"},
                    {21, 2, "<PgUp> Prev Operator"},
                    {22, 2, "<F5> Save Changes  <F7> Report"}};

  ScreenLayout& report = p.screens[7];
  report.drawn = true;
  report.titleDepth = 3;
  report.dividerRow = 22;
  report.infoBand = false;
  report.title = "VARIABLE MEASUREMENT SYSTEM STUDY";
  report.secondTitle = " AVERAGE AND RANGE (LONG) METHOD";
  report.legends = {{23, 20, "<P> Print   <D> Data Table    <T> Transfer Results"}};

  ScreenLayout& table = p.screens[8];
  table.drawn = true;
  table.dividerRow = 20;
  table.title = "VARIABLE MEASUREMENT SYSTEM STUDY - Data Table";
  table.legends = {{23, 20, "<P> Print   <R> Report   <PgDn>/<PgUp> Operator"}};
  return p;
}

}  // namespace

StudyCounts studyCounts(const workbench::StudySession& session) {
  using workbench::StudyText;
  const workbench::Workspace& w = session.workspace;
  auto held = [](int v, int most) { return v < 0 ? 0 : v > most ? most : v; };
  return {held(w.count(StudyText::Operators), kMaxOperators), held(w.count(StudyText::Parts), kMaxParts),
          held(w.count(StudyText::Trials), kMaxTrials)};
}

void LongMethod::clearMeasurements(workbench::StudySession& session) { grid.clear(studyCounts(session)); }

int LongMethod::dataRecordCount(const workbench::StudySession& session) const {
  return studyCounts(session).parts;
}

void LongMethod::composeDataRecord(const workbench::StudySession& session, int part,
                                   std::string& record) const {
  grid.composeRecord(part, studyCounts(session).operators, record);
}

void LongMethod::splitDataRecord(workbench::StudySession& session, int part, std::string_view record) {
  const StudyCounts counts = studyCounts(session);
  if (part >= 1 && part <= counts.parts) grid.splitRecord(part, counts.operators, record);
}

const StudyProgramDescription& longMethodProgram() {
  static const StudyProgramDescription program = describe();
  return program;
}

void LongMethod::dataEntry(workbench::StudySession& session) { longDataEntry(session, *this); }

void LongMethod::report(workbench::StudySession& session) { longMethodReport(session, *this); }

}  // namespace longmethod
