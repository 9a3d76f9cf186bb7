#pragma once
// MSR-HUB, the first screen of the suite: the main menu, the Study menu that
// starts the study programs of the program table, the start of the
// calibration program CERTLOG and, on leaving, of OUTERSEL.
//
// Every start replaces MSR-HUB with the named program; control comes back
// from ProgramStarter::start only when the program could not be started.

#include <string>

#include "console/platform.h"
#include "mainmenu/hub_state.h"

namespace mainmenu {

// The whole program: start-up, then the main menu loop until a program is
// started. Returns the exit status when the program ends to the shell from
// an error prompt (files closed, screen cleared, terminal given back).
int runHub(console::Platform& platform);

// CAL.CNF and CAL.PTH (DataPath stays "A:\" when CAL.PTH cannot be read),
// PathSeparator, the colours and the cursor.
void startUp(HubState& hub);

// What the frame of the menus is drawn for.
enum class MenuScreen {
  MainMenu,   // the main menu with its routine list
  FrameOnly,  // the main menu's frame alone (Selection 0, after F9)
  StudyMenu,  // the Study menu, with its title and the band of rows 16 to 18
};

void menuFrame(HubState& hub, MenuScreen screen);
// The main menu's frame for the Selection (the frame alone for
// kSelectNone) and the current data directory line.
void redrawMainMenu(HubState& hub);
// Row 23, column 2: "Current Data Directory: ", DataPath and 28 blanks, in
// the normal pair; kept inside the frame.
void writeDataDirectoryLine(HubState& hub);

// Reads and acts on one key of the main menu (F3 runs the Data storage setup
// and takes the next key at once). The menu is redrawn first only when no
// key is waiting. Sets Selection, the Leave flag or the Repeat flag.
void mainMenuKeyHandler(HubState& hub);
// Selection 1, then one key after another until Esc; then the screen is
// cleared and OUTERSEL started. Never returns: it ends by starting a program
// or by an error prompt (RestartProgram, QuitToDos).
[[noreturn]] void mainMenuLoop(HubState& hub);
// The Study menu; returns on Esc with Selection 4.
void studyMenu(HubState& hub);

// Row 25 when a program cannot be started.
inline constexpr const char* kProgramNotAvailable =
    "Program Not Available.  Contact Tarnwick.  Esc to Continue.";

}  // namespace mainmenu
