#include "longmethod/long_method_program.h"

#include "longmethod/long_data_entry.h"
#include "longmethod/range_verification.h"

namespace longmethod {

using workbench::InfoLineKind;
using workbench::ScreenLayout;
using workbench::StudyProgramDescription;

namespace {

StudyProgramDescription describe() {
  StudyProgramDescription p;
  p.programName = "MSR-AVR";
  p.resumeFlag = 2;
  p.libraryName = "GLN-LIB";
  p.filePrefix = "GLN-";
  p.optionMenuTitle = "GAGE CAPABILITY - LONG METHOD             OPTION MENU";
  p.rightColumnHeading = "Routines for Current Gage";
  p.optionMenuRow8 = std::string(16, ' ');
  workbench::addCommonScreens(p, 16, 15);
  for (int n : {1, 2, 3}) p.screens[n].fieldKeyHelp = true;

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
  p.studyTemplate.counts = {{StudyText::Operators, 2, 3, "3"},
                            {StudyText::Parts, 1, 10, "10"},
                            {StudyText::Trials, 2, 3, "3"}};
  p.studyHeader.fields = {{StudyText::MinimumSpec, 0, 8},  {StudyText::MaximumSpec, 8, 8},
                          {StudyText::Unit, 16, 10},       {StudyText::Operators, 26, 2},
                          {StudyText::Parts, 28, 2},       {StudyText::Trials, 30, 2},
                          {StudyText::PerformedBy, 32, 20}, {StudyText::Comment, 52, 70},
                          {StudyText::Process, 122, 8}};
  p.studyHeader.blanks = {{130, 10}};

  ScreenLayout& entry = p.screens[3];
  entry.drawn = true;
  entry.title = "LONG METHOD DATA ENTRY" + std::string(25, ' ');
  entry.infoLine = InfoLineKind::TrialOperatorPart;
  entry.legends = {{19, 2, "<F5> Save            "},
                   {20, 2, "<F9> Clear Data"},
                   {20, 56, "<PgUp> Prev Trial"},
                   {21, 56, "<PgDn> Next Trial"}};

  ScreenLayout& verify = p.screens[6];
  verify.drawn = true;
  verify.dividerRow = 17;
  verify.splitColumn = true;
  verify.title = "VERIFY RANGES AGAINST DERIVED UCL";
  verify.infoLine = InfoLineKind::StudyAndOperator;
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
  table.infoLine = InfoLineKind::Operator;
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

int LongMethod::dataRecordsToLoad(const workbench::StudySession& session) const {
  return studyCounts(session).parts;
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
