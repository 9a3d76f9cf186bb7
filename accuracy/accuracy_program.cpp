#include "accuracy/accuracy_program.h"

#include "workbench/suite_programs.h"

namespace accuracy {

using workbench::InfoLineKind;
using workbench::ScreenLayout;
using workbench::StudyProgramDescription;

namespace {

StudyProgramDescription describe() {
  StudyProgramDescription p = workbench::describeStudyProgram(workbench::SuiteProgramId::Accuracy);
  p.rightColumnHeading = "Routines for Accuracy Files";
  p.optionMenuRow8 = "<F2> Use Long Method Data";
  p.usesLongMethodData = true;
  p.screens[1].dividerRow = 15;
  for (int n : {3, 6}) p.screens[n].fieldKeyHelp = true;

  // Study template: 10 fields, 1-10 repeated measurements. GAC-LIB keeps the
  // data source of each gage at offset 51.
  p.libraryKeepsDataSource = true;
  using workbench::StudyText;
  p.studyTemplate.fields = workbench::templateWithSpecification();
  p.studyTemplate.fields.insert(p.studyTemplate.fields.end(), {
      {StudyText::RepeatedMeasurements, "Number of Repeated Measurements (1-10):", 10, 2, 10, 43, 2, 2,
       'N', "(for Selected Part)", 11, 2},
      {StudyText::PerformedBy, "Performed By:", 13, 2, 13, 22, 20, 20},
      {StudyText::Comment, "Comment:", 14, 2, 14, 10, 70, 70},
  });
  p.studyTemplate.counts = {{StudyText::RepeatedMeasurements, 1, 10, "10"}};
  p.studyHeader.fields = {{StudyText::MinimumSpec, 0, 8},
                          {StudyText::MaximumSpec, 8, 8},
                          {StudyText::Unit, 16, 10},
                          {StudyText::RepeatedMeasurements, 26, 2},
                          {StudyText::PerformedBy, 28, 20},
                          {StudyText::Comment, 48, 70},
                          {StudyText::Process, 118, 8}};
  p.studyHeader.blanks = {{126, 14}};

  ScreenLayout& master = p.screens[3];
  master.drawn = true;
  master.title = "MASTER MEASUREMENTS - Based on Long Method Data";
  master.legends = {{19, 2, "<F5> Save            "}};

  ScreenLayout& longData = p.screens[5];
  longData.drawn = true;
  longData.dividerRow = 15;
  longData.title = "GAGE LONG METHOD DATA";

  ScreenLayout& raw = p.screens[6];
  raw.drawn = true;
  raw.title = "ACCURACY DATA ENTRY - Based on Raw Data";
  raw.infoLine = InfoLineKind::MasterOrPart;
  raw.legends = {{19, 2, "<F5> Save             "}};

  for (int n : {7, 8}) {
    ScreenLayout& report = p.screens[n];
    report.drawn = true;
    report.titleDepth = 3;
    report.dividerRow = 22;
    report.infoBand = false;
    report.title = "VARIABLE MEASUREMENT SYSTEM STUDY";
    report.legends = {{23, 20, "<P> Print        <T> Transfer Results"}};
  }
  p.screens[7].secondTitle = "ACCURACY REPORT - Based on Long Method Data";
  p.screens[8].secondTitle = "ACCURACY REPORT - Based on Raw Data";
  return p;
}

}  // namespace

const StudyProgramDescription& accuracyProgram() {
  static const StudyProgramDescription program = describe();
  return program;
}

}  // namespace accuracy
