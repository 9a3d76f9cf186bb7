#pragma once
// RELOCATR: moves a range of calibration gages, with their G-, GSP- and
// LDGP- files and their GAGE-LIB records, from the current data directory to
// another one, where they become the next gages; the current library is
// rebuilt with the gap closed and the later gages renumbered. Started by
// CERTLOG; always ends by starting CERTLOG (or to the shell from an error
// prompt).

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "console/platform.h"
#include "relocation/transfer_plan.h"
#include "workbench/configuration.h"
#include "workbench/error_trap.h"
#include "workbench/save_lock.h"
#include "workbench/screen_colours.h"

namespace relocation {

// Location codes of RELOCATR's own operations (the transfer's are in
// gage_transfer.h).
namespace location {
inline constexpr int kStartCertlog = 200;
inline constexpr int kOpenCurrentLibrary = 201;
inline constexpr int kDirectoryProbeRemove = 202;
inline constexpr int kReadRangeRecords = 203;
inline constexpr int kPlanTransfer = 204;
}  // namespace location

// The messages of the checks, row 17.
namespace message {
inline constexpr const char* kBadRange = "Cannot start/end at gage no. specified";
inline constexpr const char* kPathMissing = "Data Path Specified does not Exist.";
inline constexpr const char* kInvalidPath = "Invalid Data Path Specification.";
inline constexpr const char* kSamePath = "New Data Path Specified cannot be the same as current path.";
inline constexpr const char* kGageFileMissing = "Gage file missing on current path, cannot perform transfer.";
inline constexpr const char* kOtherDrive = "New Data Path must be on the same Drive as current path.";
inline constexpr const char* kEmptyRecords =
    "Specified gage number range contains empty files, cannot perform transfer.";
// Under the locks at C a library read again no longer holds the gages of
// the range as at F1: "<path>GAGE-LIB has changed: ...".
inline constexpr const char* kLibraryChanged = " has changed: check the transfer again.";
inline constexpr const char* kCurrentPathUnfinished =
    "Current Data Path has an unfinished transfer: start RELOCATR again.";
// The new directory's own transfer broken off: its library is rewritten
// whole when that transfer is completed, which would drop gages moved there.
inline constexpr const char* kNewPathUnfinished =
    "New Data Path has an unfinished transfer: run RELOCATR on it first.";
}  // namespace message

// One run of RELOCATR.
struct Relocator {
  explicit Relocator(console::Platform& p) : platform(p), trap(p, colours, workbench::TrapVariant::Relocator) {}
  Relocator(const Relocator&) = delete;
  Relocator& operator=(const Relocator&) = delete;

  console::Platform& platform;
  workbench::SuiteConfiguration config;
  std::string currentPath;  // DataPath, always with a trailing "\"
  workbench::ScreenColours colours;
  workbench::ErrorTrap trap;  // follows `colours`

  long total = 0;  // N, the gages on the current path
  std::string startText, endText, newPathText;
  int field = 1;
  std::string newPath;  // after the checks: with "\" unless it ends with "\" or ":"
  long start = 0, end = 0;
  std::optional<TransferPlan> plan;  // the checked transfer once the checks accept
  std::string notice;                // for row 17 when the form is drawn next
  std::chrono::milliseconds lockPatience = workbench::kSaveLockPatience;

  console::Console& con() { return platform.console; }
  console::Screen& screen() { return platform.console.screen(); }
  console::FileSystem& files() { return platform.files; }
};

// The whole program. Returns the exit status when it ends to the shell.
// lockPatience: how long a data directory's lock held by another program
// is waited for before the busy-device prompt.
int runRelocator(console::Platform& platform,
                 std::chrono::milliseconds lockPatience = workbench::kSaveLockPatience);

// DataPath with the trailing "\" RELOCATR keeps ("A:" becomes "A:\").
std::string relocatorPath(std::string_view dataPath);
// A path as the screen shows it: without its trailing "\", unless it is a
// drive root of at most 3 characters.
std::string shownPath(std::string_view path);

// The checks of F1 on the three fields, messages on row 17. True when the
// transfer may go ahead (r.plan then holds it). A gage file missing or in
// the way, or a library that is not a plain file, ends the program with its
// message on row 17, any key and the start of CERTLOG.
bool checkInput(Relocator& r);

// Row 17's text for a transfer refused before any change: message 5 for a
// gage file missing on the current path, otherwise the file at fault and
// where it lies.
std::string refusalMessage(const PlanRefusal& refusal);

}  // namespace relocation
