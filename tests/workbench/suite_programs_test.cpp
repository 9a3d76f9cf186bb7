#include "workbench/suite_programs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "workbench/hand_off.h"

namespace workbench {
namespace {

TEST(SuitePrograms, ResumeFlagsNameTheStudyProgramsOnly) {
  // The flags HANDOFF.DAT files carry stay those of their programs.
  const std::pair<int, std::string> cases[] = {
      {1, "MSR-RNG"}, {2, "MSR-AVR"}, {3, "MSR-BIA"}, {4, "MSR-SLP"}, {5, "MSR-CGK"}, {0, ""}, {-1, ""}, {99, ""}};
  for (const auto& [flag, name] : cases) EXPECT_EQ(studyProgramForResumeFlag(flag), name) << flag;
  for (const SuiteProgram* p : studyPrograms()) EXPECT_EQ(studyProgramForResumeFlag(p->resumeFlag), p->name);

  // A table of a test's own: its rows, none of the suite's.
  const SuiteProgram own[] = {{"MSR-FTH", "GFT-", "GFT-LIB", 9, "FIFTH METHOD", {}}};
  EXPECT_EQ(studyProgramForResumeFlag(9, own), "MSR-FTH");
  EXPECT_EQ(studyProgramForResumeFlag(2, own), "");
  EXPECT_EQ(studyProgramForResumeFlag(9), "");
}

TEST(SuitePrograms, EveryStudyProgramHasItsOwnNameFilesFlagAndStudyMenuLine) {
  std::set<std::string_view> names, prefixes, libraries;
  std::set<int> flags, menuRows, keys, locations;
  for (const SuiteProgram& p : suitePrograms()) {
    EXPECT_TRUE(names.insert(p.name).second) << p.name;
    EXPECT_EQ(&suiteProgram(p.name), &p);
    if (p.resumeFlag == 0) continue;
    EXPECT_TRUE(prefixes.insert(p.filePrefix).second) << p.name;
    EXPECT_TRUE(libraries.insert(p.library).second) << p.name;
    EXPECT_TRUE(flags.insert(p.resumeFlag).second) << p.name;
    EXPECT_EQ(std::string(p.library), std::string(p.filePrefix) + "LIB") << p.name;
    // Each on a line of its own between the Study menu's dividers, started
    // by a key and reported at a location of its own.
    EXPECT_GE(p.studyMenu.row, 5) << p.name;
    EXPECT_LT(p.studyMenu.row, 16) << p.name;
    EXPECT_TRUE(menuRows.insert(p.studyMenu.row).second) << p.name;
    EXPECT_TRUE(keys.insert(p.studyMenu.key).second) << p.name;
    EXPECT_TRUE(locations.insert(p.studyMenu.location).second) << p.name;
    EXPECT_LE(p.studyMenu.column + static_cast<int>(p.studyMenu.label.size()), 79) << p.name;
  }
  EXPECT_EQ(studyPrograms().size(), flags.size());
  EXPECT_EQ(mainMenuProgram().name, "MSR-HUB");
  EXPECT_EQ(relocationProgram().name, "RELOCATR");
  EXPECT_THROW(suiteProgram("MSR-XYZ"), std::logic_error);
}

TEST(SuitePrograms, DescriptionStartsFromTheTable) {
  const StudyProgramDescription d = describeStudyProgram("MSR-SLP");
  EXPECT_EQ(d.programName, "MSR-SLP");
  EXPECT_EQ(d.filePrefix, "GIL-");
  EXPECT_EQ(d.libraryName, "GIL-LIB");
  EXPECT_EQ(d.resumeFlag, 4);
  EXPECT_EQ(d.optionMenuTitle, "GAGE LINEARITY                            OPTION MENU");
  EXPECT_TRUE(d.screen(2).gageNameInfoLine);
  EXPECT_FALSE(d.screen(3).gageNameInfoLine);
  EXPECT_TRUE(d.screen(2).fieldKeyHelp);
  EXPECT_FALSE(d.screen(3).fieldKeyHelp);
}

}  // namespace
}  // namespace workbench
