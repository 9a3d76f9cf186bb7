#include "workbench/suite_directory.h"

#include <gtest/gtest.h>

#include <string>

#include "virtual_platform.h"

namespace workbench {
namespace {

using testsupport::VirtualPlatform;

TEST(SuiteDirectory, WithoutConfigFileSaysHowToStartTheSuiteOnRow25) {
  VirtualPlatform p;
  p.writeFile("CAL.PTH", "\"DATA\"\r\n");  // a data path alone does not make a suite directory
  bool inSuite = true;
  // The script holds no key: the message is still on the screen.
  EXPECT_FALSE(p.runScript("", [&] { inSuite = startedInSuiteDirectory(p.platform); }));
  const std::string expected =
      "Not a Suite Directory (No CAL.CNF).  Start With msr-suite.  <esc> Quit to DOS";
  EXPECT_EQ(p.con.row(25), expected + std::string(80 - expected.size(), ' '));
  EXPECT_EQ(p.con.cell(25, 1).fg, 10);
  EXPECT_EQ(p.con.cell(25, 1).bg, 0);
  for (int r = 1; r < 25; ++r) EXPECT_EQ(p.con.rowTrimmed(r), "") << "row " << r;
}

TEST(SuiteDirectory, WithoutConfigFileEndsAfterAKeyOnACleanScreen) {
  VirtualPlatform p;
  bool inSuite = true;
  EXPECT_TRUE(p.runScript("\x1b", [&] { inSuite = startedInSuiteDirectory(p.platform); }));
  EXPECT_FALSE(inSuite);
  EXPECT_EQ(p.con.rowTrimmed(25), "");
  EXPECT_EQ(p.con.cell(25, 1).bg, 0);
  EXPECT_EQ(p.con.cell(1, 1).bg, 0);
}

TEST(SuiteDirectory, ConfigFileInAnyCaseLetsTheProgramStartWithoutAKey) {
  for (const char* name : {"CAL.CNF", "cal.cnf"}) {
    VirtualPlatform p;
    p.writeFile(name, "\"HEADING\"\r\n\r\nC\r\n");
    bool inSuite = false;
    EXPECT_TRUE(p.runScript("", [&] { inSuite = startedInSuiteDirectory(p.platform); })) << name;
    EXPECT_TRUE(inSuite) << name;
    EXPECT_EQ(p.con.keyReads(), 0) << name;
    EXPECT_EQ(p.con.rowTrimmed(25), "") << name;
  }
}

}  // namespace
}  // namespace workbench
