#include "workbench/suite_directory.h"

#include <string>

#include "workbench/configuration.h"
#include "workbench/screen_colours.h"

namespace workbench {

bool startedInSuiteDirectory(console::Platform& platform) {
  if (platform.files.exists(kConfigFile)) return true;
  // No CAL.CNF, so no display mode either: the colours of the default mode.
  auto& screen = platform.console.screen();
  const ScreenColours colours = screenColoursFor("");
  colours.normal(screen);
  screen.clear();
  colours.frame(screen);
  std::string row(kNotSuiteDirectoryMessage);
  row.resize(80, ' ');
  screen.printAt(25, 1, row);
  platform.console.readKey();
  colours.plain(screen);
  screen.clear();
  return false;
}

}  // namespace workbench
