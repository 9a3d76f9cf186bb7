#pragma once
// The one table of the suite's programs: each program's name (the file it is
// started as), the file prefix and gage library of a study program, its
// resume flag in the HandOffValues and the title of its option menu. The hand-off, the main menu and
// every study program description read it from here.

#include <span>
#include <string_view>
#include <vector>

#include "workbench/study_program_description.h"

namespace workbench {

enum class SuiteProgramId { MainMenu, ShortMethod, LongMethod, Accuracy, Linearity, Capability, Relocation };

struct SuiteProgram {
  SuiteProgramId id;
  std::string_view name;         // "MSR-AVR"
  std::string_view filePrefix;   // "GLN-"; empty for a program without studies
  std::string_view library;      // "GLN-LIB"
  int resumeFlag;                // 0 for a program LEDGPOST never resumes
  std::string_view title;        // the option menu title of a study program
};

std::span<const SuiteProgram> suitePrograms();
// The study programs among them (those with a resume flag), in table order.
std::vector<const SuiteProgram*> studyPrograms();
const SuiteProgram& suiteProgram(SuiteProgramId id);

// The study program that resume flag names; nullptr for any other flag.
const SuiteProgram* programForResumeFlag(int flag);

// What every study program's description starts from: its names, files and
// resume flag from the table, the option menu's right column heading and an
// empty row 8, the common screens 1, 2 and 4 (lower dividers 16 and 15) with
// and the field key help on screens 1 and 2.
StudyProgramDescription describeStudyProgram(SuiteProgramId id);

}  // namespace workbench
