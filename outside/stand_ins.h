#pragma once
// Stand-ins for the three programs outside the suite that the suite starts
// by name. They are not part of the suite: each says so on its screen and
// does the least the suite relies on.
//
//   CERTLOG   the calibration program: R starts RELOCATR, Esc MSR-HUB.
//   OUTERSEL  where the suite goes when it is left: clears the screen, ends.
//   LEDGPOST  the results program: shows and logs the HandOffValues of
//             HANDOFF.DAT, then starts the study program that handed them
//             over again with the argument RESUME (the program of the
//             suite's program table that its resume flag names; a test
//             passes a table of its own).
//
// Each returns the exit status when it ends without starting a program.

#include <span>

#include "console/platform.h"
#include "workbench/suite_programs.h"

namespace outside {

int runCertlog(console::Platform& platform);
int runOutersel(console::Platform& platform);
int runLedgpost(console::Platform& platform);
// LEDGPOST resuming the study programs of a program table of its own.
int runLedgpostOver(console::Platform& platform, std::span<const workbench::SuiteProgram> programs);

}  // namespace outside
