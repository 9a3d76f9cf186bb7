#pragma once
// The first thing every program of the suite does: make sure it runs in a
// suite directory. The programs find CAL.CNF, CAL.PTH, their data and one
// another in the directory they are started from; started anywhere else
// (by a full path from another directory) they would find none of it and
// stop on the first file or program they miss.

#include <string_view>

#include "console/platform.h"

namespace workbench {

// Shown on row 25 when the programs' directory holds no CAL.CNF.
inline constexpr std::string_view kNotSuiteDirectoryMessage =
    "Not a Suite Directory (No CAL.CNF).  Start With msr-suite.  <esc> Quit to DOS";

// True when CAL.CNF is in the programs' directory. Otherwise the message
// above stands on row 25 until a key is pressed, the screen is cleared, and
// false tells the caller to end the program without starting another.
bool startedInSuiteDirectory(console::Platform& platform);

}  // namespace workbench
