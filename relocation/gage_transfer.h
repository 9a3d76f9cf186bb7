#pragma once
// Carrying out a TransferPlan, and completing one that was broken off.
//
// The plan is written to the transfer journal before the first step. Then,
// gage by gage, the range's files are moved into the new directory and
// their records appended to its library; the current library is written
// anew whole (a temporary file renamed into place); the later gages' files
// are renumbered; the journal is removed. Every rename refuses to replace a
// file, and each is done once, in the order of the plan, so after a break
// the renames done are the first ones of the plan: the journal and the
// files tell where to go on. The library writes are done again in full.

#include <optional>
#include <string>
#include <string_view>

#include "console/files.h"
#include "relocation/transfer_plan.h"
#include "workbench/error_trap.h"

namespace relocation {

// Location codes of the transfer's operations, shown in the system error line.
namespace location {
inline constexpr int kWriteJournal = 210;
inline constexpr int kMoveGageFile = 211;
inline constexpr int kWriteNewLibrary = 212;
inline constexpr int kRewriteCurrentLibrary = 213;
inline constexpr int kRenumberGageFile = 214;
inline constexpr int kRemoveJournal = 215;
inline constexpr int kReadJournal = 216;
inline constexpr int kCheckLibraries = 217;
}  // namespace location

// What the transfer shows while it runs.
class TransferProgress {
 public:
  virtual ~TransferProgress() = default;
  virtual void movingGage(long gage) = 0;
  virtual void updatingLibrary() = 0;
  virtual void libraryUpdated() = 0;
  virtual void updatingGage(long gage) = 0;
};

// A rename failed for another reason than a device failure or a full disk
// (the file is not there, its new name is taken, the system cannot move it
// there). The steps done stay done and the journal stays, so the transfer
// is taken up again at the next start once the files are put right; when
// the very first rename is refused, nothing was done and the journal goes.
struct GageFileRefused {
  std::string name;
};

// The journal exists but is not whole: nothing is done from it.
struct JournalUnreadable {};

// Carries out the plan from currentPath (ending with "\"). Device failures
// go to the trap (F10 retries the step, Esc quits with the journal left for
// the next start; a full disk restarts the program, which completes it).
void runTransfer(console::FileSystem& files, workbench::ErrorTrap& trap, std::string_view currentPath,
                 const TransferPlan& plan, TransferProgress& progress);

// The transfer recorded in the journal of currentPath; none without one.
std::optional<TransferPlan> pendingTransfer(console::FileSystem& files, workbench::ErrorTrap& trap,
                                            std::string_view currentPath);

// What is wrong with a journal's plan, as row 17 says it ("new path does
// not exist"); none when it is a plan the form's checks could have passed
// from currentPath: the new path ends with "\" or ":", is an existing
// directory on the same drive and not the current one, both libraries are
// plain files of their own, and the renames are exactly those of the range
// and the renumbering (each gage's G- file, its GSP- and LDGP- files at
// most once, each to the number the plan gives it). Changes nothing.
std::optional<std::string> journalFault(console::FileSystem& files, std::string_view currentPath,
                                        const TransferPlan& plan);

// Completes the transfer from the step where it was broken off.
void completeTransfer(console::FileSystem& files, workbench::ErrorTrap& trap, std::string_view currentPath,
                      const TransferPlan& plan);

}  // namespace relocation
