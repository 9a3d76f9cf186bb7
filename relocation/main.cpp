// RELOCATR on the terminal.

#include "console/terminal_platform.h"
#include "relocation/relocator.h"
#include "workbench/suite_directory.h"

int main() {
  return console::runOnTerminal([](console::Platform& platform) {
    return workbench::startedInSuiteDirectory(platform) ? relocation::runRelocator(platform) : 1;
  });
}
