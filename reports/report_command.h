#pragma once
// The msr-report command line: msr-report [--data DIR] COMMAND PROGRAM
// [GAGE [STUDY]]. Kept apart from main() so the tests run it in-process.

#include <iostream>
#include <string>
#include <vector>

namespace reports {

// Runs the command; what it writes goes to out, messages to err; `import -`
// reads its CSV from in. Returns
// the exit status: 0 done, 1 a request that could not be answered, 2 a
// command line that is not understood.
int runReportCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                     std::istream& in = std::cin);

}  // namespace reports
