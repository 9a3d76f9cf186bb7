#pragma once
// CAL.CNF and CAL.PTH, the two configuration files in the programs'
// directory, and the data file names built from DataPath.

#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"

namespace workbench {

// The reading rule of both files: values one after the other as input
// fields. Leading blanks are skipped; a field that begins with a double quote
// runs to the next double quote (or the line end) and the quotes are not part
// of it; any other field runs to the next comma or the line end, trailing
// blanks removed. An empty line is an empty value. A Ctrl+Z ends the text.
std::vector<std::string> readInputFields(std::string_view text);

struct SuiteConfiguration {
  std::string reportHeading;  // CAL.CNF value 1
  std::string handOffLine;    // CAL.CNF value 2
  std::string displayMode;    // CAL.CNF value 3: "M", "C" or anything else
  std::string dataPath;       // CAL.PTH
};

inline constexpr const char* kConfigFile = "CAL.CNF";
inline constexpr const char* kPathFile = "CAL.PTH";

// Reads CAL.CNF into the three values in order. When the file cannot be
// opened or holds fewer than three values, ReportHeading becomes empty and
// the values after the failure keep what they held before. Returns false on
// such a failure.
bool readConfigFile(console::FileSystem& files, SuiteConfiguration& config);
// Reads DataPath from CAL.PTH; on a failure DataPath keeps what it held.
bool readPathFile(console::FileSystem& files, SuiteConfiguration& config);

// Whether DataPath names a data directory. An empty path or one of blanks
// only (CAL.PTH missing, unreadable, empty or naming nothing) names none:
// its file names would begin with "\", the root of the whole machine, so no
// program reads or writes a data file through it.
bool dataPathSet(std::string_view dataPath);
// What every program shows on row 25 when DataPath names no directory:
// the line, and the line with the key that goes on.
inline constexpr std::string_view kNoDataDirectorySet = "No Data Directory Set: <F3> Data Storage Setup in MSR-HUB.";
inline const std::string kNoDataDirectory = std::string(kNoDataDirectorySet) + "  Any Key";

// "" when DataPath ends in "\", else "\".
std::string pathSeparator(std::string_view dataPath);
// DataPath + PathSeparator + name.
std::string dataFileName(std::string_view dataPath, std::string_view name);

}  // namespace workbench
