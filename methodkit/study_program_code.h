#pragma once
// The code of a study program, for the tools and tests that reach every
// program of the suite through its program table: its description, a
// method to run it with, and its method's side of the report tool. Each method folder gives its program's code by a
// function named in the folder's msr_study_program declaration
// (cmake/StudyPrograms.cmake); the build gathers them all into the library
// study_programs, which defines studyProgramCodes().

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "methodkit/report_side.h"
#include "workbench/study_program_description.h"
#include "workbench/study_session.h"

namespace methodkit {

struct StudyProgramCode {
  const workbench::StudyProgramDescription& (*program)() = nullptr;
  std::unique_ptr<workbench::StudyMethod> (*makeMethod)() = nullptr;
  // What msr-report exports, charts and imports for the program; none: the
  // tool does not offer it.
  ReportSide (*reportSide)() = nullptr;
};

// A new Method, for StudyProgramCode::makeMethod.
template <class Method>
std::unique_ptr<workbench::StudyMethod> newMethod() {
  return std::make_unique<Method>();
}

// The code of every study program the suite's folders declare, in the order
// of their folders (link study_programs).
std::span<const StudyProgramCode> studyProgramCodes();

// The code of the study program of that name (the name of its row of the
// program table); throws std::logic_error for a name no folder declares.
inline const StudyProgramCode& studyProgramCode(std::string_view name) {
  for (const StudyProgramCode& code : studyProgramCodes())
    if (code.program().programName == name) return code;
  throw std::logic_error(std::string(name) + " is declared by no folder of the suite");
}

}  // namespace methodkit
