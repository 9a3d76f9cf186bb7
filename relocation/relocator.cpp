#include "relocation/relocator.h"

#include <utility>

#include "console/device_fault.h"
#include "console/keys.h"
#include "relocation/calibration_library.h"
#include "relocation/gage_transfer.h"
#include "relocation/transfer_journal.h"
#include "workbench/box_drawing.h"
#include "workbench/directory_probe.h"
#include "workbench/field_editor.h"
#include "workbench/numbers.h"
#include "workbench/record_fields.h"

namespace relocation {

namespace {

namespace key = console::key;
namespace box = workbench::box;

constexpr int kMessageRow = 17;

// Field positions: start, end, new data path.
struct FormField {
  int row, column, width;
  workbench::FieldType type;
};
constexpr FormField kFields[] = {{8, 25, 3, workbench::FieldType::Numeric},
                                 {8, 55, 3, workbench::FieldType::Numeric},
                                 {11, 25, 30, workbench::FieldType::Character}};
constexpr int kPathWidth = 30;

// A number as the screen shows it: the place of the sign, then the digits.
std::string signedNumber(long n) { return workbench::numberText(static_cast<float>(n)); }

void messageRow(Relocator& r, std::string_view text) {
  auto& s = r.screen();
  r.colours.frame(s);
  s.printAt(kMessageRow, 2, std::string(78, ' '));
  s.printAt(kMessageRow, 2, text.substr(0, 78));  // the frame stays at column 80
  r.colours.normal(s);
}

// Row 17 in the frame pair without blanking it first (the transfer's
// progress lines, each written over the one before), shown on the terminal
// at once: a slow step is seen to be under way.
void progressRow(Relocator& r, std::string_view text) {
  r.colours.frame(r.screen());
  r.screen().printAt(kMessageRow, 2, text);
  r.colours.normal(r.screen());
  r.con().present();
}

class ScreenProgress : public TransferProgress {
 public:
  explicit ScreenProgress(Relocator& r) : r_(r) {}
  void movingGage(long gage) override { progressRow(r_, "Moving Gage File " + signedNumber(gage) + " "); }
  void updatingLibrary() override { progressRow(r_, "Updating Current Gage Library file"); }
  void libraryUpdated() override { progressRow(r_, std::string(34, ' ')); }
  void updatingGage(long gage) override { progressRow(r_, "Updating Gage File " + signedNumber(gage) + " "); }

 private:
  Relocator& r_;
};

// Clears the screen and replaces RELOCATR with CERTLOG. A failure to start
// it goes to the error trap: F10 tries again, otherwise the program ends.
[[noreturn]] void startCertlog(Relocator& r) {
  r.colours.normal(r.screen());
  r.screen().clear();
  for (;;) {
    r.files().closeAll();
    const int code = r.platform.starter.start("CERTLOG");
    r.trap.handle(code, location::kStartCertlog);
  }
}

// Message 5 or another refusal and its end: any key, then CERTLOG. The
// data directories' locks are let go before the wait.
[[noreturn]] void gageFileMissing(Relocator& r, std::string_view text = message::kGageFileMissing) {
  r.files().unlock();
  messageRow(r, text);
  workbench::getKey(r.con());
  startCertlog(r);
}

void startUp(Relocator& r) {
  workbench::readConfigFile(r.files(), r.config);
  workbench::readPathFile(r.files(), r.config);
  r.currentPath = relocatorPath(r.config.dataPath);
  r.colours = workbench::screenColoursFor(r.config.displayMode);
  r.screen().setCursorVisible(true);
}

// Takes the locks of the current and the new directory, in the order of
// the directories' identities: two transfers between the same two
// directories, one each way, never hold one each while waiting for the other.
void lockBothDirectories(Relocator& r, const std::string& newPath) {
  std::string first = r.currentPath + workbench::kSaveLockFile, second = newPath + workbench::kSaveLockFile;
  const auto here = r.files().identity(r.currentPath), there = r.files().identity(newPath);
  if (here && there && std::pair(there->device, there->inode) < std::pair(here->device, here->inode))
    std::swap(first, second);
  workbench::lockDataDirectory(r.files(), r.con(), r.trap, first, r.lockPatience);
  workbench::lockDataDirectory(r.files(), r.con(), r.trap, second, r.lockPatience);
}

// Row 17 says which transfer a journal will complete and asks first: a
// journal put there by hand, or left by another run, moves gages only when
// the operator says so. Y completes it; N or Esc leaves it as it is and goes
// back to CERTLOG, as the form's Esc does.
void confirmCompletion(Relocator& r, const TransferPlan& plan) {
  const std::string head = "Complete Transfer of Gages " + std::to_string(plan.start) + " to " +
                           std::to_string(plan.end) + " to ";
  const std::string tail = " ? (Y/N)";
  // A long directory keeps its end, where its own name stands.
  const std::size_t room = 78 - head.size() - tail.size();
  const std::string& path = plan.newPath;
  messageRow(r, head + (path.size() <= room ? path : "..." + path.substr(path.size() - (room - 3))) + tail);
  r.con().present();
  for (;;) {
    const console::KeyValue k = workbench::getKey(r.con());
    if (console::isEsc(k)) startCertlog(r);
    const char c = k.size() == 1 ? k[0] : '\0';
    if (c == 'Y' || c == 'y') break;
    if (c == 'N' || c == 'n') startCertlog(r);
  }
  messageRow(r, "");
}

// A transfer broken off before: completed before the form is shown, under
// the locks of both directories, once its plan has passed the form's checks
// (a journal put there by hand may name any directory) and the operator has
// confirmed it.
void completeInterruptedTransfer(Relocator& r) {
  std::optional<TransferPlan> pending;
  std::optional<TransferPlan> confirmed;
  try {
    for (;;) {
      pending = pendingTransfer(r.files(), r.trap, r.currentPath);
      if (!pending) return;
      if (const auto fault = journalFault(r.files(), r.currentPath, *pending))
        gageFileMissing(r, std::string(kTransferJournal) + " refused: " + *fault + ".  Any Key");
      // The transfer this run began itself (the main routine started again
      // after a full disk) was confirmed with its backup question.
      if (pending != confirmed && pending != r.plan) {
        confirmCompletion(r, *pending);
        confirmed = pending;
      }
      lockBothDirectories(r, pending->newPath);
      // Another RELOCATR may have completed it, or be the one that wrote
      // it, while this one waited for the locks.
      if (pendingTransfer(r.files(), r.trap, r.currentPath) == pending) break;
      r.files().unlock();
    }
    completeTransfer(r.files(), r.trap, r.currentPath, *pending);
    r.files().unlock();
  } catch (const JournalUnreadable&) {
    gageFileMissing(r, std::string(kTransferJournal) + " cannot be read, no transfer possible.  Any Key");
  } catch (const GageFileRefused& refused) {
    // The row holds 78 characters: a long name keeps its end, where the
    // file's own name stands.
    const std::string text = "Interrupted transfer cannot be completed: ";
    const std::size_t room = 78 - text.size();
    const std::string& name = refused.name;
    gageFileMissing(r, text + (name.size() <= room ? name : "..." + name.substr(name.size() - (room - 3))));
  }
  r.notice = "Interrupted transfer of gages " + std::to_string(pending->start) + " to " +
             std::to_string(pending->end) + " completed.";
}

void drawForm(Relocator& r) {
  auto& s = r.screen();
  const auto& c = r.colours;
  c.normal(s);
  s.clear();
  c.frame(s);
  box::drawBorder(s);
  const std::string divider = box::line(box::kLeftTee, 78, box::kRightTee);
  for (const int row : {3, 16, 18}) s.printAt(row, 1, divider);
  s.printAt(2, 2, std::string(78, ' '));
  s.printAt(kMessageRow, 2, std::string(78, ' '));
  s.printAt(2, 9, "GAGE FILE TRANSFER ROUTINE");

  c.normal(s);
  s.printAt(20, 2, "<F1> Perform Transfer");
  s.printAt(23, 2, "<Esc>  Exit to OPTION MENU");
  s.printAt(20, 28, "<Enter>     Next field");
  s.printAt(21, 28, std::string("<Ctrl>+<") + box::kHorizontal + '\x10' + "> Next field");
  s.printAt(22, 28, std::string("<Ctrl>+<") + '\x11' + box::kHorizontal + "> Prev field");
  s.printAt(4, 2, "Current Data Path:");
  s.printAt(4, 25, shownPath(r.currentPath));
  s.printAt(6, 2, "No. Gages on Current Data Path:" + signedNumber(r.total));
  s.printAt(8, 2, "Start at Gage No.:");
  s.printAt(8, 25, workbench::padToWidth(r.startText, 3));
  s.printAt(8, 37, "End at Gage No.:");
  s.printAt(8, 55, workbench::padToWidth(r.endText, 3));
  s.printAt(11, 2, "New Data Path:");
  s.printAt(11, 25, workbench::padToWidth(r.newPathText, kPathWidth));
  s.printAt(13, 2, "NOTE: This program modifies data files.");
  s.printAt(14, 2, "      You MUST make a backup of your files before you start.");
  s.printAt(15, 2, "      The DOS BACKUP command should be used. ");
  if (!r.notice.empty()) {
    messageRow(r, r.notice);
    r.notice.clear();
  }
}

// The form until Esc (false) or accepted checks (true).
bool runForm(Relocator& r) {
  r.field = 1;
  std::string* texts[] = {&r.startText, &r.endText, &r.newPathText};
  for (;;) {
    const FormField& f = kFields[r.field - 1];
    std::string& text = *texts[r.field - 1];
    const workbench::FieldResult edited =
        workbench::fieldEditor(r.con(), f.row, f.column, text, f.width, "st;", f.type, {.trailingBlanks = true});
    text = edited.text;
    if (console::isEsc(edited.key)) return false;
    switch (console::extendedCode(edited.key)) {
      case key::kF1:
        if (checkInput(r)) return true;
        break;
      case key::kCtrlLeft:
        if (r.field > 1) --r.field;
        break;
      case key::kCtrlRight:
      case '\0':  // Enter
        if (r.field < 3) ++r.field;
        break;
      default:
        break;
    }
  }
}

long currentGageCount(Relocator& r) {
  return r.trap.run(location::kOpenCurrentLibrary, [&] {
    const int h = r.files().open(r.currentPath + kGageLibrary, kGageRecordLength);
    const long n = r.files().recordCount(h);
    r.files().close(h);
    return n;
  });
}

bool rangeHoldsDeletedRecord(Relocator& r) {
  return r.trap.run(location::kReadRangeRecords, [&] {
    const int h = r.files().open(r.currentPath + kGageLibrary, kGageRecordLength);
    bool deleted = false;
    for (long g = r.start; g <= r.end && !deleted; ++g) deleted = isDeletedRecord(r.files().readRecord(h, g));
    r.files().close(h);
    return deleted;
  });
}

// The plan worked out against the files as they are, for N gages; a file
// missing or in the way ends the program with its message.
TransferPlan planOrEnd(Relocator& r, long total) {
  PlanOutcome outcome = r.trap.run(location::kPlanTransfer, [&] {
    return planTransfer(r.files(), r.currentPath, r.newPath, r.start, r.end, total);
  });
  if (!outcome.plan) gageFileMissing(r, refusalMessage(*outcome.refusal));
  return std::move(*outcome.plan);
}

bool newPathUnfinished(Relocator& r) { return r.files().exists(r.newPath + kTransferJournal); }

// Under the locks of both directories, before the first change: the
// libraries read again. A gage added to or taken from either library
// elsewhere than in the range since F1 (by CERTLOG, which may know no lock,
// or by another transfer) only changes the numbers: the transfer is planned
// again from the libraries as they are. When the range no longer holds the
// same records, or a check fails now, nothing is done: the message for the
// form, which shows the new N.
std::optional<std::string> planAgainUnderLocks(Relocator& r) {
  r.total = currentGageCount(r);
  const std::string changed = r.currentPath + kGageLibrary + message::kLibraryChanged;
  if (r.files().exists(r.currentPath + kTransferJournal)) return message::kCurrentPathUnfinished;
  if (r.end > r.total) return changed;
  if (rangeHoldsDeletedRecord(r)) return message::kEmptyRecords;
  if (newPathUnfinished(r)) return message::kNewPathUnfinished;
  TransferPlan plan = planOrEnd(r, r.total);
  if (plan.appended != r.plan->appended) return changed;
  r.plan = std::move(plan);
  return std::nullopt;
}

void backupQuestionAndTransfer(Relocator& r) {
  messageRow(r, "Files will be modified.  Do you have a backup?  C to continue, Any key to exit");
  if (workbench::getKey(r.con()) != "C") return;
  r.colours.frame(r.screen());
  r.screen().printAt(kMessageRow, 2, std::string(78, ' '));
  r.colours.normal(r.screen());
  lockBothDirectories(r, r.newPath);
  if (const auto refused = planAgainUnderLocks(r)) {
    r.files().unlock();
    r.notice = *refused;
    return;
  }
  ScreenProgress progress(r);
  try {
    runTransfer(r.files(), r.trap, r.currentPath, *r.plan, progress);
  } catch (const GageFileRefused&) {
    gageFileMissing(r);
  }
  r.files().unlock();
  progressRow(r, "Gage File Transfer Complete.   Any Key to Continue");
  workbench::getKey(r.con());
  startCertlog(r);
}

// CAL.PTH names no data directory: nothing is opened, not even GAGE-LIB;
// row 25 says how to set it, and any key leads back to CERTLOG.
[[noreturn]] void noDataDirectory(Relocator& r) {
  r.colours.frame(r.screen());
  r.screen().printAt(25, 1, std::string(workbench::kNoDataDirectory));
  workbench::getKey(r.con());
  startCertlog(r);
}

[[noreturn]] void mainRoutine(Relocator& r) {
  r.screen().setCursorShape(0, 13);
  r.colours.normal(r.screen());
  r.screen().clear();
  if (!workbench::dataPathSet(r.config.dataPath)) noDataDirectory(r);
  completeInterruptedTransfer(r);
  r.total = currentGageCount(r);
  r.startText = r.endText = std::to_string(r.total).substr(0, 3);
  r.newPathText = shownPath(r.currentPath).substr(0, kPathWidth);
  for (;;) {
    drawForm(r);
    if (!runForm(r)) startCertlog(r);
    backupQuestionAndTransfer(r);
  }
}

}  // namespace

std::string relocatorPath(std::string_view dataPath) {
  std::string path(dataPath);
  if (path.empty() || path.back() != '\\') path += '\\';
  return path;
}

std::string shownPath(std::string_view path) {
  if (path.size() > 3 && path.back() == '\\') path.remove_suffix(1);
  return std::string(path);
}

bool checkInput(Relocator& r) {
  auto& s = r.screen();
  r.colours.frame(s);
  s.printAt(kMessageRow, 2, std::string(70, ' '));
  r.colours.normal(s);
  r.plan.reset();
  r.newPath = workbench::trimTrailingBlanks(r.newPathText);
  r.start = workbench::roundedValue(r.startText, 32767);
  r.end = workbench::roundedValue(r.endText, 32767);
  bool accepted = true;

  if (r.total == 0 || r.start < 1 || r.start > r.total || r.end > r.total || r.end < r.start) {
    messageRow(r, message::kBadRange);
    return false;
  }

  // A bare drive letter is that drive's root, probed and used as such.
  if (r.newPath.size() == 2 && r.newPath[1] == ':') r.newPath += '\\';
  workbench::ProbeResult found;
  try {
    found = workbench::probeDirectory(r.files(), r.trap, r.newPath, location::kDirectoryProbeRemove);
  } catch (const console::DeviceFault&) {
    messageRow(r, message::kInvalidPath);
    return false;
  }
  if (found != workbench::ProbeResult::Exists) {
    messageRow(r, message::kPathMissing);
    return false;
  }
  if (r.newPath.back() != '\\' && r.newPath.back() != ':') r.newPath += '\\';

  if (sameDirectory(r.files(), r.currentPath, r.newPath)) {
    messageRow(r, message::kSamePath);
    return false;
  }
  if (onOtherDrive(r.files(), r.currentPath, r.newPath)) {
    messageRow(r, message::kOtherDrive);
    accepted = false;
  }
  if (rangeHoldsDeletedRecord(r)) {
    messageRow(r, message::kEmptyRecords);
    return false;
  }
  TransferPlan plan = planOrEnd(r, r.total);
  if (accepted && newPathUnfinished(r)) {
    messageRow(r, message::kNewPathUnfinished);
    return false;
  }
  if (accepted) r.plan = std::move(plan);
  return accepted;
}

std::string refusalMessage(const PlanRefusal& refusal) {
  using Reason = PlanRefusal::Reason;
  const std::string where = refusal.directory == Directory::New ? "new path" : "current path";
  switch (refusal.reason) {
    case Reason::Missing:
      return message::kGageFileMissing;  // a file to be moved is always on the current path
    case Reason::Taken:
      return "Gage file " + refusal.file + " already exists on " + where + ", cannot perform transfer.";
    case Reason::NotAPlainFile:
      return refusal.file + " on " + where + " is a link or not a file, cannot perform transfer.";
    case Reason::SameLibrary:
      return refusal.file + " on new path is the current one, cannot perform transfer.";
  }
  return message::kGageFileMissing;
}

int runRelocator(console::Platform& platform, std::chrono::milliseconds lockPatience) {
  Relocator r(platform);
  r.lockPatience = lockPatience;
  startUp(r);
  for (;;) {
    try {
      mainRoutine(r);
    } catch (const workbench::RestartProgram&) {
      // After "Data Disk is Full." the main routine starts again from its
      // first step, which also completes a transfer the full disk broke off.
      platform.files.closeAll();
      platform.files.unlock();
    } catch (const workbench::QuitToDos&) {
      platform.files.closeAll();
      r.colours.plain(platform.console.screen());
      platform.console.screen().clear();
      return 0;
    }
  }
}

}  // namespace relocation
