#include "workbench/suite_programs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "workbench/hand_off.h"

namespace workbench {
namespace {

TEST(SuitePrograms, ResumeFlagsNameTheStudyProgramsOnly) {
  const std::pair<int, std::string> cases[] = {
      {1, "MSR-RNG"}, {2, "MSR-AVR"}, {3, "MSR-BIA"}, {4, "MSR-SLP"}, {5, "MSR-CGK"}, {0, ""}, {6, ""}, {-1, ""}};
  for (const auto& [flag, name] : cases) EXPECT_EQ(studyProgramForResumeFlag(flag), name) << flag;
}

TEST(SuitePrograms, EveryStudyProgramHasItsOwnFilesAndFlag) {
  std::set<std::string_view> prefixes, libraries;
  std::set<int> flags;
  for (const SuiteProgram& p : suitePrograms()) {
    EXPECT_EQ(&suiteProgram(p.id), &p);
    if (p.resumeFlag == 0) continue;
    EXPECT_TRUE(prefixes.insert(p.filePrefix).second) << p.name;
    EXPECT_TRUE(libraries.insert(p.library).second) << p.name;
    EXPECT_TRUE(flags.insert(p.resumeFlag).second) << p.name;
    EXPECT_EQ(std::string(p.library), std::string(p.filePrefix) + "LIB") << p.name;
  }
  EXPECT_EQ(flags.size(), 5u);
}

TEST(SuitePrograms, DescriptionStartsFromTheTable) {
  const StudyProgramDescription d = describeStudyProgram(SuiteProgramId::Linearity);
  EXPECT_EQ(d.programName, "MSR-SLP");
  EXPECT_EQ(d.filePrefix, "GIL-");
  EXPECT_EQ(d.libraryName, "GIL-LIB");
  EXPECT_EQ(d.resumeFlag, 4);
  EXPECT_TRUE(d.screen(2).gageNameInfoLine);
  EXPECT_FALSE(d.screen(3).gageNameInfoLine);
  EXPECT_TRUE(d.screen(2).fieldKeyHelp);
  EXPECT_FALSE(d.screen(3).fieldKeyHelp);
}

}  // namespace
}  // namespace workbench
