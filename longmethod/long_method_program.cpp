#include "longmethod/long_method_program.h"

#include "longmethod/long_anova_page.h"
#include "longmethod/long_data_entry.h"
#include "longmethod/range_verification.h"
#include "methodkit/long_study_layouts.h"
#include "workbench/gage_library.h"
#include "workbench/suite_programs.h"
#include "longmethod/long_report_side.h"

namespace longmethod {

using workbench::ScreenLayout;
using workbench::StudyProgramDescription;

namespace {

StudyProgramDescription describe() {
  StudyProgramDescription p = workbench::describeStudyProgram("MSR-AVR");

  p.studyTemplate = methodkit::longStudyTemplate();
  p.studyHeader = methodkit::longStudyHeaderLayout();

  p.screens[3].fieldKeyHelp = true;
  workbench::drawnScreen(p.screens[3], "LONG METHOD DATA ENTRY" + std::string(25, ' '),
                         {{19, 2, "<F5> Save            "},
                          {20, 2, "<F9> Clear Data"},
                          {20, 56, "<PgUp> Prev Trial"},
                          {21, 56, "<PgDn> Next Trial"}});

  ScreenLayout& verify = p.screens[6];
  verify.dividerRow = 17;
  verify.splitColumn = true;
  workbench::drawnScreen(verify, "VERIFY RANGES AGAINST DERIVED UCL",
                         {{20, 2, "<PgDn> Next Operator"},
                          {21, 2, "<PgUp> Prev Operator"},
                          {22, 2, "<F5> Save Changes  <F7> Report"}});

  workbench::drawnReportScreen(p.screens[7], 3, "VARIABLE MEASUREMENT SYSTEM STUDY",
                               " AVERAGE AND RANGE (LONG) METHOD",
                               "<P> Print   <D> Data Table    <T> Transfer Results");
  p.screens[7].legends.push_back({23, 71, "<A> ANOVA"});

  workbench::drawnReportScreen(p.screens[kAnovaScreen], 2, "VARIABLE MEASUREMENT SYSTEM STUDY - ANOVA", "",
                               "<P> Print   <T> Transfer Results");

  p.screens[8].dividerRow = 20;
  workbench::drawnScreen(p.screens[8], "VARIABLE MEASUREMENT SYSTEM STUDY - Data Table",
                         {{23, 20, "<P> Print   <R> Report   <PgDn>/<PgUp> Operator"}});
  return p;
}

}  // namespace

StudyCounts studyCounts(const workbench::StudySession& session) {
  using workbench::StudyText;
  return {workbench::heldCount(session, StudyText::Operators), workbench::heldCount(session, StudyText::Parts),
          workbench::heldCount(session, StudyText::Trials)};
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

std::string LongMethod::infoLineText(const workbench::StudySession& session, int screen) const {
  const std::string op = methodkit::operatorLetter(position.operatorIndex);
  switch (screen) {
    case 3:
      return methodkit::studyLabel(session) + "    TRIAL: " + std::to_string(position.trial % 10) + "  OPER: " + op +
             "  PART: " + methodkit::twoPlaces(position.part);
    case 6:
      return methodkit::studyLabel(session) + "          OPERATOR: " + op;
    case 8:
      return "OPERATOR: " + op;
    default:
      return {};
  }
}

methodkit::StudyProgramCode studyProgramCode() {
  return {longMethodProgram, methodkit::newMethod<LongMethod>, reportSide};
}

}  // namespace longmethod
