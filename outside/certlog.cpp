// The CERTLOG stand-in on the terminal.

#include "console/terminal_platform.h"
#include "outside/stand_ins.h"

int main() { return console::runOnTerminal(outside::runCertlog); }
