#include "workbench/configuration.h"
#include "workbench/screen_colours.h"

#include <gtest/gtest.h>

#include "virtual_platform.h"

namespace workbench {
namespace {

struct FieldCase {
  const char* text;
  std::vector<std::string> values;
};

TEST(ReadInputFields, ValuesByTheReadingRule) {
  const FieldCase cases[] = {
      {"C:\\DATA\\\r\n", {"C:\\DATA\\"}},
      {"\"C:\\DATA\\\"\r\n", {"C:\\DATA\\"}},
      {"  HEADING\r\n\r\nC\r\n", {"HEADING", "", "C"}},
      {"A,B\r\nC", {"A", "B", "C"}},
      {"\"A, B\",C\n", {"A, B", "C"}},
      {"\"QUOTED\" TAIL,NEXT\r\n", {"QUOTED", "NEXT"}},
      {"TRAILING   \r\n", {"TRAILING"}},
      {"A,\r\nB\r\n", {"A", "", "B"}},
      {"\"OPEN\r\nNEXT\r\n", {"OPEN", "NEXT"}},
      {"X\r\n\x1aJUNK", {"X"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(readInputFields(c.text), c.values) << c.text;
}

TEST(ConfigFile, ASingleValueFailsAtTheSecondAndLeavesColour) {
  testsupport::VirtualPlatform p;
  p.writeFile("CAL.CNF", "M\r\n");
  SuiteConfiguration config;
  EXPECT_FALSE(readConfigFile(p.files, config));
  EXPECT_EQ(config.reportHeading, "");
  EXPECT_EQ(config.displayMode, "");
}

TEST(ConfigFile, ThreeLinesGiveHeadingHandOffLineAndMode) {
  testsupport::VirtualPlatform p;
  p.writeFile("CAL.CNF", "\"ACME GAGE LAB\"\r\nANY TEXT\r\nC\r\n");
  SuiteConfiguration config;
  EXPECT_TRUE(readConfigFile(p.files, config));
  EXPECT_EQ(config.reportHeading, "ACME GAGE LAB");
  EXPECT_EQ(config.handOffLine, "ANY TEXT");
  EXPECT_EQ(config.displayMode, "C");
  EXPECT_TRUE(screenColoursFor(config.displayMode).shadows);
}

TEST(ConfigFile, MissingFileEmptiesTheHeadingOnly) {
  testsupport::VirtualPlatform p;
  SuiteConfiguration config{"OLD HEADING", "LINE", "M", "DATA"};
  EXPECT_FALSE(readConfigFile(p.files, config));
  EXPECT_EQ(config.reportHeading, "");
  EXPECT_EQ(config.handOffLine, "LINE");
  EXPECT_EQ(config.displayMode, "M");
}

TEST(PathFile, DataPathWithOrWithoutQuotesAndTheSeparator) {
  for (const char* content : {"\"C:\\DATA\\\"\r\n", "C:\\DATA\\\r\n", "C:\\DATA\r\n"}) {
    testsupport::VirtualPlatform p;
    p.writeFile("CAL.PTH", content);
    SuiteConfiguration config;
    ASSERT_TRUE(readPathFile(p.files, config)) << content;
    EXPECT_EQ(dataFileName(config.dataPath, "GLN-LIB"), "C:\\DATA\\GLN-LIB") << content;
  }
  EXPECT_EQ(dataFileName("", "GLN-LIB"), "\\GLN-LIB");
}

TEST(PathFile, MissingFileKeepsTheDataPath) {
  testsupport::VirtualPlatform p;
  SuiteConfiguration config;
  config.dataPath = "A:\\";
  EXPECT_FALSE(readPathFile(p.files, config));
  EXPECT_EQ(config.dataPath, "A:\\");
}

TEST(ScreenColours, MonochromeAndShadows) {
  const auto mono = screenColoursFor("M");
  EXPECT_EQ(mono.pair(ColourRole::Normal), (ColourPair{7, 0}));
  EXPECT_EQ(mono.pair(ColourRole::Frame)->fg, 7);
  EXPECT_FALSE(mono.shadows);
  const auto other = screenColoursFor("X");
  EXPECT_EQ(other.pair(ColourRole::Normal)->bg, 9);
  EXPECT_EQ(other.pair(ColourRole::Frame)->fg, 10);
  EXPECT_FALSE(other.shadows);
}

// The roles the test above leaves out, in both schemes: a box keeps the
// colours as set in monochrome, and a highlighted row is black on white.
TEST(ScreenColours, EveryRoleInBothSchemes) {
  struct Case {
    ColourRole role;
    std::optional<ColourPair> colour, monochrome;
  };
  const Case cases[] = {
      {ColourRole::Title, ColourPair{15, 0}, ColourPair{7, 0}},
      {ColourRole::Box, ColourPair{14, 4}, std::nullopt},
      {ColourRole::Shadow, ColourPair{7, 0}, ColourPair{7, 0}},
      {ColourRole::Reversed, ColourPair{9, 15}, ColourPair{0, 7}},
      {ColourRole::Plain, ColourPair{7, 0}, ColourPair{7, 0}},
  };
  for (const Case& c : cases) {
    const int role = static_cast<int>(c.role);
    EXPECT_EQ(screenColoursFor("C").pair(c.role), c.colour) << "role " << role;
    EXPECT_EQ(screenColoursFor("M").pair(c.role), c.monochrome) << "role " << role;
  }
}

}  // namespace
}  // namespace workbench
