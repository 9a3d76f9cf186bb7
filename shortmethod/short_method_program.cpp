#include "shortmethod/short_method_program.h"

#include "workbench/suite_programs.h"

namespace shortmethod {

using workbench::ScreenLayout;
using workbench::StudyProgramDescription;

namespace {

StudyProgramDescription describe() {
  StudyProgramDescription p = workbench::describeStudyProgram(workbench::SuiteProgramId::ShortMethod);
  p.screens[3].fieldKeyHelp = true;

  // Study template: 11 fields, counts 2-5 operators, 1-10 parts.
  using workbench::StudyText;
  p.studyTemplate.fields = workbench::templateWithSpecification();
  p.studyTemplate.fields.insert(p.studyTemplate.fields.end(), {
      {StudyText::Operators, "Number of Operators (2-5):", 9, 2, 9, 30, 2, 1, 'N'},
      {StudyText::Parts, "Number of Parts (1-10):", 10, 2, 10, 30, 2, 2, 'N'},
      {StudyText::PerformedBy, "Performed By:", 13, 2, 13, 30, 20, 20},
      {StudyText::Comment, "Comment:", 14, 2, 14, 10, 70, 70},
  });
  p.studyTemplate.counts = {{StudyText::Operators, 2, 5, "3"}, {StudyText::Parts, 1, 10, "10"}};
  p.studyHeader.fields = {{StudyText::MinimumSpec, 0, 8},  {StudyText::MaximumSpec, 8, 8},
                          {StudyText::Unit, 16, 10},       {StudyText::Operators, 26, 2},
                          {StudyText::Parts, 28, 2},       {StudyText::PerformedBy, 30, 20},
                          {StudyText::Comment, 50, 70},    {StudyText::Process, 120, 8}};
  p.studyHeader.blanks = {{128, 12}};

  ScreenLayout& entry = p.screens[3];
  entry.drawn = true;
  entry.title = "SHORT METHOD DATA ENTRY" + std::string(24, ' ');
  entry.legends = {{19, 2, "<F5> Save            "}, {20, 2, "<F9> Clear Data"}};

  // Not drawn by this program; kept as the long method has them.
  p.screens[6].dividerRow = 17;
  p.screens[8].dividerRow = 20;

  ScreenLayout& report = p.screens[7];
  report.drawn = true;
  report.titleDepth = 3;
  report.dividerRow = 22;
  report.infoBand = false;
  report.title = "VARIABLE MEASUREMENT SYSTEM RANGES (SHORT) METHOD";
  report.legends = {{23, 20, "<P> Print     <T> Transfer Results"}};
  return p;
}

}  // namespace

const StudyProgramDescription& shortMethodProgram() {
  static const StudyProgramDescription program = describe();
  return program;
}

}  // namespace shortmethod
