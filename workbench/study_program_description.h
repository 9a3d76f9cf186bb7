#pragma once
// What makes one study program different from the other three: its files,
// its titles, and the layout of each of its screens. The framework draws and
// runs every study program from one of these.

#include <array>
#include <string>
#include <vector>

#include "workbench/study_header_record.h"
#include "workbench/study_template.h"

namespace workbench {

// What InfoLine writes after the gage number on a screen.
enum class InfoLineKind {
  GageOnly,            // nothing after the gage number
  GageNameAndStudy,    // screens 1 and 2
  TrialOperatorPart,   // long method data entry
  OperatorPart,        // short method data entry
  TrialOrMasterPart,   // linearity measurements entry
  MasterOrPart,        // accuracy entries
  StudyAndOperator,    // range verification
  Operator,            // data tables, accuracy by operator
};

struct Legend {
  int row;
  int column;
  std::string text;
};

struct ScreenLayout {
  bool drawn = false;          // does the program have this screen at all
  int titleDepth = 2;          // rows 2..depth form the title band
  int dividerRow = 16;         // the lower divider m
  bool infoBand = true;        // second divider at m + 2 and the band at m + 1
  bool splitColumn = false;    // the column split of the verification screen
  bool fieldKeyHelp = false;
  std::string title;           // row 2, column 9
  std::string secondTitle;     // row 3, column 9
  std::vector<Legend> legends;
  InfoLineKind infoLine = InfoLineKind::GageOnly;
};

struct StudyProgramDescription {
  std::string programName;        // "MSR-AVR"
  int resumeFlag = 0;             // the program's kind in the HandOffValues
  std::string libraryName;        // "GLN-LIB"
  std::string filePrefix;         // "GLN-"
  std::string optionMenuTitle;
  std::string rightColumnHeading;
  std::string optionMenuRow8;     // 16 blanks, or MSR-BIA's "<F2> Use Long Method Data"
  bool usesLongMethodData = false;  // MSR-BIA: F2 and the LibrarySelector
  // The program's own library keeps the accuracy data source at offset 51
  // of its GageRecords (GAC-LIB).
  bool libraryKeepsDataSource = false;
  StudyTemplate studyTemplate;      // the STUDY DETAIL fields and the counts
  StudyHeaderLayout studyHeader;    // record 1 of its StudyDataFiles
  std::array<ScreenLayout, 9> screens;  // 1..8; index 0 unused
  const ScreenLayout& screen(int n) const { return screens.at(static_cast<std::size_t>(n)); }
};

// Marks a screen as drawn by the program, with its title and legends; the
// rest of its layout stays as it was.
void drawnScreen(ScreenLayout& screen, std::string title, std::vector<Legend> legends);
// The same for a report screen: the title band down to row titleDepth, the
// lower divider at row 22 without an info band, and its one legend at row
// 23, column 20.
void drawnReportScreen(ScreenLayout& screen, int titleDepth, std::string title, std::string secondTitle,
                       std::string legend);

// The screens 1, 2 and 4 that all four programs share (gage detail, study
// detail, delete gage), with the given lower divider rows.
void addCommonScreens(StudyProgramDescription& program, int gageDetailDivider,
                      int studyDetailDivider);

}  // namespace workbench
