#include "longmethod/long_method_program.h"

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

const StudyProgramDescription& longMethodProgram() {
  static const StudyProgramDescription program = describe();
  return program;
}

}  // namespace longmethod
