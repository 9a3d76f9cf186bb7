#pragma once
// One run of MSR-HUB: its devices, the configuration it read at start-up, the
// colours, its error trap and the main menu's selection and flags. The menu
// and setup routines all work on this.

#include <string>

#include "console/platform.h"
#include "workbench/configuration.h"
#include "workbench/error_trap.h"
#include "workbench/screen_colours.h"

namespace mainmenu {

// What the main menu does next, and which layout its next redraw shows.
enum Selection : int {
  kSelectNone = 0,         // F9: the next redraw shows the frame only
  kSelectCalibration = 1,  // the value at entry; starts CERTLOG
  kSelectAnalysis = 2,     // runs the Study menu
  kSelectStudyShown = 4,   // the Study menu has been shown
};

// The data path until CAL.PTH has been read.
inline constexpr const char* kDefaultDataPath = "A:\\";

// Location codes of MSR-HUB's operations, shown in the system error line.
// The start of each study program has the location of its Study menu line
// in the program table (201 to 204, 209 and on).
namespace location {
inline constexpr int kStartCertlog = 200;
inline constexpr int kStartOutersel = 205;
inline constexpr int kDirectoryProbe = 206;       // creating the probed directory
inline constexpr int kDirectoryProbeRemove = 207; // removing it again
inline constexpr int kWritePathFile = 208;        // CAL.PTH
}  // namespace location

struct HubState {
  explicit HubState(console::Platform& p)
      : platform(p), trap(p, colours, workbench::TrapVariant::MainMenu) {
    config.dataPath = kDefaultDataPath;
  }
  HubState(const HubState&) = delete;
  HubState& operator=(const HubState&) = delete;

  console::Platform& platform;
  workbench::SuiteConfiguration config;  // DataPath lives in config.dataPath
  std::string pathSeparator;
  workbench::ScreenColours colours;
  workbench::ErrorTrap trap;  // uses `colours` by reference, so it follows DisplayMode
  int selection = kSelectCalibration;
  bool leave = false;   // Esc on the main menu
  bool repeat = false;  // a key the main menu does not know

  console::Console& con() { return platform.console; }
  console::Screen& screen() { return platform.console.screen(); }
  console::FileSystem& files() { return platform.files; }
};

}  // namespace mainmenu
