#pragma once
// The calibration library the CERTLOG stand-in keeps in the data directory,
// so that RELOCATR has something to move and a person can see what moved:
// the GAGE-LIB records (100 bytes) and the G-, GSP- and LDGP- files of each
// gage, listed one line per gage, and sample gages added at the end.

#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"

namespace outside {

struct ListedGage {
  long number = 0;
  bool deleted = false;
  std::string text;  // offsets 1 to 40 of the record, trailing blanks removed
  bool gageFile = false, spFile = false, ldgpFile = false;
};

// The gages of the library in dataPath (DataPath + PathSeparator + name), in
// record order. No library: no gages.
std::vector<ListedGage> listGages(console::FileSystem& files, std::string_view dataPath);

// One line of the list, 78 characters:
// "  12 D SAMPLE GAGE 12 ...   G- GSP- LDGP-", a missing file as dashes.
std::string listLine(const ListedGage& gage);

// Adds a sample gage after the last one: its record ("SAMPLE GAGE n", the
// date it was added) and its G- file, and with withOptionalFiles its GSP-
// and LDGP- files too. Returns its number. Failures are thrown as the
// DeviceFault.
long addSampleGage(console::FileSystem& files, std::string_view dataPath, std::string_view today,
                   bool withOptionalFiles);

// Deletes the last gage whose record is not marked deleted, as the
// calibration program does: its record marked "D" in place (the gages
// after it keep their numbers) and its G-, GSP- and LDGP- files removed.
// Returns its number; 0 when every gage is deleted already. Failures are
// thrown as the DeviceFault.
long deleteLastGage(console::FileSystem& files, std::string_view dataPath);

}  // namespace outside
