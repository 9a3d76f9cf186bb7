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
  const std::string text = trap.run(location::kReadJournal, [&] { return files.readText(journal); });
  std::optional<TransferPlan> plan = decodeJournal(text);
  if (!plan) throw JournalUnreadable{};
  return plan;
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
  // The new library still holds its gages from before, and where the
  // appended records go there is nothing yet or the record itself: a gage
  // added there since the break would be written over, and one taken away
  // would leave the moved gages at other numbers than their files.
  const std::string newLibrary = plan.newPath + kGageLibrary;
  const bool newLibraryChanged = files.exists(newLibrary) ? trap.run(location::kCheckNewLibrary, [&] {
    const int h = files.open(newLibrary, kGageRecordLength);
    const long count = files.recordCount(h);
    bool changed = count < plan.newCount;
    for (std::size_t k = 0; k < plan.appended.size() && !changed; ++k) {
      const long n = plan.newCount + static_cast<long>(k) + 1;
      changed = n <= count && files.readRecord(h, n) != plan.appended[k];
    }
    files.close(h);
    return changed;
  }) : plan.newCount > 0;
  if (newLibraryChanged) throw GageFileRefused{newLibrary};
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
