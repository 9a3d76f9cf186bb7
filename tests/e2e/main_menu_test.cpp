// The suite in a real terminal, from its first screen: the main menu, the
// Study menu and the hand-over to a study program and back, the data storage
// setup, a study program that is not there, and leaving the suite.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/suite_directory.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

const std::string kMainMenuTitle = "GAGE ANALYSIS                             MAIN MENU";
const std::string kStudyMenuTitle = "MEASUREMENT SYSTEM ANALYSIS - GAGE CAPABILITY";
const std::string kLongMethodTitle = "GAGE CAPABILITY - LONG METHOD             OPTION MENU";

// Rows 12 to 14, where the data storage setup edits the path, are blank again.
bool entryRowsBlank(const Screen& s) {
  for (int row = 12; row <= 14; ++row) {
    if (s.text(row, 20, 58) != std::string(58, ' ')) return false;
  }
  return true;
}

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

class MainMenu : public SuiteTest {
 protected:
  void startAtMainMenu() {
    start("MSR-HUB");
    ASSERT_TRUE(terminal->waitForText(2, 9, kMainMenuTitle));
  }
  void openStudyMenu() {
    terminal->keys({"F2"});
    ASSERT_TRUE(terminal->waitForText(2, 5, kStudyMenuTitle));
  }
};

TEST_F(MainMenu, StartsLongMethodFromStudyMenuAndComesBackOnEsc) {
  ASSERT_NO_FATAL_FAILURE(startAtMainMenu());
  const Screen menu = terminal->settled();
  EXPECT_EQ(menu.row(1), "╔" + repeat("═", 78) + "╗");
  EXPECT_EQ(menu.row(3), "╠" + repeat("═", 78) + "╣");
  EXPECT_EQ(menu.row(24), "╚" + repeat("═", 78) + "╝");
  EXPECT_TRUE(menu.has(2, 1, "║")) << menu.dump();
  EXPECT_TRUE(menu.has(2, 80, "║")) << menu.dump();
  EXPECT_TRUE(menu.has(7, 15, "<F1> Calibration")) << menu.dump();
  EXPECT_TRUE(menu.has(8, 15, "<F2> Measurement Systems Analysis")) << menu.dump();
  EXPECT_TRUE(menu.has(9, 15, "<F3> Data Storage Setup")) << menu.dump();
  EXPECT_TRUE(menu.has(20, 30, "<Esc>  Exit From System")) << menu.dump();
  // The data path the install wrote into CAL.PTH.
  EXPECT_EQ(menu.row(23), "║Current Data Directory: DATA" + std::string(50, ' ') + "║");

  const ColourScreen colours = terminal->colours();
  EXPECT_EQ(colours.at(2, 9), (CellColours{15, 0})) << "title";
  EXPECT_EQ(colours.at(5, 15), (CellColours{15, 9})) << "normal";
  EXPECT_EQ(colours.at(1, 1), (CellColours{10, 0})) << "frame";

  ASSERT_NO_FATAL_FAILURE(openStudyMenu());
  const Screen study = terminal->settled();
  EXPECT_TRUE(study.has(5, 4, "<F1> Gage Capability Short Method")) << study.dump();
  EXPECT_TRUE(study.has(6, 4, "<F2> Gage Capability Long Method")) << study.dump();
  EXPECT_TRUE(study.has(7, 4, "<F3> Gage Accuracy")) << study.dump();
  EXPECT_TRUE(study.has(8, 4, "<F4> Gage Linearity")) << study.dump();
  EXPECT_TRUE(study.has(23, 2, "<Esc>  Exit to OPTION MENU")) << study.dump();

  terminal->keys({"F2"});
  ASSERT_TRUE(terminal->waitForText(2, 9, kLongMethodTitle));
  EXPECT_TRUE(terminal->waitForText(23, 2, "Data Path: DATA"));

  terminal->keys({"Escape"});
  ASSERT_TRUE(terminal->waitForText(2, 9, kMainMenuTitle));
  EXPECT_TRUE(terminal->waitForText(7, 15, "<F1> Calibration"));
}

// Keys typed in one go: MSR-HUB has read them all before it replaces itself
// with MSR-AVR, which must still get the last one, and at once: its
// OptionMenu is not drawn before a key typed ahead, so the notice stands on
// the Study menu the operator saw last.
TEST_F(MainMenu, KeysTypedAheadReachTheStartedProgram) {
  ASSERT_NO_FATAL_FAILURE(startAtMainMenu());
  terminal->keys({"F2", "F2", "F3"});
  ASSERT_TRUE(terminal->waitForText(17, 11, "No Gage in Memory. "));
  const Screen notice = terminal->settled();
  EXPECT_TRUE(notice.has(2, 5, kStudyMenuTitle)) << notice.dump();
  EXPECT_TRUE(notice.has(6, 4, "<F2> Gage Capability Long Method")) << notice.dump();
  EXPECT_EQ(terminal->colours().at(6, 4), (CellColours{15, 9}));
  terminal->keys({"Enter"});
  ASSERT_TRUE(terminal->waitForText(2, 9, kLongMethodTitle));
  EXPECT_FALSE(terminal->settled().has(17, 11, "No Gage in Memory. "));
}

TEST_F(MainMenu, DataStorageSetupAcceptsExistingDirectory) {
  fs::create_directory(suite() / "DATA2");
  ASSERT_NO_FATAL_FAILURE(startAtMainMenu());
  terminal->keys({"F3"});
  ASSERT_TRUE(terminal->waitForText(12, 20, "Enter DIR: DATA"));
  EXPECT_TRUE(terminal->waitForText(13, 31, "NOTE: If new subdirectory, then must be created"));

  // Typed in lower case; the field stores upper case. A relative name is
  // taken from the programs' directory.
  terminal->keys({"DC", "DC", "DC", "DC"});
  terminal->type("data2");
  ASSERT_TRUE(terminal->waitForText(12, 31, "DATA2"));
  terminal->keys({"Enter"});
  ASSERT_TRUE(terminal->waitForText(23, 2, "Current Data Directory: DATA2"));
  EXPECT_EQ(read("CAL.PTH"), "\"DATA2\"\r\n");
  EXPECT_TRUE(terminal->waitFor(entryRowsBlank, "the entry rows blanked"));

  // The next program takes the new path from CAL.PTH.
  ASSERT_NO_FATAL_FAILURE(openStudyMenu());
  terminal->keys({"F2"});
  ASSERT_TRUE(terminal->waitForText(2, 9, kLongMethodTitle));
  EXPECT_TRUE(terminal->waitForText(23, 2, "Data Path: DATA2"));
}

TEST_F(MainMenu, DataStorageSetupRefusesMissingDirectory) {
  ASSERT_NO_FATAL_FAILURE(startAtMainMenu());
  terminal->keys({"F3"});
  ASSERT_TRUE(terminal->waitForText(12, 20, "Enter DIR: DATA"));
  terminal->keys({"DC", "DC", "DC", "DC"});
  terminal->type("nosuch");
  terminal->keys({"Enter"});
  ASSERT_TRUE(terminal->waitForText(25, 1, "SUBDIRECTORY SPECIFIED DOES NOT EXIST"));
  EXPECT_FALSE(fs::exists(suite() / "NOSUCH"));
  EXPECT_FALSE(fs::exists(suite() / "nosuch"));
  EXPECT_EQ(read("CAL.PTH"), "\"DATA\"\r\n");
  // The field is edited again, with the refused text.
  EXPECT_TRUE(terminal->waitForText(12, 31, "NOSUCH"));

  terminal->keys({"Escape"});
  EXPECT_TRUE(terminal->waitFor(entryRowsBlank, "the entry rows blanked"));
  EXPECT_TRUE(terminal->settled().has(23, 2, "Current Data Directory: DATA "));
  EXPECT_EQ(read("CAL.PTH"), "\"DATA\"\r\n");
}

TEST_F(MainMenu, MissingStudyProgramIsReportedAndStudyMenuStaysUsable) {
  fs::remove(suite() / "MSR-BIA");
  ASSERT_NO_FATAL_FAILURE(startAtMainMenu());
  ASSERT_NO_FATAL_FAILURE(openStudyMenu());
  terminal->keys({"F3"});
  ASSERT_TRUE(
      terminal->waitForText(25, 1, "Program Not Available.  Contact Tarnwick.  Esc to Continue."));
  EXPECT_TRUE(terminal->settled().has(2, 5, kStudyMenuTitle));

  terminal->keys({"Escape"});
  ASSERT_TRUE(terminal->waitForText(2, 9, kMainMenuTitle));
  EXPECT_TRUE(terminal->waitForText(9, 15, "<F3> Data Storage Setup"));
}

TEST_F(MainMenu, EscLeavesTheSuiteThroughOutersel) {
  ASSERT_NO_FATAL_FAILURE(startAtMainMenu());
  terminal->keys({"Escape"});
  ASSERT_TRUE(terminal->waitForExit());
  EXPECT_EQ(terminal->exitStatus(), 0);
}

TEST_F(MainMenu, EscWithoutOuterselStopsWithSystemError) {
  fs::remove(suite() / "OUTERSEL");
  ASSERT_NO_FATAL_FAILURE(startAtMainMenu());
  terminal->keys({"Escape"});
  ASSERT_TRUE(terminal->waitForText(25, 1, "SYSTEM ERROR "));
  const Screen stop = terminal->settled();
  EXPECT_TRUE(stop.row(25).ends_with(".  Any key to Quit to DOS")) << stop.dump();
  terminal->keys({"Enter"});
  EXPECT_TRUE(terminal->waitForExit());
}

}  // namespace
}  // namespace e2e
