#include "mainmenu/main_menu.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "console/keys.h"
#include "mainmenu/data_storage_setup.h"
#include "workbench/box_drawing.h"
#include "workbench/field_editor.h"
#include "workbench/suite_programs.h"

namespace mainmenu {

namespace {

namespace key = console::key;
namespace box = workbench::box;

const std::string kMainMenuTitle = "GAGE ANALYSIS" + std::string(29, ' ') + "MAIN MENU";
const std::string kStudyMenuTitle =
    "MEASUREMENT SYSTEM ANALYSIS - GAGE CAPABILITY" + std::string(8, ' ');

// The study program the Study menu starts by that function key (its
// extended code); nullptr for a key that starts none.
const workbench::SuiteProgram* studyProgramOfKey(char code) {
  if (code == '\0') return nullptr;
  for (const workbench::SuiteProgram* p : workbench::studyPrograms())
    if (p->studyMenu.row != 0 && p->studyMenu.key == code) return p;
  return nullptr;
}

// Tries to replace MSR-HUB with the named program. A failure of the device
// class gets the device prompt and F10 tries again; any other failure shows
// "Program Not Available" on row 25 and returns.
void startProgram(HubState& hub, const std::string& name, int where) {
  for (;;) {
    hub.files().closeAll();
    const int code = hub.platform.starter.start(name);
    if (!hub.trap.isDeviceClass(code)) break;
    hub.trap.handle(code, where);  // returns for F10, throws QuitToDos for Esc
  }
  hub.colours.normal(hub.screen());
  hub.screen().printAt(25, 1, kProgramNotAvailable);
}

// "<F1> Calibration": when CERTLOG cannot be started the line stands under
// the main menu until Esc, which draws the main menu again. The Study menu's
// keys do not apply here, so every other key is ignored.
void startCalibration(HubState& hub) {
  startProgram(hub, "CERTLOG", location::kStartCertlog);
  while (!console::isEsc(workbench::getKey(hub.con()))) {
  }
  redrawMainMenu(hub);
}

// Leaving the system. Every failure, also one that is not of the device
// class, goes to the error trap: retried after F10, otherwise the disk-full
// restart or the system error stop.
[[noreturn]] void leaveSystem(HubState& hub) {
  hub.colours.normal(hub.screen());
  hub.screen().clear();
  for (;;) {
    hub.files().closeAll();
    const int code = hub.platform.starter.start("OUTERSEL");
    hub.trap.handle(code, location::kStartOutersel);
  }
}

void quitToDos(HubState& hub) {
  hub.files().closeAll();
  hub.colours.plain(hub.screen());
  hub.screen().clear();
  hub.con().shutdown();
}

}  // namespace

void startUp(HubState& hub) {
  hub.config.dataPath = kDefaultDataPath;
  // A failure leaves ReportHeading empty (CAL.CNF) or DataPath as it is
  // (CAL.PTH); start-up goes on either way.
  workbench::readConfigFile(hub.files(), hub.config);
  workbench::readPathFile(hub.files(), hub.config);
  hub.pathSeparator = workbench::pathSeparator(hub.config.dataPath);
  hub.colours = workbench::screenColoursFor(hub.config.displayMode);
  hub.screen().setCursorVisible(true);
  hub.screen().setCursorShape(0, 13);
}

void menuFrame(HubState& hub, MenuScreen screen) {
  auto& s = hub.screen();
  const auto& c = hub.colours;
  c.normal(s);
  s.clear();

  c.frame(s);
  box::drawBorder(s);
  const std::string divider = box::line(box::kLeftTee, 78, box::kRightTee);
  s.printAt(3, 1, divider);
  const bool studyMenu = screen == MenuScreen::StudyMenu;
  if (studyMenu) {
    s.printAt(16, 1, divider);
    s.printAt(18, 1, divider);
  }
  s.printAt(2, 2, std::string(78, ' '));
  if (studyMenu) s.printAt(17, 2, std::string(78, ' '));

  c.title(s);
  if (studyMenu) s.printAt(2, 5, kStudyMenuTitle);
  if (screen == MenuScreen::MainMenu) {
    s.printAt(2, 9, kMainMenuTitle);
    c.normal(s);
    s.printAt(5, 15, "Routines");
    s.printAt(6, 15, "--------");
    s.printAt(7, 15, "<F1> Calibration");
    s.printAt(8, 15, "<F2> Measurement Systems Analysis");
    s.printAt(9, 15, "<F3> Data Storage Setup");
    s.printAt(20, 30, "<Esc>  Exit From System");
  } else {
    c.normal(s);
    s.printAt(23, 2, "<Esc>  Exit to OPTION MENU");
  }
}

void writeDataDirectoryLine(HubState& hub) {
  std::string line = "Current Data Directory: " + hub.config.dataPath + std::string(28, ' ');
  // The 28 blanks wipe out a longer path shown before; a path of more than
  // 26 characters would carry them over the frame at column 80.
  line.resize(std::min<std::size_t>(line.size(), 78));
  hub.colours.normal(hub.screen());
  hub.screen().printAt(23, 2, line);
}

void redrawMainMenu(HubState& hub) {
  menuFrame(hub, hub.selection == kSelectNone ? MenuScreen::FrameOnly : MenuScreen::MainMenu);
  writeDataDirectoryLine(hub);
}

void mainMenuKeyHandler(HubState& hub) {
  // (The pause before each look at the keyboard is not needed here.)
  if (!hub.con().keyWaiting()) redrawMainMenu(hub);
  console::KeyValue k = hub.con().readKey();
  for (;;) {
    if (console::isEsc(k)) {
      hub.leave = true;
      return;
    }
    switch (console::extendedCode(k)) {
      case key::kF1:
        hub.selection = kSelectCalibration;
        return;
      case key::kF2:
        hub.selection = kSelectAnalysis;
        return;
      case key::kF9:
        hub.selection = kSelectNone;
        return;
      case key::kF3:
        // The setup leaves the main menu on screen; the next key is taken
        // without drawing it again.
        dataStorageSetup(hub);
        k = hub.con().readKey();
        continue;
      default:
        hub.repeat = true;
        return;
    }
  }
}

void studyMenu(HubState& hub) {
  hub.selection = kSelectStudyShown;
  hub.screen().setCursorShape(0, 13);
  menuFrame(hub, MenuScreen::StudyMenu);
  auto& s = hub.screen();
  for (const workbench::SuiteProgram* p : workbench::studyPrograms())
    if (p->studyMenu.row != 0) s.printAt(p->studyMenu.row, p->studyMenu.column, std::string(p->studyMenu.label));
  for (;;) {
    const console::KeyValue k = hub.con().readKey();
    if (console::isEsc(k)) return;
    // A failed start leaves its line on row 25 and the Study menu waiting.
    if (const workbench::SuiteProgram* p = studyProgramOfKey(console::extendedCode(k)))
      startProgram(hub, std::string(p->name), p->studyMenu.location);
  }
}

void mainMenuLoop(HubState& hub) {
  hub.selection = kSelectCalibration;
  hub.leave = false;
  hub.screen().setCursorShape(0, 13);
  for (;;) {
    do {
      hub.repeat = false;
      mainMenuKeyHandler(hub);
    } while (hub.repeat);
    if (hub.leave) break;
    switch (hub.selection) {
      case kSelectCalibration:
        startCalibration(hub);
        break;
      case kSelectAnalysis:
        studyMenu(hub);
        break;
      default:
        break;
    }
  }
  leaveSystem(hub);
}

int runHub(console::Platform& platform) {
  HubState hub(platform);
  startUp(hub);
  for (;;) {
    try {
      mainMenuLoop(hub);
    } catch (const workbench::RestartProgram&) {
      // After "Data Disk is Full." the main menu starts again from
      // Selection 1; DataPath keeps what was accepted.
      hub.files().closeAll();
      continue;
    } catch (const workbench::QuitToDos&) {
      quitToDos(hub);
      return 0;
    }
  }
}

}  // namespace mainmenu
