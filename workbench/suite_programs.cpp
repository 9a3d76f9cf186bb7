#include "workbench/suite_programs.h"

#include <stdexcept>
#include <string>

#include "console/keys.h"

namespace workbench {

namespace {

namespace key = console::key;

constexpr std::string_view kMainMenu = "MSR-HUB";
constexpr std::string_view kRelocation = "RELOCATR";
constexpr std::size_t kOptionMenuColumn = 42;

// clang-format off
constexpr SuiteProgram kPrograms[] = {
    {kMainMenu, "", "", 0, "", {}},
    {"MSR-RNG", "GSH-", "GSH-LIB", 1, "GAGE CAPABILITY - SHORT METHOD",
     {5, 4, key::kF1, "<F1> Gage Capability Short Method", 201}},
    {"MSR-AVR", "GLN-", "GLN-LIB", 2, "GAGE CAPABILITY - LONG METHOD",
     {6, 4, key::kF2, "<F2> Gage Capability Long Method", 202}},
    {"MSR-BIA", "GAC-", "GAC-LIB", 3, "ACCURACY",
     {7, 4, key::kF3, "<F3> Gage Accuracy", 203}},
    {"MSR-SLP", "GIL-", "GIL-LIB", 4, "GAGE LINEARITY",
     {8, 4, key::kF4, "<F4> Gage Linearity", 204}},
    {"MSR-CGK", "GCG-", "GCG-LIB", 5, "GAGE CAPABILITY - TYPE 1 STUDY",
     {9, 4, key::kF5, "<F5> Gage Capability Type 1 (Cg/Cgk)", 209}},
    {"MSR-ATT", "GAT-", "GAT-LIB", 6, "ATTRIBUTE AGREEMENT STUDY",
     {10, 4, key::kF6, "<F6> Attribute Agreement (Kappa)", 210}},
    {"MSR-NST", "GNS-", "GNS-LIB", 7, "GAGE R&R NESTED - DESTRUCTIVE TEST",
     {11, 4, key::kF7, "<F7> Gage R&R Nested (Destructive)", 211}},
    {kRelocation, "", "", 0, "", {}},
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

const SuiteProgram& suiteProgram(std::string_view name) {
  for (const SuiteProgram& p : kPrograms)
    if (p.name == name) return p;
  throw std::logic_error(std::string(name) + " is not a program of the suite");
}

const SuiteProgram& mainMenuProgram() { return suiteProgram(kMainMenu); }
const SuiteProgram& relocationProgram() { return suiteProgram(kRelocation); }

const SuiteProgram* programForResumeFlag(int flag, std::span<const SuiteProgram> programs) {
  if (flag == 0) return nullptr;
  for (const SuiteProgram& p : programs)
    if (p.resumeFlag == flag) return &p;
  return nullptr;
}

std::string optionMenuTitle(const SuiteProgram& program) {
  std::string title(program.title);
  if (title.size() < kOptionMenuColumn) title.resize(kOptionMenuColumn, ' ');
  return title + "OPTION MENU";
}

StudyProgramDescription describeStudyProgram(const SuiteProgram& s) {
  StudyProgramDescription p;
  p.programName = std::string(s.name);
  p.resumeFlag = s.resumeFlag;
  p.libraryName = std::string(s.library);
  p.filePrefix = std::string(s.filePrefix);
  p.optionMenuTitle = optionMenuTitle(s);
  p.rightColumnHeading = "Routines for Current Gage";
  p.optionMenuRow8 = std::string(16, ' ');
  addCommonScreens(p, 16, 15);
  for (int n : {1, 2}) p.screens[n].fieldKeyHelp = true;
  return p;
}

StudyProgramDescription describeStudyProgram(std::string_view name) { return describeStudyProgram(suiteProgram(name)); }

}  // namespace workbench
