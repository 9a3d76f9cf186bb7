#pragma once
// The main() of every program: sets up the terminal console, the file system
// of the programs' directory (the current directory), the printer LPT1 there
// and program start by execv, runs the program, and hands the terminal back
// to the shell when the program ends without starting another one.

#include <functional>

#include "console/platform.h"

namespace console {

int runOnTerminal(const std::function<int(Platform&)>& program);

}  // namespace console
