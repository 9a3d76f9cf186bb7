// Files planted where the programs and msr-report read: a link to a file
// that fails every read, a huge sparse library, a directory, FIFO, device or
// link to nothing in a file's place, bytes that are not UTF-8. Each case
// runs in a process of its own under an alarm, so a hang fails it, and its
// memory is measured: nothing waits, nothing grows with the file, every
// read error is a message naming the file, and messages are UTF-8.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "program_rig.h"
#include "reports/report_command.h"
#include "reports/report_error.h"
#include "reports/study_import.h"
#include "temp_directory.h"
#include "workbench/configuration.h"
#include "workbench/hand_off.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

// What a case in its own process ended with: its exit status (-1 when it
// did not end by itself within the alarm), what it wrote to stderr, and
// how far its memory grew beyond the test's own.
struct Ended {
  int status = -1;
  std::string err;
  long grewKb = 0;
};

Ended inProcess(const std::function<int(std::ostream& err)>& body) {
  int pipe[2];
  EXPECT_EQ(::pipe(pipe), 0);
  rusage self{};
  ::getrusage(RUSAGE_SELF, &self);
  const pid_t child = startProcess([&] {
    ::close(pipe[0]);
    ::alarm(20);
    std::ostringstream err;
    const int status = body(err);
    const std::string text = err.str();
    (void)!::write(pipe[1], text.data(), text.size());
    return status;
  });
  ::close(pipe[1]);
  Ended ended;
  char buffer[4096];
  for (ssize_t r; (r = ::read(pipe[0], buffer, sizeof buffer)) > 0;) ended.err.append(buffer, static_cast<std::size_t>(r));
  ::close(pipe[0]);
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  if (WIFEXITED(status)) ended.status = WEXITSTATUS(status);
  ended.grewKb = usage.ru_maxrss - self.ru_maxrss;
  return ended;
}

int reportCommand(const std::vector<std::string>& arguments, std::ostream& err) {
  std::ostringstream out;
  return reports::runReportCommand(arguments, out, err);
}

constexpr long kBoundedKb = 100 * 1024;  // far less than the files planted

void plantSparse(const fs::path& file, std::uintmax_t bytes) {
  std::ofstream(file, std::ios::binary).close();
  fs::resize_file(file, bytes);
}

TEST(PlantedFiles, ALibraryInAnotherFilesPlaceIsNamedAndNotListed) {
  const struct {
    const char* what;
    std::function<void(const fs::path&)> plant;
    const char* says;
  } cases[] = {
      {"a link to a file every read of which fails", [](const fs::path& f) { fs::create_symlink("/proc/self/mem", f); },
       "cannot read "},
      {"a directory", [](const fs::path& f) { fs::create_directory(f); }, " is a directory, not a file of records"},
      {"a FIFO", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }, " is a FIFO, not a file of records"},
      {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
       " is a device, not a file of records"},
      {"a link to nothing", [](const fs::path& f) { fs::create_symlink("nowhere", f); },
       " is a link to nothing, not a file of records"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDirectory dir;
    c.plant(dir.path() / "GLN-LIB");
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"list", "AVR"}, {"export", "--json", "AVR", "G-1", "1"}}) {
      std::vector<std::string> arguments = {"--data", dir.path().string()};
      arguments.insert(arguments.end(), command.begin(), command.end());
      const Ended e = inProcess([&](std::ostream& err) { return reportCommand(arguments, err); });
      EXPECT_EQ(e.status, 1) << command[0] << ": " << e.err;
      EXPECT_NE(e.err.find((dir.path() / "GLN-LIB").string()), std::string::npos) << command[0] << ": " << e.err;
      EXPECT_NE(e.err.find(c.says), std::string::npos) << command[0] << ": " << e.err;
    }
  }
}

// A library of a gigabyte (sparse) is read as far as a library is ever
// used, by msr-report and by the gage retrieve of a study program.
TEST(PlantedFiles, AHugeLibraryIsReadInBoundedMemory) {
  testsupport::TempDirectory dir;
  layOutProgramsDirectory(dir.path());
  plantSparse(dir.path() / "DATA/GLN-LIB", std::uintmax_t{75} << 24);  // whole records, 1.2 GB
  const Ended listed = inProcess([&](std::ostream& err) {
    return reportCommand({"--data", (dir.path() / "DATA").string(), "list", "AVR"}, err);
  });
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_LT(listed.grewKb, kBoundedKb);
  const Ended retrieved = inProcess([&](std::ostream&) {
    ProgramRig rig(studyProgramsUnderTest().front(), dir.path());
    return rig.run("{F4}{Esc}{Esc}") == Ending::Left ? 0 : 1;
  });
  EXPECT_EQ(retrieved.status, 0);
  EXPECT_LT(retrieved.grewKb, kBoundedKb);
}

// CAL.CNF, CAL.PTH and HANDOFF.DAT are read only when they are regular
// files of at most 64 KiB: anything else reads as a damaged file at once
// (the programs then do as with one), and msr-report names CAL.PTH.
TEST(PlantedFiles, SmallTextFilesThatAreFifosDevicesOrHugeAreDamagedFiles) {
  const struct {
    const char* what;
    std::function<void(const fs::path&)> plant;
  } cases[] = {
      {"a FIFO", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }},
      {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
      {"a file of a gigabyte", [](const fs::path& f) { plantSparse(f, std::uintmax_t{1} << 30); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* file : {workbench::kConfigFile, workbench::kPathFile, workbench::kHandOffFile}) {
      testsupport::TempDirectory dir;
      layOutProgramsDirectory(dir.path());
      fs::remove(dir.path() / file);
      c.plant(dir.path() / file);
      const Ended read = inProcess([&](std::ostream&) {
        console::FileSystem files(dir.path());
        workbench::SuiteConfiguration config;
        if (std::string(file) == workbench::kConfigFile) return workbench::readConfigFile(files, config) ? 1 : 0;
        if (std::string(file) == workbench::kPathFile) return workbench::readPathFile(files, config) ? 1 : 0;
        try {
          files.readText(file);
          return 1;
        } catch (const console::DeviceFault&) {
          return 0;
        }
      });
      EXPECT_EQ(read.status, 0) << file;
      EXPECT_LT(read.grewKb, kBoundedKb) << file;
    }
    testsupport::TempDirectory dir;
    layOutProgramsDirectory(dir.path());
    fs::remove(dir.path() / workbench::kPathFile);
    c.plant(dir.path() / workbench::kPathFile);
    const Ended listed = inProcess([&](std::ostream& err) {
      fs::current_path(dir.path());
      return reportCommand({"list", "AVR"}, err);
    });
    EXPECT_EQ(listed.status, 1) << listed.err;
    EXPECT_NE(listed.err.find("CAL.PTH"), std::string::npos) << listed.err;
  }
}

// A readings file with bytes that are not UTF-8 and a zero byte in a cell:
// the message shows them as \xNN and goes on past the zero byte.
TEST(PlantedFiles, MessagesQuotingFileBytesAreUtf8) {
  testsupport::TempDirectory dir;
  const fs::path csv = dir.path() / "readings.csv";
  std::ofstream(csv, std::ios::binary) << std::string("part,operator,trial,reading\n1,A,1,\xFF\x00x9\n", 39);
  const Ended e = inProcess([&](std::ostream& err) {
    return reportCommand({"--data", dir.path().string(), "import", "AVR", "G-1", csv.string(), "--new-gage", "N", "T"},
                         err);
  });
  EXPECT_EQ(e.status, 1);
  EXPECT_NE(e.err.find("\\xFF\\x00x9"), std::string::npos) << e.err;
  ASSERT_TRUE(e.err.ends_with("\n"));
  const std::string message = e.err.substr(0, e.err.size() - 1);
  EXPECT_EQ(reports::utf8Message(message), message);
}

// The report written with -o: a link planted where a fixed temporary name
// would be is never written through, and two exports to one file at once
// leave it whole, one or the other.
TEST(PlantedFiles, AReportFileIsWrittenWholeBesideAnythingPlanted) {
  testsupport::TempDirectory dir;
  reports::StudyImportOptions options;
  options.newGage = reports::NewGage{"N", "T"};
  reports::importStudy(dir.path(), "AVR", "G-1", "part,operator,trial,reading\n1,A,1,1\n1,A,2,1\n1,B,1,1\n1,B,2,1\n",
                       "readings.csv", options);
  const fs::path report = dir.path() / "report.html";
  std::ofstream(dir.path() / "victim.txt") << "not a report";
  for (const char* planted : {"report.html.tmp", ".report.html.tmp"}) fs::create_symlink("victim.txt", dir.path() / planted);
  const std::string data = dir.path().string();
  std::ostringstream err;
  ASSERT_EQ(reportCommand({"--data", data, "html", "AVR", "G-1", "1", "-o", report.string()}, err), 0) << err.str();
  EXPECT_EQ(testsupport::fileBytes(dir.path() / "victim.txt"), "not a report");
  EXPECT_TRUE(testsupport::fileBytes(report).starts_with("<!DOCTYPE html>"));

  std::ostringstream csvOut, jsonOut;
  ASSERT_EQ(reports::runReportCommand({"--data", data, "export", "--csv", "AVR", "G-1", "1"}, csvOut, err), 0);
  ASSERT_EQ(reports::runReportCommand({"--data", data, "export", "--json", "AVR", "G-1", "1"}, jsonOut, err), 0);
  for (int round = 0; round < 10; ++round) {
    std::vector<pid_t> writers;
    for (const char* form : {"--csv", "--json"})
      writers.push_back(startProcess([&, form] {
        std::ostringstream e;
        int status = 0;
        for (int k = 0; k < 5 && status == 0; ++k)
          status = reportCommand({"--data", data, "export", form, "AVR", "G-1", "1", "-o", report.string()}, e);
        return status;
      }));
    for (const pid_t w : writers) EXPECT_TRUE(endedWell(w));
    const std::string written = testsupport::fileBytes(report);
    EXPECT_TRUE(written == csvOut.str() || written == jsonOut.str()) << "round " << round;
  }
  for (const auto& e : fs::directory_iterator(dir.path()))
    EXPECT_FALSE(e.path().filename().string().starts_with(".report.html.") && !fs::is_symlink(e.path()))
        << e.path() << " left behind";
}

}  // namespace
}  // namespace reliability
