// The main menu and the Study menu of MSR-HUB: their screens, the keys they
// act on, type-ahead, and what happens when a program cannot be started.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hub_fixture.h"
#include "console/keys.h"
#include "workbench/box_drawing.h"
#include "workbench/suite_programs.h"

namespace hubtest {
namespace {

namespace box = workbench::box;
using console::FaultOp;

const std::string kTop = box::line(box::kTopLeft, 78, box::kTopRight);
const std::string kDivider = box::line(box::kLeftTee, 78, box::kRightTee);
const std::string kBottom = box::line(box::kBottomLeft, 78, box::kBottomRight);
const std::string kBlankRow25(80, ' ');
const std::string kMainTitle = "GAGE ANALYSIS" + std::string(29, ' ') + "MAIN MENU";
const std::string kStudyTitle = "MEASUREMENT SYSTEM ANALYSIS - GAGE CAPABILITY";
const std::string kNotAvailable = "Program Not Available.  Contact Tarnwick.  Esc to Continue.";

std::string directoryLine(const std::string& path) {
  return framedRow({{2, "Current Data Directory: " + path}});
}

std::vector<std::string> mainMenuScreen(const std::string& path) {
  std::vector<std::string> rows(25, framedRow({}));
  rows[0] = kTop;
  rows[1] = framedRow({{9, kMainTitle}});
  rows[2] = kDivider;
  rows[4] = framedRow({{15, "Routines"}});
  rows[5] = framedRow({{15, "--------"}});
  rows[6] = framedRow({{15, "<F1> Calibration"}});
  rows[7] = framedRow({{15, "<F2> Measurement Systems Analysis"}});
  rows[8] = framedRow({{15, "<F3> Data Storage Setup"}});
  rows[19] = framedRow({{30, "<Esc>  Exit From System"}});
  rows[22] = directoryLine(path);
  rows[23] = kBottom;
  rows[24] = kBlankRow25;
  return rows;
}

// After F9: the frame and the current data directory line only.
std::vector<std::string> frameOnlyScreen(const std::string& path) {
  std::vector<std::string> rows(25, framedRow({}));
  rows[0] = kTop;
  rows[2] = kDivider;
  rows[22] = directoryLine(path);
  rows[23] = kBottom;
  rows[24] = kBlankRow25;
  return rows;
}

std::vector<std::string> studyMenuScreen() {
  std::vector<std::string> rows(25, framedRow({}));
  rows[0] = kTop;
  rows[1] = framedRow({{5, kStudyTitle}});
  rows[2] = kDivider;
  rows[4] = framedRow({{4, "<F1> Gage Capability Short Method"}});
  rows[5] = framedRow({{4, "<F2> Gage Capability Long Method"}});
  rows[6] = framedRow({{4, "<F3> Gage Accuracy"}});
  rows[7] = framedRow({{4, "<F4> Gage Linearity"}});
  rows[8] = framedRow({{4, "<F5> Gage Capability Type 1 (Cg/Cgk)"}});
  // The lines of the study programs after these five stand where their
  // rows of the program table put them.
  for (const workbench::SuiteProgram* p : workbench::studyPrograms())
    if (p->studyMenu.row > 9)
      rows[static_cast<std::size_t>(p->studyMenu.row - 1)] =
          framedRow({{p->studyMenu.column, std::string(p->studyMenu.label)}});
  rows[15] = kDivider;
  rows[17] = kDivider;
  rows[22] = framedRow({{2, "<Esc>  Exit to OPTION MENU"}});
  rows[23] = kBottom;
  rows[24] = kBlankRow25;
  return rows;
}

void expectScreen(const HubRun& h, const std::vector<std::string>& rows) {
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(h.row(r), rows[static_cast<std::size_t>(r - 1)]) << "row " << r;
}

TEST_F(HubTest, MainMenuIsDrawnOnceAndWaitsForAKey) {
  auto h = hub("");
  ASSERT_TRUE(h->waiting);
  EXPECT_EQ(h->con.keyReads(), 1);
  // Without CAL.PTH the data directory is A:\.
  expectScreen(*h, mainMenuScreen("A:\\"));
  EXPECT_TRUE(h->colours(1, 1, 10, 0));
  EXPECT_TRUE(h->colours(24, 80, 10, 0));
  EXPECT_TRUE(h->colours(12, 80, 10, 0));
  EXPECT_TRUE(h->colours(2, 2, 10, 0)) << "title band";
  EXPECT_TRUE(h->colours(2, 9, 15, 0)) << "title";
  EXPECT_TRUE(h->colours(2, 59, 15, 0)) << "title";
  EXPECT_TRUE(h->colours(2, 60, 10, 0)) << "title band";
  EXPECT_TRUE(h->colours(5, 15, 15, 9)) << "routines";
  EXPECT_TRUE(h->colours(20, 30, 15, 9));
  EXPECT_TRUE(h->colours(12, 40, 15, 9)) << "body";
  EXPECT_TRUE(h->colours(23, 2, 15, 9)) << "data directory line";
  EXPECT_TRUE(h->colours(25, 1, 10, 0)) << "row 25";
  EXPECT_TRUE(h->colours(25, 80, 10, 0)) << "row 25";
  EXPECT_TRUE(h->con.screen().cursorVisible());
  EXPECT_EQ(h->con.screen().cursorTop(), 0);
  EXPECT_EQ(h->con.screen().cursorBottom(), 13);
}

TEST_F(HubTest, DisplayModeChoosesTheColours) {
  struct Case {
    const char* config;  // CAL.CNF, nullptr for none
    bool monochrome;
  };
  const Case cases[] = {
      {nullptr, false},
      {"\"QA LAB\"\r\nLINE\r\nC\r\n", false},
      {"\"QA LAB\"\r\nLINE\r\nM\r\n", true},
      // One value only: the read fails at the second, DisplayMode stays empty.
      {"M\r\n", false},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(dir.path() / "CAL.CNF");
    if (c.config) writeFile("CAL.CNF", c.config);
    auto h = hub("{Wait}{F2}");
    SCOPED_TRACE(c.config ? c.config : "no CAL.CNF");
    ASSERT_TRUE(h->waiting);
    const int frameFg = c.monochrome ? 7 : 10, titleFg = c.monochrome ? 7 : 15;
    const int normalFg = c.monochrome ? 7 : 15, normalBg = c.monochrome ? 0 : 9;
    EXPECT_TRUE(h->colours(1, 1, frameFg, 0));
    EXPECT_TRUE(h->colours(17, 2, frameFg, 0));
    EXPECT_TRUE(h->colours(2, 5, titleFg, 0));
    EXPECT_TRUE(h->colours(5, 4, normalFg, normalBg));
    EXPECT_TRUE(h->colours(12, 40, normalFg, normalBg));
  }
}

TEST_F(HubTest, DataDirectoryLineShowsTheDataPath) {
  struct Case {
    const char* pathFile;  // CAL.PTH, nullptr for none
    std::string shown;
  };
  const Case cases[] = {
      {nullptr, "A:\\"},
      {"", "A:\\"},  // no value in it
      {"\"C:\\DATA\\\"\r\n", "C:\\DATA\\"},
      {"DATA\r\n", "DATA"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(dir.path() / "CAL.PTH");
    if (c.pathFile) writeFile("CAL.PTH", c.pathFile);
    auto h = hub("");
    EXPECT_EQ(h->row(23), directoryLine(c.shown)) << (c.pathFile ? c.pathFile : "no CAL.PTH");
  }
}

TEST_F(HubTest, LongDataPathKeepsTheFrame) {
  const std::string path = "C:\\" + std::string(40, 'D');
  writeFile("CAL.PTH", "\"" + path + "\"\r\n");
  auto h = hub("");
  EXPECT_EQ(h->row(23), directoryLine(path));
}

TEST_F(HubTest, KeysTheMainMenuDoesNotKnowRedrawIt) {
  for (const char* key : {"a", "{Enter}", "{F4}", "{F5}", "{F10}", "{Up}", "{Backspace}", " "}) {
    SCOPED_TRACE(key);
    auto h = hub(std::string("{Wait}") + key);
    ASSERT_TRUE(h->waiting);
    EXPECT_EQ(h->started, "");
    EXPECT_FALSE(h->con.marked(1)) << "drawn again after the key";
    expectScreen(*h, mainMenuScreen("A:\\"));
  }
}

TEST_F(HubTest, KeyTypedAheadIsTakenWithoutDrawingTheMenu) {
  // Typed while the program was loading: the setup opens on a screen the
  // menu was never drawn on.
  auto first = hub("{F3}");
  ASSERT_TRUE(first->waiting);
  EXPECT_EQ(first->trimmed(2), "");
  EXPECT_EQ(first->con.text(12, 20, 15), "Enter DIR: A:\\\xFE");

  // An unknown key followed at once by F3: no redraw in between.
  auto ahead = hub("{Wait}x{F3}");
  ASSERT_TRUE(ahead->waiting);
  EXPECT_TRUE(ahead->con.marked(1));
  EXPECT_EQ(ahead->con.text(12, 20, 14), "Enter DIR: A:\\");

  // The same keys with a pause between them: the menu is drawn again.
  auto paused = hub("{Wait}x{Wait}{F3}");
  ASSERT_TRUE(paused->waiting);
  EXPECT_FALSE(paused->con.marked(1));
  EXPECT_EQ(paused->con.text(12, 20, 14), "Enter DIR: A:\\");
}

TEST_F(HubTest, MenusStartTheChosenProgram) {
  struct Case {
    const char* script;
    const char* program;
  };
  const Case cases[] = {
      {"{Wait}{F1}", "CERTLOG"},
      {"{Wait}{F2}{F1}", "MSR-RNG"},
      {"{Wait}{F2}{F2}", "MSR-AVR"},
      {"{Wait}{F2}{F3}", "MSR-BIA"},
      {"{Wait}{F2}{F4}", "MSR-SLP"},
      {"{Wait}{F2}{F5}", "MSR-CGK"},
      {"{F2}{F2}", "MSR-AVR"},  // typed ahead
      {"{Wait}{F9}{F1}", "CERTLOG"},
      {"{Wait}{F9}{Wait}{F2}{F3}", "MSR-BIA"},
      {"{Wait}{F2}{Esc}{F1}", "CERTLOG"},
      {"{Wait}{F3}{Esc}{F2}{F4}", "MSR-SLP"},
  };
  for (const auto& c : cases) {
    auto h = hub(c.script);
    EXPECT_EQ(h->started, c.program) << c.script;
  }
}

TEST_F(HubTest, EscLeavesThroughOuterselOnAClearedScreen) {
  for (const char* script : {"{Wait}{Esc}", "{Wait}{F9}{Wait}{Esc}", "{Esc}"}) {
    auto h = hub(script);
    EXPECT_EQ(h->started, "OUTERSEL") << script;
    EXPECT_TRUE(h->screenBlank()) << script;
  }
}

TEST_F(HubTest, F9LeavesTheFrameAndDataDirectoryLineOnly) {
  auto h = hub("{Wait}{F9}{Wait}");
  ASSERT_TRUE(h->waiting);
  expectScreen(*h, frameOnlyScreen("A:\\"));
  EXPECT_TRUE(h->colours(2, 2, 10, 0));
  EXPECT_TRUE(h->colours(23, 2, 15, 9));

  // Unknown keys keep the frame-only screen; the Study menu and its Esc
  // bring the full main menu back.
  auto unknown = hub("{Wait}{F9}{Wait}x{Wait}");
  expectScreen(*unknown, frameOnlyScreen("A:\\"));
  auto back = hub("{Wait}{F9}{Wait}{F2}{Esc}{Wait}");
  ASSERT_TRUE(back->waiting);
  expectScreen(*back, mainMenuScreen("A:\\"));
}

TEST_F(HubTest, StudyMenuScreen) {
  auto h = hub("{Wait}{F2}");
  ASSERT_TRUE(h->waiting);
  expectScreen(*h, studyMenuScreen());
  EXPECT_TRUE(h->colours(2, 4, 10, 0));
  EXPECT_TRUE(h->colours(2, 5, 15, 0));
  // The title carries eight blanks behind it.
  EXPECT_TRUE(h->colours(2, 57, 15, 0));
  EXPECT_TRUE(h->colours(2, 58, 10, 0));
  EXPECT_TRUE(h->colours(17, 2, 10, 0)) << "lower band";
  EXPECT_TRUE(h->colours(16, 1, 10, 0));
  EXPECT_TRUE(h->colours(5, 4, 15, 9));
  EXPECT_TRUE(h->colours(23, 2, 15, 9));
}

TEST_F(HubTest, StudyMenuIgnoresOtherKeys) {
  // The function keys no study program of the table is started by.
  const std::pair<const char*, char> functionKeys[] = {{"{F6}", console::key::kF6}, {"{F7}", console::key::kF7},
                                                       {"{F8}", console::key::kF8}, {"{F9}", console::key::kF9},
                                                       {"{F10}", console::key::kF10}};
  std::string others = "a{Enter}{Up}";
  int keys = 3;
  for (const auto& [name, code] : functionKeys) {
    const auto programs = workbench::studyPrograms();
    if (std::none_of(programs.begin(), programs.end(),
                     [&](const workbench::SuiteProgram* p) { return p->studyMenu.key == code; })) {
      others += name;
      ++keys;
    }
  }
  auto h = hub("{Wait}{F2}" + others);
  ASSERT_TRUE(h->waiting);
  EXPECT_EQ(h->started, "");
  // Nothing was drawn after the Study menu: the marks of the keys stand.
  for (int n = 2; n <= 1 + keys; ++n) EXPECT_TRUE(h->con.marked(n)) << n;
  for (int r : {2, 5, 6, 7, 8, 9, 23}) EXPECT_EQ(h->row(r), studyMenuScreen()[static_cast<std::size_t>(r - 1)]);

  auto esc = hub("{Wait}{F2}a{F9}{Esc}{Wait}");
  ASSERT_TRUE(esc->waiting);
  expectScreen(*esc, mainMenuScreen("A:\\"));
}

TEST_F(HubTest, StudyProgramThatCannotBeStartedLeavesTheStudyMenuUsable) {
  // A missing program (53) and any other failure outside the device class,
  // a full disk (61) too, give the same line.
  struct Case {
    const char* what;
    std::vector<std::string> missing;
    int injected;
  };
  const Case cases[] = {{"missing", {"MSR-BIA"}, 0}, {"disk full", {}, 61}, {"access", {}, 75}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto arm = [&] {
      faults.clear();
      if (c.injected) faults.failNth(FaultOp::Start, 1, c.injected);
    };
    arm();
    auto h = hub("{Wait}{F2}{F3}", c.missing);
    ASSERT_TRUE(h->waiting);
    EXPECT_EQ(h->trimmed(25), kNotAvailable);
    EXPECT_TRUE(h->colours(25, 1, 15, 9));
    EXPECT_TRUE(h->colours(25, 60, 10, 0));
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(h->row(r), studyMenuScreen()[static_cast<std::size_t>(r - 1)]) << r;

    arm();
    EXPECT_EQ(hub("{Wait}{F2}{F3}{F4}", c.missing)->started, "MSR-SLP");
    arm();
    auto esc = hub("{Wait}{F2}{F3}{Esc}{Wait}", c.missing);
    ASSERT_TRUE(esc->waiting);
    expectScreen(*esc, mainMenuScreen("A:\\"));
  }
}

TEST_F(HubTest, CalibrationThatCannotBeStartedWaitsForEscUnderTheMainMenu) {
  const std::vector<std::string> missing{"CERTLOG"};
  auto h = hub("{Wait}{F1}", missing);
  ASSERT_TRUE(h->waiting);
  std::vector<std::string> expected = mainMenuScreen("A:\\");
  expected[24] = kNotAvailable + std::string(80 - kNotAvailable.size(), ' ');
  expectScreen(*h, expected);
  EXPECT_TRUE(h->colours(25, 1, 15, 9));

  // The Study menu's keys do not apply under the main menu.
  auto others = hub("{Wait}{F1}{F2}{F1}{F3}{Enter}", missing);
  ASSERT_TRUE(others->waiting);
  EXPECT_EQ(others->started, "");
  expectScreen(*others, expected);
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(others->con.marked(n)) << "no redraw after key " << n;

  // Esc draws the main menu again, at once, even with a key typed ahead.
  auto esc = hub("{Wait}{F1}{Esc}{F3}", missing);
  ASSERT_TRUE(esc->waiting);
  EXPECT_FALSE(esc->con.marked(2));
  EXPECT_EQ(esc->trimmed(25), "");
  EXPECT_EQ(esc->row(2), mainMenuScreen("A:\\")[1]);
  EXPECT_EQ(hub("{Wait}{F1}{Esc}{F2}{F2}", missing)->started, "MSR-AVR");
}

TEST_F(HubTest, DeviceFailureOfAStartGetsTheDevicePrompt) {
  faults.failNth(FaultOp::Start, 1, 71);
  auto h = hub("{Wait}{F2}{F2}x");
  ASSERT_TRUE(h->waiting);
  EXPECT_EQ(h->trimmed(25), "DISK ERROR, <F10> CONTINUE, <esc> QUIT TO DOS");

  faults.failNth(FaultOp::Start, 1, 71);
  EXPECT_EQ(hub("{Wait}{F2}{F2}x{F10}")->started, "MSR-AVR");

  faults.failNth(FaultOp::Start, 1, 25);
  auto quit = hub("{Wait}{F1}{Esc}");
  EXPECT_EQ(quit->started, "");
  EXPECT_EQ(quit->exitStatus, 0);
  EXPECT_TRUE(quit->screenBlank());
  EXPECT_TRUE(quit->colours(1, 1, 7, 0));
  EXPECT_TRUE(quit->con.isShutDown());
}

TEST_F(HubTest, OuterselThatCannotBeStartedEndsWithTheSystemErrorStop) {
  auto h = hub("{Wait}{Esc}", {"OUTERSEL"});
  ASSERT_TRUE(h->waiting);
  EXPECT_EQ(h->trimmed(25), "SYSTEM ERROR  53  OCCURED ON LINE  205 .  Any key to Quit to DOS");

  auto quit = hub("{Wait}{Esc}{F10}", {"OUTERSEL"});
  EXPECT_EQ(quit->exitStatus, 0);
  EXPECT_TRUE(quit->screenBlank());
  EXPECT_TRUE(quit->con.isShutDown());

  // A device failure is retried like any other.
  faults.failNth(FaultOp::Start, 1, 25);
  auto retried = hub("{Wait}{Esc}{F10}");
  EXPECT_EQ(retried->started, "OUTERSEL");
}

}  // namespace
}  // namespace hubtest
