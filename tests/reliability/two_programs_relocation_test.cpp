// RELOCATR beside another process on the same data directories: the CERTLOG
// stand-in adding gages, a second RELOCATR, a study program saving. Each
// writer holds the directory's lock while it writes and RELOCATR reads both
// libraries again under the locks: no gage lost, none in two places, every
// record beside its own files, no journal left.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "console/device_fault.h"
#include "outside/certlog_library.h"
#include "outside/stand_ins.h"
#include "program_rig.h"
#include "program_run.h"
#include "relocation/calibration_library.h"
#include "relocation/relocator.h"
#include "temp_directory.h"
#include "workbench/record_fields.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A byte sent one way between the test and a process it started.
class Signal {
 public:
  Signal() { EXPECT_EQ(::pipe(fd_), 0); }
  ~Signal() {
    ::close(fd_[0]);
    ::close(fd_[1]);
  }
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  void send() {
    const char c = 'x';
    [[maybe_unused]] auto w = ::write(fd_[1], &c, 1);
  }
  void await() {
    char c = 0;
    [[maybe_unused]] auto r = ::read(fd_[0], &c, 1);
  }

 private:
  int fd_[2] = {-1, -1};
};

// The CERTLOG stand-in in this process, its gages added on `today`.
struct CertlogRun {
  CertlogRun(const fs::path& dir, const std::string& today) : files(dir), printer(dir / "LPT1") {
    con.setToday(today);
  }
  testsupport::RunOutcome run(const std::string& keys) {
    return testsupport::runProgram(con, keys, [&] { return outside::runCertlog(platform); });
  }
  console::VirtualConsole con;
  console::FileSystem files;
  console::Printer printer;
  console::RecordingStarter starter;
  console::Platform platform{con, files, printer, starter};
};

// CERTLOG on its keys; 0 when it waits for more at the end.
int certlog(const fs::path& dir, const std::string& keys, const std::string& today) {
  return CertlogRun(dir, today).run(keys).waiting ? 0 : 1;
}

// The keys of RELOCATR's form: start, end and new path, then F1.
std::string formKeys(const std::string& start, const std::string& end, const std::string& path) {
  std::string clearPath;
  for (int i = 0; i < 30; ++i) clearPath += "{Del}";
  return "{Del}{Del}{Del}" + start + "{Enter}{Del}{Del}{Del}" + end + "{Enter}" + clearPath + path + "{F1}";
}

// A console that keeps row 25 each time the program shows its page
// without waiting for a key (as it does while it waits for a lock).
class WatchedConsole : public SteppedConsole {
 public:
  void present() override {
    presentedRow25.push_back(rowTrimmed(25));
    SteppedConsole::present();
  }
  std::vector<std::string> presentedRow25;
};

// RELOCATR in this process; `beforeRead` is called whenever it asks for a
// key, and `faults` watches its file operations.
struct RelocatorRun {
  explicit RelocatorRun(const fs::path& dir) : files(dir, faults), printer(dir / "LPT1", &faults), starter(&faults) {}
  testsupport::RunOutcome run(const std::string& keys, std::chrono::milliseconds patience = 3s) {
    return testsupport::runProgram(con, keys, [&] { return relocation::runRelocator(platform, patience); });
  }
  WatchedConsole con;
  console::FaultPlan faults;
  console::FileSystem files;
  console::Printer printer;
  console::RecordingStarter starter;
  console::Platform platform{con, files, printer, starter};
};

// Sample gages of CERTLOG's own making in a data directory, tagged with
// the day they were "added" so that every gage of the test is told apart.
void addGages(const fs::path& dir, const std::string& sub, const std::string& kinds, const std::string& day) {
  fs::create_directories(dir / sub);
  console::FileSystem files(dir);
  for (const char kind : kinds) outside::addSampleGage(files, sub, day, kind == 'A');
}

// What is wrong with the calibration files of the data directories: record
// k of a GAGE-LIB must stand beside the G-k (and GSP-k, LDGP-k when there)
// that CERTLOG wrote for that gage; no per-gage file without a record, no
// journal or library copy left, no gage in two places. `gages` counts the
// records of each directory.
std::vector<std::string> calibrationProblems(const fs::path& dir, const std::vector<std::string>& subs,
                                             std::vector<long>* gages = nullptr) {
  std::vector<std::string> problems;
  std::set<std::string> seen;
  for (const std::string& sub : subs) {
    const std::string library = testsupport::fileBytes(dir / sub / relocation::kGageLibrary);
    const long count = static_cast<long>(library.size() / relocation::kGageRecordLength);
    if (gages) gages->push_back(count);
    for (long k = 1; k <= count; ++k) {
      const std::string record = library.substr(static_cast<std::size_t>(k - 1) * 100, 100);
      const std::string name = workbench::textField(record, 1, 20), added = workbench::textField(record, 21, 20);
      const std::string where = sub + " gage " + std::to_string(k) + " (" + name + ", " + added + ")";
      if (!seen.insert(name + added).second) problems.push_back(where + " is in two places");
      const std::string origin = " of " + name + ", " + (added.size() > 6 ? "added " + added.substr(6) : "?") + "\r\n";
      const struct {
        const char* prefix;
        std::string text;
        bool required;
      } files[] = {{"G-", "Calibration history" + origin, true},
                   {"GSP-", "Gage specifications" + origin, false},
                   {"LDGP-", "Ledger postings" + origin, false}};
      for (const auto& f : files) {
        const fs::path file = dir / sub / relocation::gageFileName(f.prefix, k);
        if (!fs::exists(file)) {
          if (f.required) problems.push_back(where + ": no " + file.filename().string());
        } else if (testsupport::fileBytes(file) != f.text) {
          problems.push_back(where + ": " + file.filename().string() + " is another gage's");
        }
      }
    }
    for (const auto& e : fs::directory_iterator(dir / sub)) {
      const std::string name = e.path().filename().string();
      if (name == "RELOCATR.JNL" || name == "GAGE-LIB.BAK") problems.push_back(sub + "/" + name + " left");
      for (const std::string prefix : {"G-", "GSP-", "LDGP-"}) {
        if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.find_first_not_of("0123456789") == std::string::npos && std::stol(digits) > count)
          problems.push_back(sub + "/" + name + " has no record");
      }
    }
  }
  return problems;
}

// Slows every rename of a RELOCATR run and calls `first` at the first
// one: the other program is started while the transfer is under way. (The
// plan calls a copy of its observer: what it counts lives outside.)
void slowRenames(RelocatorRun& run, std::function<void()> first) {
  run.faults.setObserver([renames = std::make_shared<int>(0), first = std::move(first)](console::FaultOp op) {
    if (op != console::FaultOp::Rename) return;
    if ((*renames)++ == 0) first();
    std::this_thread::sleep_for(30ms);
  });
}

class RelocatorBeside : public ::testing::Test {
 protected:
  void SetUp() override { layOut(); }
  // The programs' directory afresh: DATA with five gages (the third
  // without GSP- and LDGP- files), DATA2 and DATA3 empty.
  void layOut() {
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    layOutProgramsDirectory(dir.path());
    addGages(dir.path(), "DATA", "AAGAA", "FIRST");
    fs::create_directories(dir.path() / "DATA2");
    fs::create_directories(dir.path() / "DATA3");
  }
  std::vector<std::string> problems(std::vector<long>* gages = nullptr) const {
    return calibrationProblems(dir.path(), {"DATA", "DATA2", "DATA3"}, gages);
  }
  testsupport::TempDirectory dir;
};

TEST_F(RelocatorBeside, CertlogAddingAGageWhileTheBackupQuestionIsUp) {
  RelocatorRun relocator(dir.path());
  const std::string form = formKeys("2", "3", "DATA2");
  relocator.con.beforeRead = [&] {
    if (relocator.con.keysRead() != static_cast<int>(keyCount(form))) return;
    EXPECT_TRUE(endedWell(startProcess([&] { return certlog(dir.path(), "A", "LATER"); })));
  };
  EXPECT_EQ(relocator.run(form + "Cx").started, "CERTLOG");
  std::vector<long> gages;
  EXPECT_EQ(problems(&gages), std::vector<std::string>{});
  // Gage 6, added after F1, is renumbered with the others.
  EXPECT_EQ(gages, (std::vector<long>{4, 2, 0}));
}

TEST_F(RelocatorBeside, CertlogAddingAGageWhileTheTransferRuns) {
  RelocatorRun relocator(dir.path());
  pid_t other = 0;
  slowRenames(relocator, [&] { other = startProcess([&] { return certlog(dir.path(), "G", "LATER"); }); });
  EXPECT_EQ(relocator.run(formKeys("2", "3", "DATA2") + "Cx").started, "CERTLOG");
  EXPECT_TRUE(endedWell(other));
  std::vector<long> gages;
  EXPECT_EQ(problems(&gages), std::vector<std::string>{});
  EXPECT_EQ(gages, (std::vector<long>{4, 2, 0}));  // CERTLOG's gage after the rebuilt library
}

// CERTLOG finding the lock held past its patience writes nothing and says so.
TEST_F(RelocatorBeside, CertlogFindingTheLockHeldWritesNothing) {
  Signal held, release;
  const pid_t other = startProcess([&] {
    console::FileSystem files(dir.path());
    if (!files.tryLock(std::string("DATA\\") + workbench::kSaveLockFile)) return 1;
    held.send();
    release.await();
    return 0;
  });
  held.await();
  const std::string before = testsupport::fileBytes(dir.path() / "DATA/GAGE-LIB");
  CertlogRun certlog(dir.path(), "LATER");
  EXPECT_TRUE(certlog.run("A").waiting);
  release.send();
  EXPECT_TRUE(endedWell(other));
  EXPECT_EQ(certlog.con.rowTrimmed(25), "The gage could not be added: data in use by another program.");
  EXPECT_EQ(testsupport::fileBytes(dir.path() / "DATA/GAGE-LIB"), before);
  EXPECT_FALSE(fs::exists(dir.path() / "DATA/G-6"));
}

// Two operators, each with a range of their own, one at the backup question
// while the other's transfer is done.
TEST_F(RelocatorBeside, SecondRelocatorDoneWhileTheFirstWaitsAtTheBackupQuestion) {
  const struct {
    const char* what;
    std::string first, second;          // the forms of the two transfers
    std::vector<long> gages;            // DATA, DATA2, DATA3 afterwards
    std::string row17;                  // what the first shows when it does not go on
  } cases[] = {
      {"ranges apart: planned again", formKeys("1", "1", "DATA2"), formKeys("5", "5", "DATA3"), {3, 1, 1}, ""},
      {"the range's gage renumbered by the other: refused", formKeys("5", "5", "DATA2"), formKeys("1", "1", "DATA3"),
       {4, 0, 1}, "DATA\\GAGE-LIB has changed: check the transfer again."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    layOut();
    RelocatorRun relocator(dir.path());
    relocator.con.beforeRead = [&] {
      if (relocator.con.keysRead() != static_cast<int>(keyCount(c.first))) return;
      EXPECT_TRUE(endedWell(startProcess([&] {
        RelocatorRun second(dir.path());
        return second.run(c.second + "Cx").started == "CERTLOG" ? 0 : 1;
      })));
    };
    const testsupport::RunOutcome outcome = relocator.run(c.first + "Cx");
    std::vector<long> gages;
    EXPECT_EQ(problems(&gages), std::vector<std::string>{});
    EXPECT_EQ(gages, c.gages);
    if (c.row17.empty()) {
      EXPECT_EQ(outcome.started, "CERTLOG");
    } else {
      // Back at the form, which shows the gages there are now.
      EXPECT_TRUE(outcome.waiting);
      EXPECT_EQ(workbench::trimTrailingBlanks(relocator.con.text(17, 2, 78)), c.row17);
      EXPECT_EQ(relocator.con.text(6, 2, 33), "No. Gages on Current Data Path: 4");
    }
  }
}

// A second RELOCATR started while the first's transfer runs finds its
// journal: it waits for the locks instead of completing a transfer under
// way, then plans its own on the files as the first left them.
TEST_F(RelocatorBeside, SecondRelocatorStartedWhileTheFirstTransferRuns) {
  RelocatorRun relocator(dir.path());
  pid_t other = 0;
  slowRenames(relocator, [&] {
    other = startProcess([&] {
      // The first one's journal is there: Y to the question, then the
      // second waits for the locks, finds the transfer done and goes on.
      RelocatorRun second(dir.path());
      return second.run("Y" + formKeys("2", "2", "DATA3") + "Cx").started == "CERTLOG" ? 0 : 1;
    });
  });
  EXPECT_EQ(relocator.run(formKeys("1", "1", "DATA2") + "Cx").started, "CERTLOG");
  EXPECT_TRUE(endedWell(other));
  std::vector<long> gages;
  EXPECT_EQ(problems(&gages), std::vector<std::string>{});
  EXPECT_EQ(gages, (std::vector<long>{3, 1, 1}));
}

// MSR-AVR's save of a new gage and RELOCATR's transfer on one data
// directory, each meeting the other's lock: the one that finds it held
// says so, then asks as for a busy device; F10 once the other is done goes
// through.
TEST_F(RelocatorBeside, StudyProgramSavingWhileRelocatorTransfers) {
  const auto& longMethod = studyProgramsUnderTest().front();
  const std::string save = "{F1}G-9{Enter}BESIDE{Esc}{F5}";
  const std::string form = formKeys("2", "3", "DATA2");
  const auto studyFilesWhole = [&] {
    EXPECT_EQ(testsupport::dataDirectoryProblems(dir.path() / "DATA", longMethod.program()),
              std::vector<std::string>{});
    EXPECT_EQ(testsupport::fileBytes(dir.path() / "DATA/GLN-LIB").substr(0, 4), "AG-9");
  };

  // RELOCATR at C while the study program's save holds the lock.
  {
    Signal inSave, release;
    const pid_t study = startProcess([&] {
      ProgramRig rig(longMethod, dir.path());
      rig.con.beforeRead = [&] {
        if (rig.con.keysRead() != static_cast<int>(keyCount(save)) - 1) return;
        // The F5 of the save comes next; hold the lock as that save does,
        // until the test has seen RELOCATR meet it.
        rig.faults.setObserver([&, first = std::make_shared<bool>(true)](console::FaultOp) {
          if (!std::exchange(*first, false)) return;
          inSave.send();
          release.await();
        });
      };
      return rig.run(save + "{Esc}Y") == Ending::Left ? 0 : 1;
    });
    inSave.await();
    RelocatorRun relocator(dir.path());
    std::string row25, libraryWhileHeld;
    relocator.con.beforeRead = [&] {
      if (relocator.con.keysRead() != static_cast<int>(keyCount(form)) + 1) return;
      row25 = relocator.con.rowTrimmed(25);
      libraryWhileHeld = testsupport::fileBytes(dir.path() / "DATA/GAGE-LIB");
      release.send();
      EXPECT_TRUE(endedWell(study));
    };
    const std::string before = testsupport::fileBytes(dir.path() / "DATA/GAGE-LIB");
    EXPECT_EQ(relocator.run(form + "C{F10}x", 300ms).started, "CERTLOG");
    EXPECT_EQ(relocator.con.presentedRow25.at(0), workbench::kSaveLockWaiting);
    EXPECT_EQ(row25, "DEVICE ERROR, <F10> CONTINUE, <esc> QUIT TO DOS");
    EXPECT_EQ(libraryWhileHeld, before);  // nothing of the transfer before the lock is had
    EXPECT_FALSE(fs::exists(dir.path() / "DATA/RELOCATR.JNL"));
    EXPECT_EQ(problems(), std::vector<std::string>{});
    studyFilesWhole();
  }

  // The study program's save while RELOCATR's transfer holds the lock.
  layOut();
  Signal atPrompt, transferred;
  std::string row25 = "(the save never waited)";
  pid_t study = 0;
  RelocatorRun relocator(dir.path());
  slowRenames(relocator, [&] {
    study = startProcess([&] {
      ProgramRig rig(longMethod, dir.path());
      rig.saveLockPatience = 200ms;
      rig.con.beforeRead = [&] {
        if (rig.con.keysRead() != static_cast<int>(keyCount(save))) return;
        const std::string prompt = rig.con.rowTrimmed(25);
        atPrompt.send();
        transferred.await();
        if (prompt != "DEVICE ERROR, <F10> CONTINUE, <esc> QUIT TO DOS") ::_exit(2);
      };
      return rig.run(save + "{F10}{Esc}Y") == Ending::Left ? 0 : 1;
    });
    atPrompt.await();
  });
  EXPECT_EQ(relocator.run(form + "Cx").started, "CERTLOG");
  transferred.send();
  EXPECT_TRUE(endedWell(study)) << "the save did not meet the transfer's lock, or did not go through after it";
  EXPECT_EQ(problems(), std::vector<std::string>{});
  studyFilesWhole();
}

}  // namespace
}  // namespace reliability
