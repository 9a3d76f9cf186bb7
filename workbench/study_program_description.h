#pragma once
// What makes one study program different from the others: its files, its
// titles, the layout of each of its screens, the libraries of other programs
// it reads and the option menu keys of its own. The framework draws and
// runs every study program from one of these.

#include <array>
#include <string>
#include <vector>

#include "workbench/study_header_record.h"
#include "workbench/study_template.h"

namespace workbench {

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
  bool splitColumn = false;    // a line down column 35 from row 19 to row 24
  bool fieldKeyHelp = false;
  std::string title;           // row 2, column 9
  std::string secondTitle;     // row 3, column 9
  std::vector<Legend> legends;
  // The InfoLine shows the gage name and the study number after the gage
  // number (the gage and study detail screens); on the other screens it
  // shows what the method's infoLineText gives.
  bool gageNameInfoLine = false;
};

// A gage library of another program that a program may read, never write:
// its name, the prefix of its study files, their header layout and the
// counts that header holds.
struct ReadLibrary {
  std::string library;
  std::string prefix;
  StudyHeaderLayout header;
  std::vector<CountRule> counts;
};

// A gage library in use given as the program's own; n > 0 stands for the
// n-th of readLibraries.
inline constexpr int kOwnLibrary = 0;

// A key of the option menu that the method handles (StudyMethod::
// optionMenuKey), with the library in use while it runs: kOwnLibrary or n
// for the n-th of readLibraries. However the routine ends, the program's
// own library is in use again afterwards.
struct OptionMenuKey {
  char extendedCode = 0;
  int library = kOwnLibrary;
};

struct StudyProgramDescription {
  std::string programName;        // from the program table
  int resumeFlag = 0;             // the program's kind in the HandOffValues
  std::string libraryName;        // the table's library, prefix + "LIB"
  std::string filePrefix;         // the prefix of the study files
  std::string optionMenuTitle;
  std::string rightColumnHeading;
  std::string optionMenuRow8;     // 16 blanks, or the legend of the method's own key on row 8
  // The program's own library keeps a byte of the method's at offset 51 of
  // its GageRecords (StudyMethod::takeGageMark, gageMarkToSave).
  bool libraryKeepsGageMark = false;
  std::vector<ReadLibrary> readLibraries;
  std::vector<OptionMenuKey> optionMenuKeys;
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

// The screens 1, 2 and 4 that every study program shares (gage detail, study
// detail, delete gage), with the given lower divider rows.
void addCommonScreens(StudyProgramDescription& program, int gageDetailDivider,
                      int studyDetailDivider);

}  // namespace workbench
