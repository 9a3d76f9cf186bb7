// Every save path of every study program, with a fault of each class at each
// of its file operations in turn. A device fault is answered with F10, a
// full disk with Esc and the save done again after the restart, a system
// error by quitting and saving again in the next run: the files then hold
// exactly what an undisturbed save writes, and row 25 showed the trap's
// message for the class.

#include <gtest/gtest.h>

#include <cstdio>

#include "mainmenu/main_menu.h"
#include "program_rig.h"
#include "temp_directory.h"
#include "workbench/suite_programs.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;
using console::DeviceFault;
using console::FaultOp;

struct FaultClass {
  const char* name;
  int code;
  const char* message;  // row 25 begins with it
};

const FaultClass kClasses[] = {
    {"device", console::fault::kDeviceFault, "DEVICE ERROR, <F10> CONTINUE, <esc> QUIT TO DOS"},
    {"disk full", console::fault::kDiskFull, "Data Disk is Full.  Esc to Continue."},
    {"system", console::fault::kPathFileAccess, "SYSTEM ERROR  75  OCCURED ON LINE "},
};

// The files after the save, and how many file operations it made.
struct Undisturbed {
  std::map<std::string, std::string> files;
  int operations = 0;
};

// The names of the files that differ, for the failure message.
std::string differences(const std::map<std::string, std::string>& got, const std::map<std::string, std::string>& want) {
  std::string out;
  for (const auto& [name, bytes] : want) {
    const auto it = got.find(name);
    if (it == got.end()) out += " missing " + name + ";";
    else if (it->second != bytes) out += " " + name + " differs;";
  }
  for (const auto& entry : got)
    if (!want.count(entry.first)) out += " extra " + entry.first + ";";
  return out;
}

Undisturbed undisturbedSave(const StudyProgramUnderTest& under, const fs::path& start, const SavePath& path) {
  testsupport::TempDirectory dir;
  copyInto(start, dir.path());
  ProgramRig rig(under, dir.path());
  Undisturbed u;
  {
    SaveWatch watch(rig, path, [&](FaultOp) { ++u.operations; });
    rig.run(path.reach + path.save + path.finish);
  }
  u.files = allFiles(dir.path());
  return u;
}

// A printout cannot be taken back: after a restart or a quit the whole
// printout follows what was printed before the fault.
std::map<std::string, std::string> withoutReprint(std::map<std::string, std::string> got,
                                                  const std::map<std::string, std::string>& want) {
  const auto printed = got.find("LPT1");
  const auto expected = want.find("LPT1");
  if (printed != got.end() && expected != want.end() && printed->second.size() >= expected->second.size() &&
      printed->second.compare(printed->second.size() - expected->second.size(), std::string::npos,
                              expected->second) == 0)
    printed->second = expected->second;
  return got;
}

TEST(FaultMatrix, EveryStudyProgramOfTheProgramTableIsUnderTest) {
  for (const workbench::SuiteProgram* row : workbench::studyPrograms())
    EXPECT_NO_THROW(programNamed(std::string(row->name))) << row->name << " has no line in study_programs.h";
}

TEST(FaultMatrix, EverySavePathOfEveryStudyProgramAtEveryFileOperation) {
  for (const StudyProgramUnderTest& under : studyProgramsUnderTest()) {
    const std::string program = under.program().programName;
    testsupport::TempDirectory prepared;
    ASSERT_TRUE(prepareProgramsDirectory(under, prepared.path())) << program;
    int faults = 0, paths = 0;
    for (const SavePath& path : savePaths(under)) {
      testsupport::TempDirectory start;
      ASSERT_NO_FATAL_FAILURE(setUpSavePath(under, prepared.path(), start.path(), path));
      const auto before = visibleFiles(allFiles(start.path()), under.program());
      const auto others = othersFiles(allFiles(start.path()), under.program());
      const Undisturbed want = undisturbedSave(under, start.path(), path);
      EXPECT_TRUE(othersFiles(want.files, under.program()) == others)
          << program << " " << path.name << " wrote another program's files";
      ASSERT_GT(want.operations, 0) << program << " " << path.name << " made no file operation";
      ++paths;
      for (const FaultClass& fc : kClasses) {
        const bool retried = fc.code == console::fault::kDeviceFault;
        for (int nth = 1; nth <= want.operations; ++nth) {
          testsupport::TempDirectory dir;
          copyInto(start.path(), dir.path());
          const std::string again = path.reach + path.save + path.finish;
          std::string row25, row18;
          bool fired = false;
          FaultOp failed{};
          {
            ProgramRig rig(under, dir.path());
            int seen = 0;
            SaveWatch watch(rig, path, [&](FaultOp op) {
              if (!fired && ++seen == nth) {
                fired = true;
                failed = op;
                throw DeviceFault(fc.code, "injected");
              }
            });
            watch.afterRead = [&] {
              if (fired && row25.empty()) {
                row25 = rig.con.row(25);
                row18 = rig.con.row(18);
              }
            };
            const bool restarted = fc.code == console::fault::kDiskFull;
            const std::string answer = retried ? "{F10}" + path.finish : restarted ? "{Esc}" : "x";
            rig.run(path.reach + path.save + answer);
          }
          const bool noted = path.removalsNoted && failed == FaultOp::Remove;
          // After the restart or the quit the operator does the save again,
          // unless the files already read as saved (a new study listed
          // before its header was written).
          if (!retried && path.redone && !noted &&
              visibleFiles(allFiles(dir.path()), under.program()) != visibleFiles(want.files, under.program())) {
            ProgramRig next(under, dir.path());
            next.run(again);
          }
          ++faults;
          const std::string where = program + " " + path.name + ", " + fc.name + " at operation " + std::to_string(nth);
          ASSERT_TRUE(fired) << where;
          const auto got = allFiles(dir.path());
          EXPECT_EQ(testsupport::dataDirectoryProblems(dir.path() / "DATA", under.program()),
                    std::vector<std::string>{})
              << where;
          EXPECT_TRUE(othersFiles(got, under.program()) == others) << where << ": another program's files changed";
          if (noted) {
            // The gage is gone from the library; the file left behind is
            // named on row 18 and cleared away by the next new gage there.
            EXPECT_NE(row18.find(under.program().filePrefix + "1."), std::string::npos) << where << ": " << row18;
            EXPECT_EQ(visibleFiles(got, under.program()), visibleFiles(want.files, under.program())) << where;
            continue;
          }
          EXPECT_EQ(row25.substr(0, std::string(fc.message).size()), fc.message) << where;
          if (retried) {
            EXPECT_TRUE(got == want.files) << where << ":" << differences(got, want.files);
          } else if (path.redone) {
            const auto mended = visibleFiles(withoutReprint(got, want.files), under.program());
            const auto wanted = visibleFiles(want.files, under.program());
            EXPECT_TRUE(mended == wanted) << where << ":" << differences(mended, wanted);
          } else {
            const auto seen = visibleFiles(got, under.program());
            EXPECT_TRUE(seen == before || seen == visibleFiles(want.files, under.program()))
                << where << ":" << differences(seen, before);
          }
        }
      }
    }
    std::printf("%s: %d save paths, %d faults injected\n", program.c_str(), paths, faults);
  }
}

// MSR-HUB's one save, CAL.PTH by the data storage setup, with the same
// faults at each of its operations (the directory probe's creation among
// them). CAL.PTH holds the old path or the new one, never a part of either,
// and no temporary file stays behind.
struct HubRun {
  explicit HubRun(const fs::path& dir) : files(dir, faults), printer(dir / "LPT1", &faults), starter(&faults) {}
  void run(const std::string& script) {
    con.type(script);
    try {
      mainmenu::runHub(platform);
    } catch (const console::ProgramStarted&) {
    } catch (const console::ScriptEnded&) {
    }
  }
  SteppedConsole con;
  console::FaultPlan faults;
  console::FileSystem files;
  console::Printer printer;
  console::RecordingStarter starter;
  console::Platform platform{con, files, printer, starter};
};

TEST(FaultMatrix, DataStorageSetupOfTheMainMenuAtEveryFileOperation) {
  const std::string reach = "{Wait}{F3}{Del}{Del}{Del}{Del}DATA2", save = "{Enter}", finish = "{Esc}";
  const auto prepare = [](const fs::path& dir) {
    layOutProgramsDirectory(dir);
    fs::create_directory(dir / "DATA2");
  };
  std::vector<FaultOp> operations;
  std::map<std::string, std::string> want, before;
  {
    testsupport::TempDirectory dir;
    prepare(dir.path());
    before = allFiles(dir.path());
    HubRun hub(dir.path());
    SaveWatch watch(hub.con, hub.faults, keyCount(reach), keyCount(save), [&](FaultOp op) { operations.push_back(op); });
    hub.run(reach + save + finish);
    want = allFiles(dir.path());
  }
  ASSERT_EQ(want.at("CAL.PTH"), "\"DATA2\"\r\n");
  ASSERT_FALSE(operations.empty());
  // The main menu's own texts for the classes: a drive not ready is a disk
  // error to it, an input/output error a system error (a path/file access
  // error is the probe's answer that the directory exists).
  const struct {
    int code;
    const char* message;
    const char* answer;
  } classes[] = {
      {console::fault::kDiskNotReady, "DISK ERROR, <F10> CONTINUE, <esc> QUIT TO DOS", "{F10}"},
      {console::fault::kDiskFull, "Data Disk is Full.  Esc to Continue.", "{Esc}"},
      {console::fault::kDeviceIO, "SYSTEM ERROR  57  OCCURED ON LINE ", "x"},
  };
  int faults = 0;
  for (const auto& fc : classes) {
    for (std::size_t nth = 1; nth <= operations.size(); ++nth) {
      testsupport::TempDirectory dir;
      prepare(dir.path());
      HubRun hub(dir.path());
      std::string row25;
      bool fired = false;
      {
        std::size_t seen = 0;
        SaveWatch watch(hub.con, hub.faults, keyCount(reach), keyCount(save), [&](FaultOp) {
          if (!fired && ++seen == nth) {
            fired = true;
            throw DeviceFault(fc.code, "injected");
          }
        });
        watch.afterRead = [&] {
          if (fired && row25.empty()) row25 = hub.con.row(25);
        };
        // After F10 at the probe the field is edited again.
        const bool probe = operations[nth - 1] == FaultOp::MakeDirectory;
        const std::string retry = fc.code == console::fault::kDiskNotReady ? probe ? "{F10}{Enter}" : "{F10}" : "";
        hub.run(reach + save + fc.answer + retry + finish);
      }
      ++faults;
      const std::string where = std::string("MSR-HUB CAL.PTH, code ") + std::to_string(fc.code) + " at operation " +
                                std::to_string(nth);
      ASSERT_TRUE(fired) << where;
      EXPECT_EQ(row25.substr(0, std::string(fc.message).size()), fc.message) << where << ": " << row25;
      const auto got = allFiles(dir.path());
      if (fc.code == console::fault::kDiskNotReady)
        EXPECT_TRUE(got == want) << where << ":" << differences(got, want);
      else
        EXPECT_TRUE(got == want || got == before) << where << ":" << differences(got, before);
    }
  }
  std::printf("MSR-HUB: 1 save path, %d faults injected\n", faults);
}

}  // namespace
}  // namespace reliability
