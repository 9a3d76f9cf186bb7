#pragma once
// The whole of a gage file transfer, worked out before the first file is
// changed: every rename in the order it is done, the records appended to the
// new directory's GAGE-LIB and the rebuilt current GAGE-LIB. It is written
// to the transfer journal before the first step, so that a transfer broken
// off at any step can be completed from it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"

namespace relocation {

enum class Directory { Current, New };

struct PlannedRename {
  Directory fromDirectory = Directory::Current;
  std::string from;  // "G-6"
  Directory toDirectory = Directory::Current;
  std::string to;    // "G-3"
  long gage = 0;     // the gage number on the current path the file belongs to
  bool operator==(const PlannedRename&) const = default;
};

struct TransferPlan {
  std::string newPath;  // ends with "\" or ":"; file names follow it directly
  long start = 0, end = 0;
  long total = 0;     // N: gages on the current path before the transfer
  long newCount = 0;  // B: gages on the new path before the transfer
  // The moves of the range gage by gage (G-, GSP-, LDGP-), then the
  // renumbering of the later gages in ascending order.
  std::vector<PlannedRename> renames;
  // Records newCount + 1 ... of the new library, 100 bytes each.
  std::vector<std::string> appended;
  // The current library after the transfer, whole.
  std::string currentLibrary;
  bool operator==(const TransferPlan&) const = default;

  long moved() const { return end - start + 1; }
};

// Why a transfer cannot be done: a file it has to rename is missing, one of
// the names it would give already exists, or a library is not a plain file
// of its own directory (a link, a directory, the other directory's library).
struct PlanRefusal {
  enum class Reason { Missing, Taken, NotAPlainFile, SameLibrary };
  Reason reason = Reason::Missing;
  Directory directory = Directory::Current;  // where the file at fault lies
  std::string file;                          // its name, "G-12"
  std::string name;                          // its name with its path
};

struct PlanOutcome {
  std::optional<TransferPlan> plan;
  std::optional<PlanRefusal> refusal;
};

// Works out the transfer of gages start to end (1 <= start <= end <= total)
// from currentPath to newPath, both ending with "\" (the new path may end
// with ":"), and checks it against the files as they are: both libraries are
// plain files (libraryRefusal), every G- file from start to total exists
// (but those of deleted gages after the range), no name given to a file
// exists beforehand (in the new directory no G-, GSP- or LDGP- file of the
// new numbers), and both libraries and directories can be written. Reads
// the libraries; changes nothing. Failures of the reads and of the write
// checks are thrown as the DeviceFault.
PlanOutcome planTransfer(console::FileSystem& files, std::string_view currentPath,
                         std::string_view newPath, long start, long end, long total);

// Each library is a regular file and no link (a link would have the
// library written through it into another directory, or replaced by a file
// of its own), and the two are not one file under two names. A missing
// library is no link: the new directory's is created by the transfer, and
// RELOCATR's start creates the current one.
std::optional<PlanRefusal> libraryRefusal(console::FileSystem& files, std::string_view currentPath,
                                          std::string_view newPath);

// The same directory: the same text (trailing blanks ignored) or the same
// entry by identity, however it is spelt.
bool sameDirectory(console::FileSystem& files, std::string_view a, std::string_view b);
// Not on one drive: other drive letters, or without them other file systems
// (a rename must be possible between the two).
bool onOtherDrive(console::FileSystem& files, std::string_view a, std::string_view b);

// Whether the renames from `first` on could be done one after another on
// the files as they are now: the name at fault (with its path) of the first
// that could not, a file missing at its old name or its new name taken.
std::optional<std::string> blockedRename(console::FileSystem& files, std::string_view currentPath,
                                         std::string_view newPath, const std::vector<PlannedRename>& renames,
                                         std::size_t first);

// The file name with its path.
inline std::string pathOf(Directory d, std::string_view currentPath, std::string_view newPath,
                          std::string_view name) {
  return std::string(d == Directory::Current ? currentPath : newPath) + std::string(name);
}

}  // namespace relocation
