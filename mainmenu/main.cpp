// MSR-HUB on the terminal.

#include "console/terminal_platform.h"
#include "mainmenu/main_menu.h"

int main() { return console::runOnTerminal(mainmenu::runHub); }
