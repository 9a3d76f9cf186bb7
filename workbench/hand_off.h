#pragma once
// The HandOffValues a study program passes to LEDGPOST with its results, and
// that LEDGPOST passes back when it starts the study program again.
//
// They travel in HANDOFF.DAT in the programs' directory: 13 lines, one value
// each, CR LF, texts as they are (result lines keep their blanks), integers
// in decimal. The file is written whole or not at all. A study program reads
// it only when started with the argument RESUME, which LEDGPOST passes, so a
// program started any other way never sees an old resume flag.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "workbench/result_line.h"
#include "workbench/suite_programs.h"

namespace workbench {

struct HandOffValues {
  std::string dataPath;                  // 1
  std::string reportHeading;             // 2
  std::string displayMode;               // 3
  std::string handOffLine;               // 4
  std::int16_t resumeFlag = 0;           // 5: the program's resume flag in the program table
  std::int16_t gageRecordNumber = 0;     // 6
  std::int16_t studyPosition = 0;        // 7
  std::array<std::string, 5> resultLines;  // 8-12, 45 characters each
  std::string studyDate;                 // 13
  bool operator==(const HandOffValues&) const = default;
};

inline constexpr const char* kHandOffFile = "HANDOFF.DAT";
inline constexpr const char* kResumeArgument = "RESUME";

std::string encodeHandOff(const HandOffValues& values);
// Reads the 13 lines back; nullopt when the text is not a complete set
// (fewer lines, or an integer that is not a 16-bit number).
std::optional<HandOffValues> decodeHandOff(std::string_view text);

// The study program of `programs` that each resume flag starts, empty for
// any other flag.
std::string studyProgramForResumeFlag(int flag, std::span<const SuiteProgram> programs = suitePrograms());

}  // namespace workbench
