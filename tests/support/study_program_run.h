#pragma once
// A study program from its start on a key script, with a method whose hooks
// a test can watch and steer.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "program_run.h"
#include "virtual_platform.h"
#include "workbench/study_program.h"

namespace testsupport {

struct ProbeMethod : workbench::StudyMethod {
  std::function<void(workbench::StudySession&)> onReport;
  // A key of the description's optionMenuKeys.
  std::function<void(workbench::StudySession&)> onOptionMenuKey;
  int clears = 0;
  void report(workbench::StudySession& s) override {
    if (onReport) onReport(s);
  }
  void optionMenuKey(workbench::StudySession& s, char) override {
    if (onOptionMenuKey) onOptionMenuKey(s);
  }
  void clearMeasurements(workbench::StudySession&) override { ++clears; }
};

struct ProgramRun : RunOutcome {
  // The data directory DATA beside the programs, named by CAL.PTH; a test
  // may write another CAL.PTH before it runs the program.
  ProgramRun() {
    std::filesystem::create_directory(p.dir.path() / "DATA");
    p.writeFile("CAL.PTH", "\"DATA\"\r\n");
  }
  VirtualPlatform p;
  ProbeMethod method;

  // The resume is given by pointer and made an optional out of line: GCC 12
  // inlines the destruction of an empty optional into each test body and
  // then warns that its strings may be used uninitialized, which cannot
  // happen.
  [[gnu::noinline]] void go(const workbench::StudyProgramDescription& program, const std::string& script,
                            const workbench::HandOffValues* resumeValues = nullptr) {
    std::optional<workbench::HandOffValues> resume;
    if (resumeValues) resume = *resumeValues;
    static_cast<RunOutcome&>(*this) =
        p.run(script, [&](console::Platform& platform) { return runStudyProgram(platform, program, method, resume); });
  }
};

}  // namespace testsupport
