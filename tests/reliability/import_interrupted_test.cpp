// msr-report import cut short: the process killed before each file
// operation of the save in turn, or each operation failing with a full disk
// or a disk error. The import is whole or nothing: afterwards the files a
// program or `list` shows are as before or as the whole import makes them,
// the message says which, nothing that nobody reaches is left behind by a
// failure, and after a kill the import run again simply works.

#include <gtest/gtest.h>
#include <signal.h>

#include "program_rig.h"
#include "reports/report_error.h"
#include "reports/study_import.h"
#include "temp_directory.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

const std::string kReadings = "part,operator,trial,reading\n1,A,1,0.5\n1,A,2,0.6\n1,B,1,0.4\n1,B,2,0.7\n";

struct ImportCase {
  const char* name;
  const char* gage;
  bool newGage;
};
const ImportCase kCases[] = {{"a further study of G-1", "G-1", false}, {"a new gage G-7", "G-7", true}};

// The import, as the command runs it; the error's message when it fails.
std::optional<std::string> runImport(const fs::path& dir, const ImportCase& c, console::FaultPlan* faults = nullptr) {
  reports::StudyImportOptions options;
  options.texts[workbench::StudyText::PartNumber] = "P-7";
  if (c.newGage) options.newGage = reports::NewGage{"IMPORTED", "CALIPER"};
  try {
    reports::importStudy(dir / "DATA", "AVR", c.gage, kReadings, "readings.csv", options, faults);
    return std::nullopt;
  } catch (const reports::ReportError& e) {
    return std::string(e.what());
  }
}

// Files of the program that nothing the programs read leads to.
std::vector<std::string> unreached(const std::map<std::string, std::string>& files,
                                   const std::map<std::string, std::string>& visible,
                                   const workbench::StudyProgramDescription& program) {
  std::vector<std::string> left;
  for (const auto& [path, bytes] : files) {
    if (path.rfind("DATA/" + program.filePrefix, 0) != 0) continue;
    const std::string name = path.substr(5);
    if (name == program.libraryName) continue;
    const bool index = name.ends_with(".IDX");
    if (visible.count(index ? name + " header" : name) == 0) left.push_back(name);
  }
  return left;
}

class ImportInterrupted : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(prepareProgramsDirectory(longMethod(), prepared.path())); }
  static const StudyProgramUnderTest& longMethod() { return studyProgramsUnderTest().front(); }
  std::map<std::string, std::string> visible(const fs::path& dir) const {
    return visibleFiles(allFiles(dir), longMethod().program());
  }
  // The files the undisturbed import gives, and how many file operations it makes.
  std::map<std::string, std::string> undisturbed(const ImportCase& c, int& operations) {
    testsupport::TempDirectory dir;
    copyInto(prepared.path(), dir.path());
    console::FaultPlan counting;
    counting.setObserver([&](console::FaultOp) { ++operations; });
    EXPECT_EQ(runImport(dir.path(), c, &counting), std::nullopt) << c.name;
    return visible(dir.path());
  }
  testsupport::TempDirectory prepared;
};

TEST_F(ImportInterrupted, KilledBeforeEachFileOperationLeavesNothingHalfMadeAndRunsAgain) {
  const auto& program = longMethod().program();
  for (const ImportCase& c : kCases) {
    int operations = 0;
    const auto want = undisturbed(c, operations);
    const auto before = visible(prepared.path());
    ASSERT_GT(operations, 5) << c.name;
    for (int nth = 1; nth <= operations; ++nth) {
      const std::string where = std::string(c.name) + ", killed before operation " + std::to_string(nth);
      testsupport::TempDirectory dir;
      copyInto(prepared.path(), dir.path());
      const pid_t child = startProcess([&] {
        console::FaultPlan plan;
        int seen = 0;
        plan.setObserver([&](console::FaultOp) {
          if (++seen == nth) ::raise(SIGKILL);
        });
        runImport(dir.path(), c, &plan);
        return 0;
      });
      int status = 0;
      ::waitpid(child, &status, 0);
      ASSERT_TRUE(WIFSIGNALED(status)) << where;
      EXPECT_EQ(testsupport::dataDirectoryProblems(dir.path() / "DATA", program), std::vector<std::string>{}) << where;
      const auto after = visible(dir.path());
      EXPECT_TRUE(after == before || after == want) << where << ": a part of the import is shown";
      if (after != before) continue;
      EXPECT_EQ(runImport(dir.path(), c), std::nullopt) << where << ", run again";
      EXPECT_TRUE(visible(dir.path()) == want) << where << ", run again";
    }
  }
}

TEST_F(ImportInterrupted, AFailedFileOperationIsToldAsWhatTheDirectoryHolds) {
  const auto& program = longMethod().program();
  for (const ImportCase& c : kCases) {
    int operations = 0;
    const auto want = undisturbed(c, operations);
    const auto before = visible(prepared.path());
    for (const int code : {console::fault::kDiskFull, console::fault::kMediaError}) {
      for (const console::FaultOp op : {console::FaultOp::Open, console::FaultOp::Read, console::FaultOp::Write,
                                        console::FaultOp::Remove, console::FaultOp::List}) {
        for (int nth = 1;; ++nth) {
          const std::string where = std::string(c.name) + ", error " + std::to_string(code) + " at operation " +
                                    std::to_string(static_cast<int>(op)) + " number " + std::to_string(nth);
          testsupport::TempDirectory dir;
          copyInto(prepared.path(), dir.path());
          console::FaultPlan plan;
          plan.failNth(op, nth, code);
          // The plan calls a copy of its observer: what it counts lives here.
          int seen = 0;
          bool fired = false;
          plan.setObserver([&](console::FaultOp o) {
            if (o == op && ++seen == nth) fired = true;
          });
          const std::optional<std::string> message = runImport(dir.path(), c, &plan);
          if (!fired) break;
          ASSERT_TRUE(message.has_value()) << where << ": the failure was not told";
          EXPECT_EQ(testsupport::dataDirectoryProblems(dir.path() / "DATA", program), std::vector<std::string>{})
              << where;
          const auto files = allFiles(dir.path());
          const auto after = visibleFiles(files, program);
          if (after == before) {
            EXPECT_TRUE(message->starts_with("nothing was saved: ")) << where << ": " << *message;
          } else {
            EXPECT_TRUE(after == want) << where << ": a part of the import is shown";
            EXPECT_NE(message->find(" is saved with its readings, but the save stopped after it: "), std::string::npos)
                << where << ": " << *message;
          }
          EXPECT_EQ(unreached(files, after, program), std::vector<std::string>{}) << where << ": " << *message;
        }
      }
    }
  }
}

}  // namespace
}  // namespace reliability
