/*
 * Maps a program's name to two function pointers, one giving its description and one building its
 * method, so callers can loop over names without naming a method class. The table is built on the
 * first lookup and handed out by reference; no method exists until the caller calls makeMethod,
 * and each call makes a new one that the caller owns.
 */
#pragma once
// The code of each study program of the suite's program table, by its name:
// its description and a method to run it with.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "accuracy/accuracy_program.h"
#include "type1/type1_program.h"
#include "linearity/linearity_program.h"
#include "longmethod/long_method_program.h"
#include "shortmethod/short_method_program.h"

namespace testsupport {

struct StudyProgramCode {
  std::string_view name;
  const workbench::StudyProgramDescription& (*program)();
  std::unique_ptr<workbench::StudyMethod> (*makeMethod)();
};

template <class Method>
std::unique_ptr<workbench::StudyMethod> makeMethod() {
  return std::make_unique<Method>();
}

inline const StudyProgramCode& studyProgramCode(std::string_view name) {
  static const StudyProgramCode codes[] = {
      {"MSR-RNG", shortmethod::shortMethodProgram, makeMethod<shortmethod::ShortMethod>},
      {"MSR-AVR", longmethod::longMethodProgram, makeMethod<longmethod::LongMethod>},
      {"MSR-BIA", accuracy::accuracyProgram, makeMethod<accuracy::AccuracyMethod>},
      {"MSR-SLP", linearity::linearityProgram, makeMethod<linearity::LinearityMethod>},
      {"MSR-CGK", capability::type1Program, makeMethod<capability::Type1Method>},
  };
  for (const StudyProgramCode& c : codes)
    if (c.name == name) return c;
  // A name without a row ends in an exception, so callers need no null check.
  throw std::logic_error(std::string(name) + " has no code");
}

}  // namespace testsupport
