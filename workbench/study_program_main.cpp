#include <optional>
#include <string>

#include "console/terminal_platform.h"
#include "workbench/study_program.h"
#include "workbench/suite_directory.h"

namespace workbench {

int studyProgramMain(int argc, char** argv, const StudyProgramDescription& program,
                     StudyMethod& method) {
  const bool resumed = argc > 1 && std::string(argv[1]) == kResumeArgument;
  return console::runOnTerminal([&](console::Platform& platform) {
    if (!startedInSuiteDirectory(platform)) return 1;
    std::optional<HandOffValues> resume;
    if (resumed) {
      try {
        resume = decodeHandOff(platform.files.readText(kHandOffFile));
      } catch (const console::DeviceFault&) {
        // No readable hand-off: the program starts as if started normally.
      }
    }
    return runStudyProgram(platform, program, method, resume);
  });
}

}  // namespace workbench
