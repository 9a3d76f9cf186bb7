#include "linearity/linearity_program.h"

namespace linearity {

using workbench::InfoLineKind;
using workbench::ScreenLayout;
using workbench::StudyProgramDescription;

namespace {

StudyProgramDescription describe() {
  StudyProgramDescription p;
  p.programName = "MSR-SLP";
  p.resumeFlag = 4;
  p.libraryName = "GIL-LIB";
  p.filePrefix = "GIL-";
  p.optionMenuTitle = "GAGE LINEARITY                            OPTION MENU";
  p.rightColumnHeading = "Routines for Current Gage";
  p.optionMenuRow8 = std::string(16, ' ');
  workbench::addCommonScreens(p, 16, 15);
  for (int n : {1, 2}) p.screens[n].fieldKeyHelp = true;

  ScreenLayout& entry = p.screens[3];
  entry.drawn = true;
  entry.dividerRow = 19;
  entry.title = "MEASUREMENTS ENTRY" + std::string(29, ' ');
  entry.infoLine = InfoLineKind::TrialOrMasterPart;
  entry.legends = {{22, 2, "<F5> Save     <F9> Clear Data"}};

  // Not drawn by this program; their InfoLines are those of the long method.
  p.screens[6].infoLine = InfoLineKind::StudyAndOperator;
  p.screens[8].infoLine = InfoLineKind::Operator;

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
