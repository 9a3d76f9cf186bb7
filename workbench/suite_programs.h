#pragma once
// The one table of the suite's programs, one row each: the program's name
// (the file it is started as), the file prefix and gage library of a study
// program, its resume flag in the HandOffValues, the title of its option
// menu and its line on MSR-HUB's Study menu. The hand-off, the main menu,
// LEDGPOST's stand-in and every study program description read it from
// here; a study program finds its row by its name.

#include <span>
#include <string_view>
#include <vector>

#include "workbench/study_program_description.h"

namespace workbench {

// A study program's line on MSR-HUB's Study menu: where its label stands,
// the function key that starts it (its extended code) and the ErrorTrap
// location of that start.
struct StudyMenuLine {
  int row = 0;  // 0: not on the Study menu
  int column = 0;
  char key = '\0';
  std::string_view label;
  int location = 0;
};

struct SuiteProgram {
  std::string_view name;        // "MSR-AVR"
  std::string_view filePrefix;  // "GLN-"; empty for a program without studies
  std::string_view library;     // "GLN-LIB"
  int resumeFlag = 0;           // 0 for a program LEDGPOST never resumes
  std::string_view title;       // a study program's option menu title, before its "OPTION MENU"
  StudyMenuLine studyMenu;
};

std::span<const SuiteProgram> suitePrograms();
// The study programs among them (those with a resume flag), in table order.
std::vector<const SuiteProgram*> studyPrograms();
// The row of the program of that name; throws std::logic_error for a name
// the table does not hold.
const SuiteProgram& suiteProgram(std::string_view name);
// The main menu, MSR-HUB, and the relocation program, RELOCATR.
const SuiteProgram& mainMenuProgram();
const SuiteProgram& relocationProgram();

// The study program of `programs` that resume flag names; nullptr for any
// other flag.
const SuiteProgram* programForResumeFlag(int flag, std::span<const SuiteProgram> programs = suitePrograms());

// The option menu title of a study program: its title, then "OPTION MENU"
// at column 43 of the title.
std::string optionMenuTitle(const SuiteProgram& program);

// What every study program's description starts from: its names, files and
// resume flag from its row, the option menu's right column heading and an
// empty row 8, the common screens 1, 2 and 4 (lower dividers 16 and 15) with
// and the field key help on screens 1 and 2. A program outside the table (a
// test's) passes its own row.
StudyProgramDescription describeStudyProgram(const SuiteProgram& program);
StudyProgramDescription describeStudyProgram(std::string_view name);

}  // namespace workbench
