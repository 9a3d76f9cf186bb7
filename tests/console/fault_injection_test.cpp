#include "console/device_fault.h"

#include <gtest/gtest.h>

#include "fault_code.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "console/files.h"
#include "console/printer.h"
#include "console/program_start.h"
#include "temp_directory.h"

namespace console {
namespace {

namespace fs = std::filesystem;

class FaultInjectionTest : public ::testing::Test {
 protected:
  void put(const fs::path& relative, const std::string& bytes) {
    std::ofstream(dir.path() / relative, std::ios::binary) << bytes;
  }
  std::string bytesOf(const fs::path& relative) {
    std::ifstream in(dir.path() / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  testsupport::TempDirectory dir;
  FaultPlan injector;
  FileSystem files{dir.path(), injector};
};

TEST_F(FaultInjectionTest, OnceOrStickyFromTheNthOperationOfItsKind) {
  struct Case {
    bool sticky;
    std::vector<int> codes;  // of the writes of records 1 to 5
    std::string file;        // what made it to the file
  };
  const Case cases[] = {
      {false, {0, 61, 0, 0, 0}, "1 345"},
      {true, {0, 61, 61, 61, 61}, "1"},
  };
  for (const auto& c : cases) {
    fs::remove(dir.path() / "GLN-LIB");
    const int h = files.open("GLN-LIB", 1);
    injector.failNth(FaultOp::Write, 2, fault::kDiskFull, c.sticky);
    std::vector<int> codes;
    for (long n = 1; n <= 5; ++n) {
      files.readRecord(h, n);  // other kinds of operation do not count
      codes.push_back(testsupport::faultCodeOf([&] { files.writeRecord(h, n, std::to_string(n)); }));
    }
    EXPECT_EQ(codes, c.codes) << "sticky " << c.sticky;
    EXPECT_EQ(bytesOf("GLN-LIB"), c.file) << "sticky " << c.sticky;
    injector.clear();
    files.writeRecord(h, 2, "2");  // cleared: works again
    files.close(h);
  }
}

// A plan belongs to the layer it was given to: a file system built without
// one, on the same directory, never fails on purpose.
TEST_F(FaultInjectionTest, APlanFailsOnlyTheLayerItWasGivenTo) {
  injector.failNth(FaultOp::Write, 1, fault::kDiskFull, true);
  FileSystem unplanned{dir.path()};
  EXPECT_NO_THROW(unplanned.writeText("OTHER", "x"));
  EXPECT_EQ(testsupport::faultCodeOf([&] { files.writeText("OTHER", "y"); }), fault::kDiskFull);
  EXPECT_EQ(bytesOf("OTHER"), "x");
}

// Each operation asks the injector before it touches the host: the injected
// fault leaves the host as it was, and the same operation retried succeeds.
TEST_F(FaultInjectionTest, EveryOperationAsksBeforeTouchingTheHost) {
  put("OLD", "old");
  put("DOOMED", "x");
  fs::create_directories(dir.path() / "EMPTY");
  const int h = files.open("GLN-LIB", 4);
  Printer printer(dir.path() / "LPT1", &injector);
  struct Case {
    FaultOp op;
    std::function<void()> action;
    std::function<bool()> hostAsBefore;  // none where the operation changes nothing
  };
  const Case cases[] = {
      {FaultOp::Open, [&] { files.close(files.open("NEW", 4)); }, [&] { return !files.exists("NEW"); }},
      {FaultOp::Open, [&] { files.readText("OLD"); }, nullptr},
      {FaultOp::Read, [&] { files.readRecord(h, 1); }, nullptr},
      {FaultOp::Read, [&] { files.recordCount(h); }, nullptr},
      {FaultOp::Write, [&] { files.writeRecord(h, 1, "REC1"); }, [&] { return bytesOf("GLN-LIB").empty(); }},
      {FaultOp::Write, [&] { files.writeText("OLD", "new"); }, [&] { return bytesOf("OLD") == "old"; }},
      {FaultOp::Remove, [&] { files.remove("DOOMED"); }, [&] { return files.exists("DOOMED"); }},
      {FaultOp::Rename, [&] { files.rename("OLD", "RENAMED"); }, [&] { return files.exists("OLD"); }},
      {FaultOp::MakeDirectory, [&] { files.makeDirectory("MADE"); }, [&] { return !files.exists("MADE"); }},
      {FaultOp::RemoveDirectory, [&] { files.removeDirectory("EMPTY"); }, [&] { return files.exists("EMPTY"); }},
      {FaultOp::List, [&] { files.list("."); }, nullptr},
      {FaultOp::Print, [&] { printer.printLine("LINE"); }, [&] { return !fs::exists(dir.path() / "LPT1"); }},
  };
  for (const auto& c : cases) {
    const int op = static_cast<int>(c.op);
    injector.failNth(c.op, 1, fault::kDiskNotReady);
    EXPECT_EQ(testsupport::faultCodeOf(c.action), fault::kDiskNotReady) << "operation " << op;
    if (c.hostAsBefore) {
      EXPECT_TRUE(c.hostAsBefore()) << "operation " << op;
    }
    EXPECT_EQ(testsupport::faultCodeOf(c.action), 0) << "operation " << op;
    if (c.hostAsBefore) {
      EXPECT_FALSE(c.hostAsBefore()) << "operation " << op;
    }
  }
}

TEST_F(FaultInjectionTest, FailedTextWriteLeavesTheOldFileWholeAndNoTemporary) {
  put("CAL.PTH", "\"C:\\DATA\\\"\r\n");
  injector.failNth(FaultOp::Write, 1, fault::kDiskFull);
  EXPECT_EQ(testsupport::faultCodeOf([&] { files.writeText("CAL.PTH", "\"D:\\\"\r\n"); }), fault::kDiskFull);
  EXPECT_EQ(bytesOf("CAL.PTH"), "\"C:\\DATA\\\"\r\n");
  EXPECT_EQ(files.list("."), std::vector<std::string>{"CAL.PTH"});
  files.writeText("CAL.PTH", "\"D:\\\"\r\n");
  EXPECT_EQ(bytesOf("CAL.PTH"), "\"D:\\\"\r\n");
}

TEST_F(FaultInjectionTest, TemporaryLeftByAKilledWriteGoesAtTheNextWrite) {
  // A program killed between creating its temporary file and renaming it
  // cannot remove it; the next write of the same file does, as long as that
  // program is gone. A running program's temporary and other files stay.
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string orphan = ".CAL.PTH." + std::to_string(gone) + ".1";
  const std::string running = ".CAL.PTH." + std::to_string(::getppid()) + ".1";
  put(orphan, "\"HALF");
  put(running, "\"OTHER");
  put(".GLN-LIB." + std::to_string(gone) + ".1", "");
  files.writeText("CAL.PTH", "\"D:\\\"\r\n");
  EXPECT_EQ(bytesOf("CAL.PTH"), "\"D:\\\"\r\n");
  EXPECT_FALSE(fs::exists(dir.path() / orphan));
  EXPECT_TRUE(fs::exists(dir.path() / running));
  EXPECT_TRUE(fs::exists(dir.path() / (".GLN-LIB." + std::to_string(gone) + ".1")));
}

TEST_F(FaultInjectionTest, ProgramStartFailuresAreReturned) {
  RecordingStarter starter(&injector);
  starter.markMissing("CERTLOG");
  EXPECT_EQ(starter.start("CERTLOG"), fault::kFileNotFound);
  injector.failNth(FaultOp::Start, 1, fault::kTooManyFiles);
  EXPECT_EQ(starter.start("MSR-HUB"), fault::kTooManyFiles);
  try {
    starter.start("MSR-HUB", {"1", "GAGE 7"});
    ADD_FAILURE() << "the retried start did not happen";
  } catch (const ProgramStarted& started) {
    EXPECT_EQ(started.name, "MSR-HUB");
    EXPECT_EQ(started.args, (std::vector<std::string>{"1", "GAGE 7"}));
  }
}

}  // namespace
}  // namespace console
