#pragma once
// Saves of programs that share a data directory take turns: each save, from
// choosing a free gage or study number to its last write, holds the advisory
// lock on SAVE.LCK in the data directory. A program that finds it held says
// so on row 25 and waits a few seconds; then the ErrorTrap answers as for a
// busy device (F10 tries again, Esc quits). A program alone never waits.

#include "workbench/study_session.h"

namespace workbench {

inline constexpr const char* kSaveLockFile = "SAVE.LCK";
inline constexpr const char* kSaveLockWaiting = "Data in Use by Another Program.  Please Wait.";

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
