#include "workbench/suite_programs.h"

#include <stdexcept>
#include <string>

namespace workbench {

namespace {

// clang-format off
constexpr SuiteProgram kPrograms[] = {
    {SuiteProgramId::MainMenu, "MSR-HUB", "", "", 0, ""},
    {SuiteProgramId::ShortMethod, "MSR-RNG", "GSH-", "GSH-LIB", 1,
     "GAGE CAPABILITY - SHORT METHOD            OPTION MENU"},
    {SuiteProgramId::LongMethod, "MSR-AVR", "GLN-", "GLN-LIB", 2,
     "GAGE CAPABILITY - LONG METHOD             OPTION MENU"},
    {SuiteProgramId::Accuracy, "MSR-BIA", "GAC-", "GAC-LIB", 3,
     "ACCURACY                                  OPTION MENU"},
    {SuiteProgramId::Linearity, "MSR-SLP", "GIL-", "GIL-LIB", 4,
     "GAGE LINEARITY                            OPTION MENU"},
    {SuiteProgramId::Capability, "MSR-CGK", "GCG-", "GCG-LIB", 5,
     "GAGE CAPABILITY - TYPE 1 STUDY            OPTION MENU"},
    {SuiteProgramId::Relocation, "RELOCATR", "", "", 0, ""},
};
// clang-format on

}  // namespace

std::span<const SuiteProgram> suitePrograms() { return kPrograms; }

std::vector<const SuiteProgram*> studyPrograms() {
  std::vector<const SuiteProgram*> study;
  for (const SuiteProgram& p : kPrograms)
    if (p.resumeFlag != 0) study.push_back(&p);
  return study;
}

const SuiteProgram& suiteProgram(SuiteProgramId id) {
  for (const SuiteProgram& p : kPrograms)
    if (p.id == id) return p;
  throw std::logic_error("program not in the suite table");
}

const SuiteProgram* programForResumeFlag(int flag) {
  if (flag == 0) return nullptr;
  for (const SuiteProgram& p : kPrograms)
    if (p.resumeFlag == flag) return &p;
  return nullptr;
}

StudyProgramDescription describeStudyProgram(SuiteProgramId id) {
  const SuiteProgram& s = suiteProgram(id);
  StudyProgramDescription p;
  p.programName = std::string(s.name);
  p.resumeFlag = s.resumeFlag;
  p.libraryName = std::string(s.library);
  p.filePrefix = std::string(s.filePrefix);
  p.optionMenuTitle = std::string(s.title);
  p.rightColumnHeading = "Routines for Current Gage";
  p.optionMenuRow8 = std::string(16, ' ');
  addCommonScreens(p, 16, 15);
  for (int n : {1, 2}) p.screens[n].fieldKeyHelp = true;
  return p;
}

}  // namespace workbench
