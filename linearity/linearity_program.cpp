#include "linearity/linearity_program.h"

#include "workbench/suite_programs.h"

namespace linearity {

using workbench::ScreenLayout;
using workbench::StudyProgramDescription;

namespace {

StudyProgramDescription describe() {
  StudyProgramDescription p = workbench::describeStudyProgram(workbench::SuiteProgramId::Linearity);

  // Study template: 10 fields, counts 1-6 parts, 1-12 trials. The header
  // leaves its offsets 138 and 139 alone.
  using workbench::StudyText;
  p.studyTemplate.fields = workbench::commonTemplateStart();
  p.studyTemplate.fields.insert(p.studyTemplate.fields.end(), {
      {StudyText::Tolerance, "Tolerance:", 6, 2, 6, 22, 8, 8},
      {StudyText::Process, "Process (6 sigma):", 7, 2, 7, 22, 8, 8},
      {StudyText::Parts, "Number of Parts (1-6):", 10, 2, 10, 30, 2, 2, 'N'},
      {StudyText::Trials, "Number of Trials (1-12):", 11, 2, 11, 30, 2, 2, 'N'},
      {StudyText::PerformedBy, "Performed By:", 13, 2, 13, 30, 20, 20},
      {StudyText::Comment, "Comment:", 14, 2, 14, 10, 70, 70},
  });
  p.studyTemplate.counts = {{StudyText::Parts, 1, 6, "5"}, {StudyText::Trials, 1, 12, "10"}};
  p.studyHeader.fields = {{StudyText::Tolerance, 0, 8},    {StudyText::Unit, 16, 10},
                          {StudyText::Parts, 26, 2},       {StudyText::Trials, 28, 2},
                          {StudyText::PerformedBy, 30, 20}, {StudyText::Comment, 50, 70},
                          {StudyText::Process, 120, 8}};
  p.studyHeader.blanks = {{8, 8}, {128, 10}};

  ScreenLayout& entry = p.screens[3];
  entry.drawn = true;
  entry.dividerRow = 19;
  entry.title = "MEASUREMENTS ENTRY" + std::string(29, ' ');
  entry.legends = {{22, 2, "<F5> Save     <F9> Clear Data"}};

  ScreenLayout& report = p.screens[7];
  report.drawn = true;
  report.dividerRow = 22;
  report.infoBand = false;
  report.title = "GAGE LINEARITY REPORT";
  report.legends = {{23, 20, "<P> Print      <T> Transfer Results"}};
  return p;
}

}  // namespace

const StudyProgramDescription& linearityProgram() {
  static const StudyProgramDescription program = describe();
  return program;
}

}  // namespace linearity
