#pragma once
// Every program that writes into a data directory of the suite takes turns
// with the others: each save, from choosing a free gage or study number to
// its last write, and each gage file transfer, from reading the libraries
// again to its last rename, holds the advisory lock on SAVE.LCK in that
// directory. A program that finds it held says so on row 25 and waits a few
// seconds; then the ErrorTrap answers as for a busy device (F10 tries again,
// Esc quits). A program alone never waits.

#include <chrono>
#include <functional>
#include <string>

#include "console/console.h"
#include "console/files.h"
#include "workbench/error_trap.h"
#include "workbench/study_session.h"

namespace workbench {

inline constexpr const char* kSaveLockFile = "SAVE.LCK";
inline constexpr const char* kSaveLockWaiting = "Data in Use by Another Program.  Please Wait.";

// Tries `take` (true once the lock is had) at once, and while it fails
// shows kSaveLockWaiting on row 25 and tries again every 100 ms for up to
// `patience`; row 25, the colours and the cursor are put back afterwards.
// False when the lock is still held by another program. What `take` throws
// is passed on.
bool waitForDataLock(console::Console& con, const std::function<bool()>& take, std::chrono::milliseconds patience);

// Takes the lock on lockName (a data directory's SAVE.LCK) as a save does:
// waitForDataLock, then the ErrorTrap's busy-device prompt until F10 finds
// it free. Failures to open the file go to the trap too. Throws what the
// trap throws (QuitToDos, RestartProgram); on return the lock is held.
void lockDataDirectory(console::FileSystem& files, console::Console& con, ErrorTrap& trap,
                       const std::string& lockName, std::chrono::milliseconds patience = kSaveLockPatience);

class SaveLock {
 public:
  // Saves inside a save (the first study of a new gage) share the lock.
  // Waits the session's saveLockPatience for a lock another program holds.
  explicit SaveLock(StudySession& session);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

 private:
  StudySession& session_;
};

}  // namespace workbench
