// RELOCATR on the terminal.

#include "console/terminal_platform.h"
#include "relocation/relocator.h"

int main() { return console::runOnTerminal(relocation::runRelocator); }
