// MSR-HUB on the terminal.

#include "console/terminal_platform.h"
#include "mainmenu/main_menu.h"
#include "workbench/suite_directory.h"

int main() {
  return console::runOnTerminal([](console::Platform& platform) {
    return workbench::startedInSuiteDirectory(platform) ? mainmenu::runHub(platform) : 1;
  });
}
