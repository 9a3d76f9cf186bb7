// The real terminal back end on a pseudo-terminal: a child process opens the
// terminal under a given TERM, draws, and reports every key it reads through
// a pipe; the test plays the terminal, writing the bytes real terminals send
// and waiting for each report. Also: the frame's bytes, a resize, and the
// terminal settings restored at the end of a chain that went through execv.

#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "console/key_decoder.h"
#include "console/terminal_console.h"
#include "console/terminal_state.h"

namespace console {
namespace {

constexpr const char* kReportFdVariable = "MSR_SMOKE_REPORT_FD";
constexpr const char* kExpectVariable = "MSR_SMOKE_EXPECT";

std::string hex(std::string_view bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 15]);
  }
  return out;
}

void report(int fd, const std::string& line) {
  const std::string text = line + "\n";
  ssize_t ignored = write(fd, text.data(), text.size());
  (void)ignored;
}

void drawFrame(Screen& s, const std::string& title) {
  s.setColour(15, 9);
  s.clear();
  s.setColour(10, 0);
  s.printAt(1, 1, "\xC9" + std::string(78, '\xCD') + "\xBB");
  s.setColour(15, 9);
  s.printAt(2, 3, title);
  s.setColour(14, 4);
  s.printAt(3, 3, "\xFE\x10\x11\x1A\x1B");
}

// The program in the child: reports "ready", then each key as hex, until
// "q" (shut down, report whether the settings are those of `before`) or "x"
// (exec this test binary as the chain's second program).
[[noreturn]] void runChild(int reportFd, const termios& before) {
  try {
    auto console = openTerminal();
    drawFrame(console->screen(), "SMOKE FIRST");
    console->present();
    report(reportFd, "ready");
    int column = 3;
    for (;;) {
      const KeyValue k = console->readKey();
      if (k.size() == 1 && k[0] >= 'a' && k[0] <= 'p') {
        // Typed into a field: shown where the cursor stands, which moves on.
        console->screen().setColour(15, 9);
        console->screen().printAt(5, column, k);
        column = column < 70 ? column + 1 : 3;
        console->present();
      }
      if (k == "x") {
        console->prepareForExec();
        setenv(kReportFdVariable, std::to_string(reportFd).c_str(), 1);
        setenv(kExpectVariable, hex(std::string_view(reinterpret_cast<const char*>(&before), sizeof before)).c_str(), 1);
        char self[] = "console_tests";
        char filter[] = "--gtest_filter=TerminalSmokeHelper.SecondProgramOfChain";
        char* argv[] = {self, filter, nullptr};
        execv("/proc/self/exe", argv);
        report(reportFd, "exec failed");
        _exit(3);
      }
      report(reportFd, hex(k));
      if (k == "q") break;
    }
    console->shutdown();
    termios after{};
    tcgetattr(STDOUT_FILENO, &after);
    report(reportFd, std::memcmp(&before, &after, sizeof before) == 0 ? "restored" : "differs");
  } catch (const std::exception& e) {
    report(reportFd, std::string("error ") + e.what());
  }
  _exit(0);
}

class PtyChild {
 public:
  // escDelay: the user's ESCDELAY, or none.
  explicit PtyChild(const char* term, const char* escDelay = nullptr) {
    int reportPipe[2];
    if (pipe(reportPipe) != 0) return;
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      close(reportPipe[0]);
      setenv("TERM", term, 1);
      if (escDelay)
        setenv("ESCDELAY", escDelay, 1);
      else
        unsetenv("ESCDELAY");
      unsetenv(terminal_state::kOriginalVariable);
      termios before{};
      tcgetattr(STDOUT_FILENO, &before);
      runChild(reportPipe[1], before);
    }
    close(reportPipe[1]);
    report_ = reportPipe[0];
  }
  ~PtyChild() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (report_ >= 0) close(report_);
  }
  bool started() const { return pid_ > 0 && master_ >= 0; }

  void send(std::string_view bytes) {
    ssize_t ignored = write(master_, bytes.data(), bytes.size());
    (void)ignored;
  }
  void resize(unsigned short cols, unsigned short rows) {
    winsize size{};
    size.ws_row = rows;
    size.ws_col = cols;
    ioctl(master_, TIOCSWINSZ, &size);
  }

  // The next line the child reports, reading the terminal output meanwhile.
  std::optional<std::string> nextReport(int timeoutMs = 3000) {
    if (!waitUntil([&] { return reports_.find('\n') != std::string::npos; }, timeoutMs)) return std::nullopt;
    const auto end = reports_.find('\n');
    std::string line = reports_.substr(0, end);
    reports_.erase(0, end + 1);
    return line;
  }
  bool waitForOutput(std::string_view text, int timeoutMs = 3000) {
    return waitUntil([&] { return output_.find(text, mark_) != std::string::npos; }, timeoutMs);
  }
  // Reads what the program has written until it has been quiet for quietMs:
  // all of a frame that was already on its way.
  void drainOutput(int quietMs = 30) {
    for (;;) {
      pollfd fd{master_, POLLIN, 0};
      if (poll(&fd, 1, quietMs) <= 0 || !(fd.revents & POLLIN)) return;
      char buf[4096];
      const ssize_t n = read(master_, buf, sizeof buf);
      if (n <= 0) return;
      output_.append(buf, static_cast<std::size_t>(n));
    }
  }
  // Later output searches start from here.
  void markOutput() { mark_ = output_.size(); }
  std::string outputSinceMark() const { return output_.substr(mark_); }
  const std::string& output() const { return output_; }
  std::string outputTail() const {
    return testing::PrintToString(output_.substr(output_.size() > 2000 ? output_.size() - 2000 : 0));
  }

 private:
  bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd fds[2] = {{master_, POLLIN, 0}, {report_, POLLIN, 0}};
      if (poll(fds, 2, static_cast<int>(left.count())) <= 0) continue;
      char buf[4096];
      if (fds[0].revents & POLLIN) {
        const ssize_t n = read(master_, buf, sizeof buf);
        if (n > 0) output_.append(buf, static_cast<std::size_t>(n));
      }
      if (fds[1].revents & (POLLIN | POLLHUP)) {
        const ssize_t n = read(report_, buf, sizeof buf);
        if (n > 0) reports_.append(buf, static_cast<std::size_t>(n));
        if (n == 0 && !(fds[0].revents & POLLIN)) return done();
      }
    }
    return true;
  }

  pid_t pid_ = -1;
  int master_ = -1;
  int report_ = -1;
  std::string output_, reports_;
  std::size_t mark_ = 0;
};

bool haveTerminfo(const char* term) {
  for (const char* dir : {"/lib/terminfo", "/usr/share/terminfo", "/etc/terminfo"})
    if (access((std::string(dir) + "/" + term[0] + "/" + term).c_str(), R_OK) == 0) return true;
  return false;
}

class TerminalSmoke : public ::testing::TestWithParam<const char*> {};

TEST_P(TerminalSmoke, DrawsAndDecodesEveryKey) {
  const char* term = GetParam();
  if (!haveTerminfo(term)) GTEST_SKIP() << "no terminfo entry " << term;
  PtyChild child(term);
  ASSERT_TRUE(child.started());
  ASSERT_EQ(child.nextReport(), "ready") << child.output();
  // The report pipe can overtake the terminal output: wait for the frame.
  EXPECT_TRUE(child.waitForOutput("\xE2\x95\x94\xE2\x95\x90")) << "double box as UTF-8";
  EXPECT_TRUE(child.waitForOutput("SMOKE FIRST"));
  EXPECT_TRUE(child.waitForOutput("\xE2\x96\xA0\xE2\x96\xBA\xE2\x97\x84\xE2\x86\x92\xE2\x86\x90"))
      << "254 16 17 26 27";
  // 15 on 9: bright white on light blue, or on blue where there are 8 colours.
  const bool sixteen = std::string_view(term).ends_with("256color");
  EXPECT_TRUE(child.waitForOutput(sixteen ? "\x1B[97m\x1B[104m" : "\x1B[44m")) << child.outputTail();

  // A character typed in the colours of most of the page costs the terminal
  // that character and hardly more: no colour change, no attribute reset.
  // The rest of the first frame is read first, so that it is not counted.
  child.drainOutput();
  child.markOutput();
  child.send("k");
  EXPECT_EQ(child.nextReport(), hex("k"));
  EXPECT_TRUE(child.waitForOutput("k"));
  if (sixteen) {
    EXPECT_LE(child.outputSinceMark().size(), 12u) << testing::PrintToString(child.outputSinceMark());
  }

  // Each sequence of the table, as one write, and waited for: all decode
  // under this TERM, through terminfo's codes or the added definitions.
  for (const auto& s : escapeSequences()) {
    if (s.key.empty()) continue;
    child.send(s.bytes);
    child.send("~");  // a marker, so that swallowed keys show as well
    std::string shown;
    for (auto line = child.nextReport(); line && *line != hex("~"); line = child.nextReport())
      shown += *line + " ";
    std::string seq;
    for (unsigned char b : s.bytes) seq += b == 27 ? std::string("\\E") : std::string(1, static_cast<char>(b));
    EXPECT_EQ(shown, hex(s.key) + " ") << seq;
  }
  // Plain keys, Esc on its own (waited for), Alt+x dropped, type-ahead in order.
  const std::vector<std::pair<std::string, std::string>> keys = {
      {"\r", "0d"}, {"\n", "0d"}, {"\x7f", "08"}, {"\b", "08"}, {"\x1b", "1b"}, {"a", "61"},
  };
  for (const auto& [bytes, expected] : keys) {
    child.send(bytes);
    EXPECT_EQ(child.nextReport(), expected) << hex(bytes);
  }
  child.send("\x1bx");
  child.send("b");
  EXPECT_EQ(child.nextReport(), "62") << "Alt+x is dropped";
  child.send("1\x1b[12~2\x1bOH3");
  for (const char* expected : {"31", "003c", "32", "0047", "33"}) EXPECT_EQ(child.nextReport(), expected);
  // A sequence that reaches the program in two pieces is still one key.
  for (const auto& [first, rest, expected] : {std::tuple{"\x1b[", "A", "0048"}, std::tuple{"\x1bO", "P", "003b"},
                                              std::tuple{"\x1b[1;", "5D", "0073"}}) {
    child.send(first);
    usleep(30000);
    child.send(rest);
    EXPECT_EQ(child.nextReport(), expected) << "split after " << hex(first);
  }

  // A smaller window asks to be enlarged; the old size brings the page back.
  child.markOutput();
  child.resize(60, 20);
  EXPECT_TRUE(child.waitForOutput("enlarge")) << "size request: " << child.outputTail();
  child.markOutput();
  child.resize(80, 25);
  EXPECT_TRUE(child.waitForOutput("SMOKE FIRST")) << "redrawn after resize: " << child.outputTail();

  child.send("q");
  EXPECT_EQ(child.nextReport(), "71");
  EXPECT_EQ(child.nextReport(), "restored") << "termios after shutdown";
}

TEST_P(TerminalSmoke, ChainThroughExecRestoresTheFirstSettings) {
  const char* term = GetParam();
  if (!haveTerminfo(term)) GTEST_SKIP() << "no terminfo entry " << term;
  PtyChild child(term);
  ASSERT_TRUE(child.started());
  ASSERT_EQ(child.nextReport(), "ready");
  child.send("x");
  EXPECT_EQ(child.nextReport(), "second ready raw") << "program mode kept across execv";
  child.send("\x1bOP");
  EXPECT_EQ(child.nextReport(), "003b");
  child.send("q");
  EXPECT_EQ(child.nextReport(), "71");
  EXPECT_EQ(child.nextReport(), "restored") << "the first program's termios, from " << terminal_state::kOriginalVariable;
}

INSTANTIATE_TEST_SUITE_P(Terms, TerminalSmoke,
                         ::testing::Values("tmux-256color", "screen-256color", "xterm-256color", "xterm", "linux"),
                         [](const auto& param) {
                           std::string name = param.param;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

// A user's ESCDELAY, for a slow line, still holds: a lone Esc waits that
// long for a sequence to follow; a function key still decodes, and so does
// one whose rest comes later, within that time.
TEST(TerminalSmokeEscDelay, AUsersEscDelayMakesALoneEscWait) {
  if (!haveTerminfo("xterm-256color")) GTEST_SKIP() << "no terminfo entry xterm-256color";
  PtyChild child("xterm-256color", "400");
  ASSERT_TRUE(child.started());
  ASSERT_EQ(child.nextReport(), "ready");
  child.send("\x1b");
  EXPECT_EQ(child.nextReport(200), std::nullopt) << "a lone Esc acted before ESCDELAY";
  EXPECT_EQ(child.nextReport(), "1b");
  child.send("\x1bOQ");
  EXPECT_EQ(child.nextReport(), "003c");
  child.send("\x1b[");
  usleep(150000);
  child.send("B");
  EXPECT_EQ(child.nextReport(), "0050") << "Down, cut after its introducer";
  child.send("q");
  EXPECT_EQ(child.nextReport(), "71");
}

// Runs only as the second program of the chain above (exec'ed by its child).
TEST(TerminalSmokeHelper, SecondProgramOfChain) {
  const char* fdText = std::getenv(kReportFdVariable);
  const char* expect = std::getenv(kExpectVariable);
  if (!fdText || !expect) GTEST_SKIP() << "only as part of a chain";
  const int fd = std::atoi(fdText);
  termios atStart{};
  tcgetattr(STDOUT_FILENO, &atStart);
  auto console = openTerminal();
  drawFrame(console->screen(), "SMOKE SECOND");
  console->present();
  report(fd, std::string("second ready ") + ((atStart.c_lflag & ICANON) ? "cooked" : "raw"));
  for (;;) {
    const KeyValue k = console->readKey();
    report(fd, hex(k));
    if (k == "q") break;
  }
  console->shutdown();
  termios after{};
  tcgetattr(STDOUT_FILENO, &after);
  report(fd, hex(std::string_view(reinterpret_cast<const char*>(&after), sizeof after)) == expect ? "restored"
                                                                                                  : "differs");
  _exit(0);
}

}  // namespace
}  // namespace console
