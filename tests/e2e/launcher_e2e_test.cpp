// The Debian package as a user meets it: unpacked into a throwaway root, its
// launcher started from / with a fresh HOME in a real terminal. The first
// start lays out the user's suite directory and runs the suite there; a
// second start keeps what the user changed. A program started by its full
// path from elsewhere says how to start the suite instead of failing on the
// first file it misses.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/tmux_session.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

const std::string kMainMenuTitle = "GAGE ANALYSIS                             MAIN MENU";
const std::string kLongMethodTitle = "GAGE CAPABILITY - LONG METHOD             OPTION MENU";
// What cmake --install lays out in a new suite directory, byte for byte.
const std::string kNewConfigFile = "\"QUALITY ASSURANCE - GAGE LABORATORY\"\r\n\r\nC\r\n";
const std::string kNewPathFile = "\"DATA\"\r\n";

std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void spit(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

class Launcher : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    scratch_ = fs::path(MSR_PACKAGE_SCRATCH) /
               (std::string(info->name()) + "." + std::to_string(getpid()));
    fs::remove_all(scratch_);
    fs::create_directories(home());
    ASSERT_TRUE(fs::exists(launcher()))
        << launcher() << " is missing: the test fixture e2e_package unpacks the package";
  }
  void TearDown() override {
    terminal.reset();
    const std::string errors = slurp(scratch_ / "stderr");
    if (!errors.empty()) ADD_FAILURE() << "written to stderr:\n" << errors;
    if (!HasFailure()) fs::remove_all(scratch_);
  }

  static fs::path root() { return MSR_PACKAGE_ROOT; }
  static fs::path launcher() { return root() / "usr/bin/msr-suite"; }
  static fs::path programs() { return root() / "usr/lib/msr-suite"; }
  fs::path home() const { return scratch_ / "home"; }
  fs::path scratch() const { return scratch_; }
  // Where the suite goes for a user who names none.
  fs::path defaultSuite() const { return home() / ".local/share/msr-suite"; }

  // The shell command that runs `command` as a user with the fresh home and
  // none of the launcher's variables set, plus `environment` (NAME=value ...).
  std::string asUser(const std::string& command, const std::string& environment = "") const {
    return "env -u XDG_DATA_HOME -u MSR_SUITE_DIR HOME=" + quoted(home()) + " " + environment + " " +
           command;
  }
  // Starts the launcher from / in a terminal of its own.
  void start(const std::string& arguments = "", const std::string& environment = "") {
    terminal.reset();
    terminal = std::make_unique<TmuxSession>(
        scratch_, "/",
        asUser(quoted(launcher()) + " " + arguments, environment) + " 2>>" + quoted(scratch_ / "stderr"));
  }
  // Starts the suite, waits for the main menu and leaves it with Esc.
  void startAndLeave(const std::string& arguments = "", const std::string& environment = "") {
    start(arguments, environment);
    ASSERT_TRUE(terminal->waitForText(2, 9, kMainMenuTitle));
    terminal->keys({"Escape"});
    ASSERT_TRUE(terminal->waitForExit());
    EXPECT_EQ(terminal->exitStatus(), 0);
  }
  // From the main menu to the long method through the Study menu and back;
  // both show the data path of CAL.PTH.
  void roundTripThroughLongMethod(const std::string& dataPath) {
    ASSERT_TRUE(terminal->waitForText(2, 9, kMainMenuTitle));
    EXPECT_TRUE(terminal->waitForText(23, 2, "Current Data Directory: " + dataPath + " "));
    terminal->keys({"F2"});
    ASSERT_TRUE(terminal->waitForText(2, 5, "MEASUREMENT SYSTEM ANALYSIS - GAGE CAPABILITY"));
    terminal->keys({"F2"});
    ASSERT_TRUE(terminal->waitForText(2, 9, kLongMethodTitle));
    EXPECT_TRUE(terminal->waitForText(23, 2, "Data Path: " + dataPath));
    terminal->keys({"Escape"});
    ASSERT_TRUE(terminal->waitForText(2, 9, kMainMenuTitle));
  }
  // Each program of the package is linked into the suite directory.
  static void expectProgramLinks(const fs::path& suite) {
    int count = 0;
    for (const auto& program : fs::directory_iterator(programs())) {
      const fs::path link = suite / program.path().filename();
      ++count;
      ASSERT_TRUE(fs::is_symlink(link)) << link;
      EXPECT_EQ(fs::read_symlink(link), program.path()) << link;
    }
    EXPECT_GE(count, 2);
    EXPECT_TRUE(fs::exists(suite / "MSR-HUB"));
  }

  std::unique_ptr<TmuxSession> terminal;

 private:
  fs::path scratch_;
};

TEST_F(Launcher, FirstStartFromRootLaysOutTheSuiteDirectoryAndRunsTheSuite) {
  start();
  ASSERT_NO_FATAL_FAILURE(roundTripThroughLongMethod("DATA"));
  terminal->keys({"Escape"});
  ASSERT_TRUE(terminal->waitForExit());
  EXPECT_EQ(terminal->exitStatus(), 0);

  const fs::path suite = defaultSuite();
  ASSERT_NO_FATAL_FAILURE(expectProgramLinks(suite));
  EXPECT_EQ(slurp(suite / "CAL.CNF"), kNewConfigFile);
  EXPECT_EQ(slurp(suite / "CAL.PTH"), kNewPathFile);
  EXPECT_TRUE(fs::is_directory(suite / "DATA"));
}

TEST_F(Launcher, SecondStartKeepsTheUsersConfigurationDataAndPrograms) {
  ASSERT_NO_FATAL_FAILURE(startAndLeave());
  const fs::path suite = defaultSuite();
  const std::string config = "\"CITY METROLOGY\"\r\n\"LINE\"\r\nM\r\n";
  spit(suite / "CAL.CNF", config);
  spit(suite / "CAL.PTH", "\"GAGES\"\r\n");
  fs::create_directory(suite / "GAGES");
  spit(suite / "GAGES" / "GLN-LIB", "gages");
  spit(suite / "DATA" / "GLN-LIB", "data");
  // The lab's own calibration program in place of the stand-in, and a link
  // left from an installation that has moved.
  fs::remove(suite / "CERTLOG");
  spit(suite / "CERTLOG", "#!/bin/sh\n");
  fs::remove(suite / "MSR-AVR");
  fs::create_symlink("/nonexistent/MSR-AVR", suite / "MSR-AVR");

  start();
  ASSERT_NO_FATAL_FAILURE(roundTripThroughLongMethod("GAGES"));
  terminal->keys({"Escape"});
  ASSERT_TRUE(terminal->waitForExit());

  EXPECT_EQ(slurp(suite / "CAL.CNF"), config);
  EXPECT_EQ(slurp(suite / "CAL.PTH"), "\"GAGES\"\r\n");
  EXPECT_EQ(slurp(suite / "GAGES" / "GLN-LIB"), "gages");
  EXPECT_EQ(slurp(suite / "DATA" / "GLN-LIB"), "data");
  EXPECT_FALSE(fs::is_symlink(suite / "CERTLOG"));
  EXPECT_EQ(slurp(suite / "CERTLOG"), "#!/bin/sh\n");
  EXPECT_EQ(fs::read_symlink(suite / "MSR-AVR"), programs() / "MSR-AVR");
}

TEST_F(Launcher, FilesOfTheLabInAnotherCaseOfLettersAreTheirs) {
  const fs::path suite = scratch() / "lab";
  fs::create_directories(suite / "Gages");
  const std::string config = "\"CITY METROLOGY\"\r\n\r\nC\r\n";
  spit(suite / "cal.cnf", config);
  spit(suite / "Cal.Pth", "\"GAGES\"\r\n");
  fs::create_directory(suite / "data");

  ASSERT_NO_FATAL_FAILURE(startAndLeave("--dir " + quoted(suite)));
  EXPECT_FALSE(fs::exists(suite / "CAL.CNF"));
  EXPECT_FALSE(fs::exists(suite / "CAL.PTH"));
  EXPECT_FALSE(fs::exists(suite / "DATA"));
  EXPECT_EQ(slurp(suite / "cal.cnf"), config);
  EXPECT_EQ(slurp(suite / "Cal.Pth"), "\"GAGES\"\r\n");
}

TEST_F(Launcher, SuiteDirectoryComesFromTheOptionElseTheEnvironment) {
  struct Case {
    std::string arguments, environment;
    fs::path suite;
  };
  const fs::path s = scratch();
  const Case cases[] = {
      {"--dir " + quoted(s / "option"), "MSR_SUITE_DIR=" + quoted(s / "variable"), s / "option"},
      {"-d " + quoted(s / "short option"), "", s / "short option"},
      {"--dir=" + quoted(s / "joined"), "", s / "joined"},
      {"", "MSR_SUITE_DIR=" + quoted(s / "variable") + " XDG_DATA_HOME=" + quoted(s / "xdg"),
       s / "variable"},
      {"", "XDG_DATA_HOME=" + quoted(s / "xdg"), s / "xdg" / "msr-suite"},
      // A relative XDG_DATA_HOME is not a valid one.
      {"", "XDG_DATA_HOME=relative", defaultSuite()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments + " " + c.environment);
    ASSERT_NO_FATAL_FAILURE(startAndLeave(c.arguments, c.environment));
    ASSERT_NO_FATAL_FAILURE(expectProgramLinks(c.suite));
    EXPECT_EQ(slurp(c.suite / "CAL.CNF"), kNewConfigFile);
    EXPECT_EQ(slurp(c.suite / "CAL.PTH"), kNewPathFile);
    EXPECT_TRUE(fs::is_directory(c.suite / "DATA"));
    fs::remove_all(c.suite);
  }
  EXPECT_FALSE(fs::exists(s / "variable"));
  EXPECT_FALSE(fs::exists(s / "relative"));
}

struct CommandResult {
  int status = -1;
  std::string output;  // stdout and stderr
};

CommandResult run(const std::string& command) {
  CommandResult result;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;)
    result.output.append(buffer.data(), n);
  const int status = pclose(pipe.release());
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

TEST_F(Launcher, HelpVersionAndWrongUseEndWithoutStartingTheSuite) {
  struct Case {
    std::string arguments;
    int status;
    std::string outputStart;
  };
  const Case cases[] = {
      {"--version", 0, std::string("msr-suite ") + MSR_PACKAGE_VERSION + "\n"},
      {"-V", 0, std::string("msr-suite ") + MSR_PACKAGE_VERSION + "\n"},
      {"--help", 0, "Usage: msr-suite [-d DIR | --dir=DIR]\n"},
      {"-h", 0, "Usage: msr-suite [-d DIR | --dir=DIR]\n"},
      {"--colour", 2, "msr-suite: unknown option or argument --colour (see --help)\n"},
      {"MSR-AVR", 2, "msr-suite: unknown option or argument MSR-AVR (see --help)\n"},
      {"--dir", 2, "msr-suite: option --dir needs a directory (see --help)\n"},
      {"--dir ''", 2, "msr-suite: option --dir needs a directory (see --help)\n"},
      {"-- MSR-AVR", 2, "msr-suite: unexpected argument MSR-AVR (see --help)\n"},
      {"--dir /proc/msr-suite", 1, "mkdir: cannot create directory"},
  };
  for (const Case& c : cases) {
    const CommandResult r = run("cd / && " + asUser(quoted(launcher()) + " " + c.arguments) + " </dev/null");
    EXPECT_EQ(r.status, c.status) << c.arguments << "\n" << r.output;
    EXPECT_TRUE(r.output.starts_with(c.outputStart)) << c.arguments << "\n" << r.output;
  }
  EXPECT_TRUE(fs::is_empty(home())) << "a suite directory was laid out";
}

TEST_F(Launcher, ProgramStartedOutsideASuiteDirectorySaysHowToStartTheSuite) {
  for (const char* program : {"MSR-HUB", "MSR-AVR", "RELOCATR"}) {
    SCOPED_TRACE(program);
    terminal.reset();
    terminal = std::make_unique<TmuxSession>(
        scratch(), "/", quoted(programs() / program) + " 2>>" + quoted(scratch() / "stderr"));
    ASSERT_TRUE(terminal->waitForText(
        25, 1, "Not a Suite Directory (No CAL.CNF).  Start With msr-suite.  <esc> Quit to DOS"));
    terminal->keys({"Escape"});
    ASSERT_TRUE(terminal->waitForExit());
    EXPECT_EQ(terminal->exitStatus(), 1);
  }
}

}  // namespace
}  // namespace e2e
