#include "workbench/save_lock.h"

#include <array>
#include <thread>

#include "console/device_fault.h"
#include "workbench/file_locations.h"

namespace workbench {

bool waitForDataLock(console::Console& con, const std::function<bool()>& take, std::chrono::milliseconds patience) {
  if (take()) return true;
  // Row 25 as it stood, to be put back once the other program is done.
  auto& screen = con.screen();
  std::array<console::Cell, console::kCols> row25;
  for (int c = 1; c <= console::kCols; ++c) row25[static_cast<std::size_t>(c - 1)] = screen.at(console::kRows, c);
  const int fg = screen.foreground(), bg = screen.background();
  const int row = screen.cursorRow(), col = screen.cursorCol();
  screen.printAt(console::kRows, 1, kSaveLockWaiting);
  con.present();
  bool taken = false;
  for (auto waited = std::chrono::milliseconds(0); !taken && waited < patience;
       waited += std::chrono::milliseconds(100)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    taken = take();
  }
  for (int c = 1; c <= console::kCols; ++c) {
    const console::Cell& cell = row25[static_cast<std::size_t>(c - 1)];
    screen.setColour(cell.fg, cell.bg);
    screen.printAt(console::kRows, c, std::string(1, static_cast<char>(cell.ch)));
  }
  screen.setColour(fg, bg);
  screen.locate(row, col);
  return taken;
}

void lockDataDirectory(console::FileSystem& files, console::Console& con, ErrorTrap& trap,
                       const std::string& lockName, std::chrono::milliseconds patience) {
  const auto take = [&] { return trap.run(location::kSaveLockOpen, [&] { return files.tryLock(lockName); }); };
  if (waitForDataLock(con, take, patience)) return;
  trap.run(location::kSaveLockBusy, [&] {
    if (!files.tryLock(lockName)) throw console::DeviceFault(console::fault::kDeviceUnavailable, "busy");
  });
}

namespace {

// Without a screen: tries for the session's patience, then reports the lock
// held as a failed step.
void lockWithoutScreen(StudySession& session) {
  const std::string name = session.dataFile(kSaveLockFile);
  const auto take = [&] {
    return session.runStep(location::kSaveLockOpen, kSaveLockFile, [&] { return session.files().tryLock(name); });
  };
  for (auto waited = std::chrono::milliseconds(0); !take(); waited += std::chrono::milliseconds(100)) {
    if (waited >= session.saveLockPatience)
      throw FileStepFault(console::fault::kDeviceUnavailable, location::kSaveLockBusy, kSaveLockFile,
                          "the save lock is held by another program");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

}  // namespace

SaveLock::SaveLock(StudySession& session) : session_(session) {
  if (session.saveLocks++ > 0) return;
  try {
    if (!session.screenPrompts)
      lockWithoutScreen(session);
    else
      lockDataDirectory(session.files(), session.con(), session.trap, session.dataFile(kSaveLockFile),
                        session.saveLockPatience);
  } catch (...) {
    --session.saveLocks;
    throw;
  }
}

SaveLock::~SaveLock() {
  if (--session_.saveLocks == 0) session_.files().unlock();
}

}  // namespace workbench
