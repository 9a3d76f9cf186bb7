// The installed programs on a pseudo-terminal of their own: a kill signal at
// any screen gives the terminal back exactly as found, and a terminal that
// goes away (hung up, or closed where it is not the controlling terminal)
// ends the program within a second, its files closed.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "temp_directory.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

bool sameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 && cfgetispeed(&a) == cfgetispeed(&b) &&
         cfgetospeed(&a) == cfgetospeed(&b);
}

// One program of a fresh copy of the installed suite on a pty.
class PtyProgram {
 public:
  // controlling: the pty becomes the child's controlling terminal; else the
  // child runs in a session of its own without one.
  PtyProgram(const std::string& program, bool controlling) {
    fs::copy(MSR_E2E_SUITE, dir_.path() / "suite", fs::copy_options::recursive);
    winsize size{25, 80, 0, 0};
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty");
    tcgetattr(slave_, &before_);
    pid_ = fork();
    if (pid_ == 0) {
      setsid();
      if (controlling) ioctl(slave_, TIOCSCTTY, 0);
      dup2(slave_, 0);
      dup2(slave_, 1);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 2);
      close(master_);
      if (chdir((dir_.path() / "suite").c_str()) != 0) _exit(126);
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      unsetenv("MSR_TTY_ORIGINAL");
      const std::string path = "./" + program;
      execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~PtyProgram() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
  }

  // Reads what the program draws until `text` has appeared (or 5 s passed).
  bool waitFor(const std::string& text) {
    const auto end = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < end) {
      if (drawn_.find(text) != std::string::npos) return true;
      drain(50);
    }
    return drawn_.find(text) != std::string::npos;
  }
  void type(const std::string& bytes) {
    ssize_t ignored = write(master_, bytes.data(), bytes.size());
    (void)ignored;
  }
  // The terminal goes away: the last reference to its master side closes.
  void closeTerminal() {
    close(master_);
    master_ = -1;
    close(slave_);
    slave_ = -1;
  }
  // Waits up to `limit` for the program to end; its wait status.
  std::optional<int> waitEnd(std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    for (;;) {
      if (master_ >= 0) drain(0);  // a program blocked on a full pty cannot end
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return status;
      }
      if (Clock::now() >= end) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  pid_t pid() const { return pid_; }
  const termios& before() const { return before_; }
  termios now() const {
    termios t{};
    tcgetattr(slave_, &t);
    return t;
  }
  fs::path suite() const { return dir_.path() / "suite"; }

 private:
  void drain(int waitMs) {
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, waitMs) <= 0 || !(p.revents & POLLIN)) return;
    char buffer[4096];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n > 0) drawn_.append(buffer, static_cast<std::size_t>(n));
  }

  testsupport::TempDirectory dir_;
  int master_ = -1, slave_ = -1;
  pid_t pid_ = -1;
  bool exited_ = false;
  termios before_{};
  std::string drawn_;
};

struct Screen {
  const char* program;
  const char* first;  // what the first screen shows
  const char* keys;   // typed once it is drawn
  const char* shows;  // what the screen then shows
};

// The main menu, its Study menu and data storage setup, a study program's
// OptionMenu, one of its entry screens and a notice waiting for a key.
const Screen kScreens[] = {
    {"MSR-HUB", "Calibration", "", "Calibration"},
    {"MSR-HUB", "Calibration", "\x1bOQ", "Short Method"},
    {"MSR-HUB", "Calibration", "\x1bOR", "Enter DIR"},
    {"MSR-AVR", "OPTION MENU", "", "OPTION MENU"},
    {"MSR-AVR", "OPTION MENU", "\x1bOP", "DETAIL"},  // curses writes only what changed
    {"MSR-AVR", "OPTION MENU", "\x1b[18~", "No Gage in Memory"},
};

TEST(TerminalGivenBack, AfterEachKillSignalAtAnyScreen) {
  int runs = 0;
  for (const Screen& screen : kScreens) {
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
      PtyProgram run(screen.program, true);
      ASSERT_TRUE(run.waitFor(screen.first)) << screen.program;
      ASSERT_FALSE(sameSettings(run.now(), run.before())) << "the program never took the terminal";
      run.type(screen.keys);
      ASSERT_TRUE(run.waitFor(screen.shows)) << screen.program << " " << screen.shows;
      kill(run.pid(), sig);
      const auto status = run.waitEnd(std::chrono::seconds(2));
      ASSERT_TRUE(status) << screen.program << " still runs after signal " << sig;
      EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == sig) << screen.program << " " << sig;
      EXPECT_TRUE(sameSettings(run.now(), run.before())) << screen.program << " signal " << sig;
      ++runs;
    }
  }
  std::printf("terminal restored after %d signals\n", runs);
}

TEST(TerminalGivenBack, WhenASecondSignalArrivesDuringTheRestore) {
  const std::pair<int, int> pairs[] = {{SIGTERM, SIGINT}, {SIGHUP, SIGTERM}, {SIGINT, SIGINT}, {SIGTERM, SIGHUP}};
  for (int round = 0; round < 3; ++round) {
    for (auto [first, second] : pairs) {
      PtyProgram run("MSR-AVR", true);
      ASSERT_TRUE(run.waitFor("OPTION MENU"));
      kill(run.pid(), first);
      kill(run.pid(), second);
      ASSERT_TRUE(run.waitEnd(std::chrono::seconds(2)));
      const termios after = run.now();
      EXPECT_TRUE(sameSettings(after, run.before()))
          << first << " then " << second << std::hex << ": lflag " << after.c_lflag << " was "
          << run.before().c_lflag << ", iflag " << after.c_iflag << " was " << run.before().c_iflag;
    }
  }
}

TEST(TerminalGone, EndsTheProgramWithinASecond) {
  struct Case {
    const char* program;
    bool controlling;
  };
  for (const Case c : {Case{"MSR-HUB", false}, Case{"MSR-AVR", false}, Case{"MSR-AVR", true}, Case{"MSR-HUB", true}}) {
    PtyProgram run(c.program, c.controlling);
    ASSERT_TRUE(run.waitFor(c.program[4] == 'H' ? "Calibration" : "OPTION MENU")) << c.program;
    const auto closed = Clock::now();
    run.closeTerminal();
    const auto status = run.waitEnd(std::chrono::milliseconds(1000));
    EXPECT_TRUE(status) << c.program << (c.controlling ? " with" : " without")
                        << " a controlling terminal still runs a second after it went away";
    if (status && !c.controlling) {
      EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    }
    std::printf("%s %s: ended %lld ms after the terminal went\n", c.program,
                c.controlling ? "with a controlling terminal" : "in a session of its own",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - closed).count()));
  }
}

}  // namespace
}  // namespace reliability
