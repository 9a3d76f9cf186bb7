// Every save path of every study program, with a fault of each class at each
// of its file operations in turn. A device fault is answered with F10, a
// full disk with Esc and the save done again after the restart, a system
// error by quitting and saving again in the next run: the files then hold
// exactly what an undisturbed save writes, and row 25 showed the trap's
// message for the class.

#include <gtest/gtest.h>

#include <cstdio>

#include "program_rig.h"
#include "temp_directory.h"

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

void copyInto(const fs::path& from, const fs::path& to) {
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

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

TEST(FaultMatrix, EverySavePathOfEveryStudyProgramAtEveryFileOperation) {
  for (const StudyProgramUnderTest& under : studyProgramsUnderTest()) {
    const std::string program = under.program().programName;
    testsupport::TempDirectory prepared;
    layOutProgramsDirectory(prepared.path());
    {
      ProgramRig rig(under, prepared.path());
      ASSERT_EQ(rig.run(prepareKeys(under)), Ending::Left) << program;
    }
    int faults = 0, paths = 0;
    for (const SavePath& path : savePaths(under)) {
      testsupport::TempDirectory start;
      copyInto(prepared.path(), start.path());
      if (!path.setup.empty()) {
        ProgramRig rig(under, start.path());
        ASSERT_EQ(rig.run(path.setup), Ending::Left) << program << " " << path.name;
      }
      const auto before = visibleFiles(allFiles(start.path()), under.program());
      const Undisturbed want = undisturbedSave(under, start.path(), path);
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
            const bool redo = path.redone && fc.code == console::fault::kDiskFull;
            const std::string answer = retried ? "{F10}" + path.finish : redo ? "{Esc}" + again : "x";
            rig.run(path.reach + path.save + answer);
          }
          const bool noted = path.removalsNoted && failed == FaultOp::Remove;
          if (fc.code == console::fault::kPathFileAccess && path.redone && !noted) {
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
          if (noted) {
            // The gage is gone from the library; the file left behind is
            // named on row 18 and cleared away by the next new gage there.
            EXPECT_NE(row18.find("GLN-1."), std::string::npos) << where << ": " << row18;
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

}  // namespace
}  // namespace reliability
