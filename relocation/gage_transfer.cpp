#include "relocation/gage_transfer.h"

#include "console/device_fault.h"
#include "relocation/calibration_library.h"
#include "relocation/transfer_journal.h"

namespace relocation {

namespace {

class Transfer {
 public:
  Transfer(console::FileSystem& files, workbench::ErrorTrap& trap, std::string_view currentPath,
           const TransferPlan& plan)
      : files_(files), trap_(trap), currentPath_(currentPath), plan_(plan) {}

  std::string from(const PlannedRename& r) const {
    return pathOf(r.fromDirectory, currentPath_, plan_.newPath, r.from);
  }
  std::string to(const PlannedRename& r) const { return pathOf(r.toDirectory, currentPath_, plan_.newPath, r.to); }
  std::string journal() const { return currentPath_ + kTransferJournal; }

  void rename(const PlannedRename& r, int where) {
    for (;;) {
      try {
        files_.rename(from(r), to(r));
        return;
      } catch (const console::DeviceFault& f) {
        const int code = f.code();
        if (!trap_.isDeviceClass(code) && code != console::fault::kDiskFull &&
            code != console::fault::kTooManyFiles)
          throw GageFileRefused{from(r)};
        trap_.handle(code, where);  // returns for F10
      }
    }
  }

  int openNewLibrary() {
    return trap_.run(location::kWriteNewLibrary,
                     [&] { return files_.open(plan_.newPath + kGageLibrary, kGageRecordLength); });
  }
  void writeAppended(int library, std::size_t k) {
    trap_.run(location::kWriteNewLibrary, [&] {
      files_.writeRecord(library, plan_.newCount + static_cast<long>(k) + 1, plan_.appended[k]);
    });
  }
  void rewriteCurrentLibrary() {
    trap_.run(location::kRewriteCurrentLibrary,
              [&] { files_.writeText(currentPath_ + kGageLibrary, plan_.currentLibrary); });
  }
  void removeJournal() {
    files_.closeAll();
    trap_.run(location::kRemoveJournal, [&] { files_.remove(journal()); });
  }

  console::FileSystem& files_;
  workbench::ErrorTrap& trap_;
  std::string currentPath_;
  const TransferPlan& plan_;
};

// The new library still holds its gages from before, and where the
// appended records go there is nothing yet or the record itself: a gage
// added there since the break would be written over, and one taken away
// would leave the moved gages at other numbers than their files.
bool newLibraryAsLeft(console::FileSystem& files, workbench::ErrorTrap& trap, const TransferPlan& plan) {
  const std::string name = plan.newPath + kGageLibrary;
  if (!files.exists(name)) return plan.newCount == 0;
  return trap.run(location::kCheckLibraries, [&] {
    const int h = files.open(name, kGageRecordLength);
    const long count = files.recordCount(h);
    bool asLeft = count >= plan.newCount;
    for (std::size_t k = 0; k < plan.appended.size() && asLeft; ++k) {
      const long n = plan.newCount + static_cast<long>(k) + 1;
      asLeft = n > count || files.readRecord(h, n) == plan.appended[k];
    }
    files.close(h);
    return asLeft;
  });
}

// The current library is the one from before the transfer or the rebuilt
// one, record for record: rewriting it would otherwise drop a gage added
// or changed since the break.
bool currentLibraryAsLeft(console::FileSystem& files, workbench::ErrorTrap& trap, std::string_view currentPath,
                          const TransferPlan& plan) {
  const long n = plan.moved();
  const auto kept = [&](long index) {
    return std::string_view(plan.currentLibrary)
        .substr(static_cast<std::size_t>(index) * kGageRecordLength, kGageRecordLength);
  };
  const std::string name = std::string(currentPath) + kGageLibrary;
  if (!files.exists(name)) return plan.total == n;  // only an empty one may have gone
  return trap.run(location::kCheckLibraries, [&] {
    const int h = files.open(name, kGageRecordLength);
    const long count = files.recordCount(h);
    bool asLeft = count == plan.total || count == plan.total - n;
    for (long g = 1; g <= count && asLeft; ++g) {
      const std::string record = files.readRecord(h, g);
      if (count == plan.total - n)
        asLeft = record == kept(g - 1);
      else if (g < plan.start)
        asLeft = record == kept(g - 1);
      else if (g > plan.end)
        asLeft = record == kept(g - 1 - n);
      else  // a moved gage: its fields went to the new library
        asLeft = std::string_view(record).substr(0, kGageRecordFields) ==
                 std::string_view(plan.appended[static_cast<std::size_t>(g - plan.start)]).substr(0, kGageRecordFields);
    }
    files.close(h);
    return asLeft;
  });
}

}  // namespace

void runTransfer(console::FileSystem& files, workbench::ErrorTrap& trap, std::string_view currentPath,
                 const TransferPlan& plan, TransferProgress& progress) {
  Transfer t(files, trap, currentPath, plan);
  const std::string text = encodeJournal(plan);
  trap.run(location::kWriteJournal, [&] { files.writeText(t.journal(), text); });

  std::size_t next = 0;
  const auto& renames = plan.renames;
  const int library = t.openNewLibrary();
  for (long g = plan.start; g <= plan.end; ++g) {
    progress.movingGage(g);
    for (; next < renames.size() && renames[next].gage == g; ++next) {
      try {
        t.rename(renames[next], location::kMoveGageFile);
      } catch (const GageFileRefused&) {
        // Refused at the first step (a move the system cannot make between
        // the two directories): nothing was changed, so there is nothing
        // for the next start to complete.
        if (next == 0) t.removeJournal();
        throw;
      }
    }
    t.writeAppended(library, static_cast<std::size_t>(g - plan.start));
  }
  progress.updatingLibrary();
  t.rewriteCurrentLibrary();
  progress.libraryUpdated();
  for (long g = plan.end + 1; g <= plan.total; ++g) {
    progress.updatingGage(g);
    for (; next < renames.size() && renames[next].gage == g; ++next)
      t.rename(renames[next], location::kRenumberGageFile);
  }
  t.removeJournal();
}

std::optional<TransferPlan> pendingTransfer(console::FileSystem& files, workbench::ErrorTrap& trap,
                                            std::string_view currentPath) {
  const std::string journal = std::string(currentPath) + kTransferJournal;
  if (!files.exists(journal)) return std::nullopt;
  const std::string text =
      trap.run(location::kReadJournal, [&] { return files.readText(journal, console::kLargeTextLimit); });
  std::optional<TransferPlan> plan = decodeJournal(text);
  if (!plan) throw JournalUnreadable{};
  return plan;
}

std::optional<std::string> journalFault(console::FileSystem& files, std::string_view currentPath,
                                        const TransferPlan& plan) {
  const std::string_view newPath = plan.newPath;
  if (newPath.empty() || (newPath.back() != '\\' && newPath.back() != ':')) return "new path not as checked";
  if (!files.exists(newPath)) return "new path does not exist";
  if (!files.isDirectory(newPath)) return "new path is not a directory";
  if (sameDirectory(files, currentPath, newPath)) return "new path is the current path";
  if (onOtherDrive(files, currentPath, newPath)) return "new path is on another drive";
  if (const auto refused = libraryRefusal(files, currentPath, newPath))
    return refused->file + (refused->directory == Directory::New ? " on new path" : " on current path") +
           (refused->reason == PlanRefusal::Reason::SameLibrary ? " is the current one" : " is a link or not a file");

  // The renames as the plan of the range gives them, gage by gage.
  const long n = plan.moved();
  const auto& renames = plan.renames;
  std::size_t next = 0;
  for (long g = plan.start; g <= plan.total; ++g) {
    const bool moved = g <= plan.end;
    const long to = moved ? plan.newCount + (g - plan.start) + 1 : g - n;
    const std::string_view record =
        moved ? std::string_view(plan.appended[static_cast<std::size_t>(g - plan.start)])
              : std::string_view(plan.currentLibrary).substr(static_cast<std::size_t>(g - 1 - n) * kGageRecordLength,
                                                             kGageRecordLength);
    for (const char* prefix : kGageFilePrefixes) {
      const std::string from = gageFileName(prefix, g);
      const bool required = std::string_view(prefix) == "G-" && !isDeletedRecord(record);
      if (next < renames.size() && renames[next].gage == g && renames[next].from == from) {
        const PlannedRename& r = renames[next++];
        if (r.fromDirectory != Directory::Current || r.toDirectory != (moved ? Directory::New : Directory::Current) ||
            r.to != gageFileName(prefix, to))
          return "rename of " + from + " not as planned";
      } else if (required) {
        return "no rename of " + from;
      }
    }
  }
  if (next < renames.size()) return "rename of " + renames[next].from + " not as planned";
  return std::nullopt;
}

void completeTransfer(console::FileSystem& files, workbench::ErrorTrap& trap, std::string_view currentPath,
                      const TransferPlan& plan) {
  Transfer t(files, trap, currentPath, plan);
  const auto& renames = plan.renames;
  // A file keeps its old name until its rename is done, and only a later
  // rename can give that name to another file: so the last rename done is
  // the last one whose file has left its old name.
  std::size_t done = 0;
  for (std::size_t i = renames.size(); i-- > 0;) {
    if (!files.exists(t.from(renames[i]))) {
      done = i + 1;
      break;
    }
  }
  // That file must be at its new name, or the files are not as the
  // transfer left them.
  if (done > 0 && !files.exists(t.to(renames[done - 1]))) throw GageFileRefused{t.to(renames[done - 1])};
  if (!newLibraryAsLeft(files, trap, plan)) throw GageFileRefused{plan.newPath + kGageLibrary};
  if (!currentLibraryAsLeft(files, trap, currentPath, plan))
    throw GageFileRefused{std::string(currentPath) + kGageLibrary};
  // The rest is checked whole before it is taken up again.
  if (const auto blocked = blockedRename(files, currentPath, plan.newPath, renames, done))
    throw GageFileRefused{*blocked};
  for (std::size_t i = done; i < renames.size(); ++i)
    t.rename(renames[i], renames[i].toDirectory == Directory::New ? location::kMoveGageFile
                                                                  : location::kRenumberGageFile);
  const int library = t.openNewLibrary();
  for (std::size_t k = 0; k < plan.appended.size(); ++k) t.writeAppended(library, k);
  t.rewriteCurrentLibrary();
  t.removeJournal();
}

}  // namespace relocation
